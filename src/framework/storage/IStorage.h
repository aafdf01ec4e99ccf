#pragma once

#include "framework/storage/IPersistence.h"

#include "engine/reactive/Observable.h"

#include <string_view>

namespace Orvex::Storage {

// One record per key, as JSON text in the key-value store.
class IStorage {
public:
    virtual ~IStorage() = default;

    // True when something other than the empty text is stored under the key; sent at once.
    virtual engine::Observable<bool> HasProperty(std::string_view propertyName) = 0;
    // Replaces the owner's record with a new one read from the key; false (after logging) leaves it as it was.
    virtual engine::Observable<bool> Load(IPersistence& loadingObject, std::string_view keyName) = 0;
    // False (after logging) when the record could not be written; the stored text is then unchanged.
    virtual bool Save(IPersistence& savingObject, std::string_view keyName) = 0;
};

} // namespace Orvex::Storage
