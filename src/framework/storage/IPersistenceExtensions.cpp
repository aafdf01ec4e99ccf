/*
 * Derives the default key from the owner's type, so owners of one type share it.
 */
#include "framework/storage/IPersistenceExtensions.h"

#include "engine/core/TypeName.h"

namespace Orvex::Storage::IPersistenceExtensions {

std::string GetDefaultSaveKey(const IPersistence& persistence)
{
    return engine::FullTypeNameOf(persistence);
}

} // namespace Orvex::Storage::IPersistenceExtensions
