/*
 * Keeps one process-wide list of constant tables, where the first mark of a type name wins.
 */
#include "framework/ui/AssetPathProviderAttribute.h"

#include <algorithm>
#include <utility>

namespace Orvex::Core::UI {

std::vector<AssetPathProviderAttribute::Table>& AssetPathProviderAttribute::Tables()
{
    // Created on first use, so marking works even during static initialisation.
    static std::vector<Table> tables;
    return tables;
}

void AssetPathProviderAttribute::Mark(std::string typeName, std::span<const AssetPathConstant> constants)
{
    std::vector<Table>& tables = Tables();
    const bool known = std::any_of(tables.begin(), tables.end(), [&typeName](const Table& table) { return table.typeName == typeName; });
    // Only the span is stored; the constants must outlive the list.
    if (!known) tables.push_back({std::move(typeName), constants});
}

const std::vector<AssetPathProviderAttribute::Table>& AssetPathProviderAttribute::MarkedTables()
{
    return Tables();
}

} // namespace Orvex::Core::UI
