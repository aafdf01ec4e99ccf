#pragma once

#include "engine/core/TypeName.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core::UI {

// One public constant of a table of asset ids: its name and its value.
struct AssetPathConstant {
    std::string_view name;
    std::string_view value;
};

// The mark of the tables of panel ids. A table is a class of constants with a static
// GetConstants() listing them; marking it here lets the panel manager name a panel by its id.
// Tables are kept in the order they were marked, each once.
class AssetPathProviderAttribute {
public:
    struct Table {
        std::string typeName;
        std::span<const AssetPathConstant> constants;
    };

    template <class T>
    static void Mark()
    {
        Mark(engine::FullTypeName(typeid(T)), T::GetConstants());
    }
    static void Mark(std::string typeName, std::span<const AssetPathConstant> constants);

    static const std::vector<Table>& MarkedTables();

private:
    static std::vector<Table>& Tables();
};

} // namespace Orvex::Core::UI
