/*
 * Moves values between a config's keyed fields and text. Reading serialises each field to JSON
 * under its remote key; writing lets the field's attribute parse the text, then stores the
 * resulting JSON in the field. A value that fails to parse never reaches the storing step.
 */
#include "framework/remoteconfig/RemoteConfigExtensions.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::Core::RemoteConfigs::RemoteConfigExtensions {
namespace {

using Json = nlohmann::ordered_json;

bool Store(RemoteConfig& origin, const RemoteFieldBinding& binding, const Json& value)
{
    engine::JsonReadContext context;
    auto scope = context.Enter(binding.field->Name());
    void* object = binding.object(origin);
    // A failed read is reported as a warning and a false result, so one bad value does not stop
    // the caller from handling other fields.
    if (context.Run([&] { return binding.field->Read(object, value, context); })) return true;
    engine::Log::Warning("The remote value of '{}' does not fit its field: {}", binding.attribute->Name(), context.Error());
    return false;
}

} // namespace

RemappedData GetRemappedData(RemoteConfig& origin)
{
    RemappedData data;
    for (const auto& binding : origin.RemoteFields().All()) {
        const std::string& key = binding.attribute->Name();
        if (std::any_of(data.begin(), data.end(), [&](const auto& entry) { return entry.first == key; })) {
            engine::Log::Error("The remote key '{}' is carried by more than one field of {}; only the first is listed", key, engine::FullTypeNameOf(origin));
            continue;
        }
        const Json value = binding.field->Get(binding.object(origin));
        // An indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
        // UTF-8 where the default would throw.
        data.emplace_back(key, value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return data;
}

bool SetJson(RemoteConfig& origin, std::string_view fieldName, std::string_view value)
{
    bool stored = false;
    // The loop goes on after a match, so fields sharing a key are all tried, and one success is
    // enough for true. GetRemappedData differs here: it lists just the first of them.
    for (const auto& binding : origin.RemoteFields().All())
        if (binding.attribute->Name() == fieldName && TryApply(origin, binding, value)) stored = true;
    return stored;
}

bool TryApply(RemoteConfig& origin, const RemoteFieldBinding& binding, std::string_view value)
{
    Json converted;
    return binding.attribute->TryParse(value, converted) && Store(origin, binding, converted);
}

} // namespace Orvex::Core::RemoteConfigs::RemoteConfigExtensions
