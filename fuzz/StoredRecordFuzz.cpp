// The player profile's stored text as a hostile file would hold it: whatever is read must be
// written back in a form that reads again to the same text.
#include "framework/storage/Storage.h"
#include "modules/model/item/ItemTypes.h"
#include "modules/model/user/User.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Modules::Core::Modules::Scripts::Model::User::User;

constexpr const char* Key = "Modules.Core.Modules.Scripts.Model.User.User";

// Built once and shared by all inputs. The store is declared before the container that is given
// its address, so it is destroyed after it.
struct Fixture {
    Fixture()
    {
        engine::Log::SetLevel(engine::Log::Level::Off);
        Modules::Core::Modules::Scripts::Model::Item::ItemTypes::Register();
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        storage = container.Resolve<Orvex::Storage::IStorage>();
    }

    bool Load(User& user)
    {
        std::optional<bool> loaded;
        // The answer is written to a local by reference and looked at as soon as Subscribe
        // returns, so a load that has not answered by then counts as failed.
        storage->Load(user, Key).Subscribe([&](const bool& answer) { loaded = answer; });
        return loaded.value_or(false);
    }

    engine::MemoryKeyValueStore store;
    engine::DiContainer container;
    Orvex::Storage::IStorage* storage = nullptr;
};

[[noreturn]] void Fault(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    // The fixture outlives each input, so the previous record is cleared first.
    fixture.store.DeleteAll();
    fixture.store.SetString(Key, std::string(reinterpret_cast<const char*>(data), size));

    User user;
    // Refusing the input is a valid outcome; the checks below apply only to records that were
    // read.
    if (!fixture.Load(user)) return 0;
    if (!fixture.storage->Save(user, Key)) Fault("a record that was read could not be written", fixture.store.GetString(Key));
    // Kept as a copy, because the second Save writes under the same key.
    const std::string written = fixture.store.GetString(Key);

    User again;
    if (!fixture.Load(again)) Fault("the written text could not be read back", written);
    // The input itself may be written differently the first time; only the first and second
    // written texts must match.
    if (!fixture.storage->Save(again, Key) || fixture.store.GetString(Key) != written)
        Fault("a round trip changed the written text", written);
    return 0;
}
