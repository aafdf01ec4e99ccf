// Remote-config text comes from outside: every field kind parses it, and what a parser accepts
// must be a value of its kind that the config field can take.
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteEnumField.h"
#include "framework/remoteconfig/attributes/RemoteFloatField.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"

#include "engine/log/Log.h"
#include "engine/serialization/FieldTable.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Orvex::Core::RemoteConfigs::Attributes;
using Json = nlohmann::ordered_json;

// The names given to enumField below are the texts that map to these values.
enum class WeaponLogic { Random, Fixed, Album };

// Shaped like the level lists that arrive as JSON.
struct LevelEntry {
    std::string id;
    int repeat = 0;
    float weight = 1.0f;
    std::vector<int> subLevels;
    std::map<std::string, double> tuning;

    // The members cover a string, an integer, a float, a list and a map, so one input can reach
    // the reader for each of these shapes.
    static const engine::FieldTable<LevelEntry>& Fields()
    {
        static const auto table = engine::FieldTable<LevelEntry>{}
                                      .Add("Id", &LevelEntry::id)
                                      .Add("Repeat", &LevelEntry::repeat)
                                      .Add("Weight", &LevelEntry::weight)
                                      .Add("SubLevels", &LevelEntry::subLevels)
                                      .Add("Tuning", &LevelEntry::tuning);
        return table;
    }
};

// Reads an accepted value back as the type the config field holds. A refusal means parser and
// reader disagree, and the abort is what makes libFuzzer report the input as a crash.
template <class T>
void ExpectReadable(const Json& value)
{
    T read{};
    engine::JsonReadContext context;
    if (!context.Run([&] { return context.Read(value, read); })) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A static initializer, so logging is switched off once, on the first input, before any field
    // is built.
    static const bool quiet = (engine::Log::SetLevel(engine::Log::Level::Off), true);
    (void)quiet;
    // The fields are static too: they are built once and reused for all later inputs.
    static const RemoteBoolField boolField("bool");
    static const RemoteIntField intField("int");
    static const RemoteFloatField floatField("float");
    static const RemoteEnumField<WeaponLogic> enumField(
        "enum", {{"Random", WeaponLogic::Random}, {"Fixed", WeaponLogic::Fixed}, {"Album", WeaponLogic::Album}});
    static const RemoteJSONField<std::vector<LevelEntry>> levelsField("levels_config_list");

    // The bytes are not null-terminated, so the length has to travel with the pointer.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json value;
    // The parsers share one value, and it is read only after a parser has accepted the text, so
    // what an earlier one left there is not checked by mistake.
    if (boolField.TryParse(text, value)) ExpectReadable<bool>(value);
    if (intField.TryParse(text, value)) ExpectReadable<std::int32_t>(value);
    if (floatField.TryParse(text, value)) ExpectReadable<float>(value);
    if (enumField.TryParse(text, value)) ExpectReadable<WeaponLogic>(value);
    // An accepted null is let through unread, since it holds no list to check.
    if (levelsField.TryParse(text, value) && !value.is_null()) ExpectReadable<std::vector<LevelEntry>>(value);
    return 0;
}
