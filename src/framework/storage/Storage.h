#pragma once

#include "framework/storage/IStorage.h"

#include "engine/di/Injector.h"
#include "engine/storage/IKeyValueStore.h"

#include <optional>
#include <string>

namespace Orvex::Storage {

// Records as indented JSON text in the key-value store: "$type" only where a value's runtime
// type differs from the declared one, null members left out. A stored text that cannot be read,
// or is read only in part, is kept aside (RecordBackup) before anything can overwrite it.
class Storage final : public IStorage {
public:
    void Inject(engine::Injector& injector);

    engine::Observable<bool> HasProperty(std::string_view propertyName) override;
    engine::Observable<bool> Load(IPersistence& loadingObject, std::string_view keyName) override;
    bool Save(IPersistence& savingObject, std::string_view keyName) override;

private:
    bool Read(IPersistence& owner, std::string_view key);
    // The {3} part of the load error: where the value that could not be read went.
    std::string KeepAside(std::string_view key);

    engine::IKeyValueStore* m_store = nullptr;
};

} // namespace Orvex::Storage
