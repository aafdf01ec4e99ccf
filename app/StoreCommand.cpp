#include "StoreCommand.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <memory>

namespace app {
namespace {

std::unique_ptr<engine::IKeyValueStore> OpenStore(const StoreOptions& options, std::ostream& err)
{
    const auto directory = engine::DataDirectory::Resolve(options.dataDir);
    std::unique_ptr<engine::IKeyValueStore> store;
    if (directory) store = engine::SqliteKeyValueStore::Open(*directory / engine::DataDirectory::StoreFileName);
    if (!store) err << "pinfray: the store of saved progress could not be opened\n";
    return store;
}

// A key holds an int or a string; an int key gives back whatever default it is asked with.
bool HoldsInt(const engine::IKeyValueStore& store, const std::string& key)
{
    return store.GetInt(key, 0) == store.GetInt(key, 1);
}

} // namespace

int StoreList(const StoreOptions& options, std::ostream& out, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    for (const std::string& key : store->Keys()) {
        if (HoldsInt(*store, key)) out << key << "\tint\t" << store->GetInt(key) << '\n';
        else out << key << "\tstring\t" << store->GetString(key).size() << '\n';
    }
    return 0;
}

int StoreGet(const StoreOptions& options, std::ostream& out, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    if (!store->HasKey(options.key)) {
        err << "pinfray: nothing is stored under '" << options.key << "'\n";
        return 1;
    }
    if (HoldsInt(*store, options.key)) out << store->GetInt(options.key);
    else out << store->GetString(options.key);
    return 0;
}

int StoreSet(const StoreOptions& options, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    if (store->SetString(options.key, options.text) && store->Save()) return 0;
    err << "pinfray: '" << options.key << "' could not be written\n";
    return 1;
}

} // namespace app
