#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

class FieldList;

// What the registry knows about one type. Addresses passed in and out are of the type itself
// (for an object held through a base: dynamic_cast<void*> of it).
struct TypeInfo {
    std::string fullName;         // "Modules.Core.Item.CoinsCurrency"
    std::string module;           // "Pinfray"
    std::string name;             // the "$type" text: "<fullName>, <module>"
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    void* (*toBase)(void* object) = nullptr;   // set when there is a base
    std::shared_ptr<void> (*create)() = nullptr; // null for abstract types
    const FieldList* fields = nullptr;
};

} // namespace engine
