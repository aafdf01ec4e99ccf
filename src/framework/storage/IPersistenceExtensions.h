#pragma once

#include "framework/storage/IPersistence.h"

#include <string>

namespace Orvex::Storage::IPersistenceExtensions {

// The owner's full type name: stored progress is found again by it, so owners keep their names.
std::string GetDefaultSaveKey(const IPersistence& persistence);

} // namespace Orvex::Storage::IPersistenceExtensions
