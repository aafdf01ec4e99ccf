#pragma once

#include "engine/serialization/FieldTable.h"
#include "engine/serialization/TypeInfo.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// The types that may be named by "$type" and created by name. Registration happens at start-up
// (or inside a test) on the main thread; registering the same type under the same name again
// is allowed and does nothing.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Base is the class T derives from, so a T may be created where a Base is declared, or a
    // class further up when the classes between are registered too. Concrete default-constructible types get a factory. The fields are
    // T::Fields(); a type adding none may leave it to its base, a type without any (an
    // interface) gets an empty table.
    template <class T, class Base = void>
    bool Register(std::string_view fullName, std::string_view module)
    {
        static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>),
            "Base must be a base class of the registered type");
        TypeInfo info;
        info.fullName = fullName;
        info.module = module;
        info.name = fmt::format("{}, {}", fullName, module);
        info.type = typeid(T);
        if constexpr (!std::is_void_v<Base>) {
            info.base = std::type_index(typeid(Base));
            info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        info.fields = &FieldsOf<T>();
        return Add(std::move(info));
    }

    // By "$type" text.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // For messages: the "$type" text when registered, else the C++ name.
    std::string NameOf(std::type_index type) const;

private:
    TypeRegistry() = default;

    template <class T>
    static const FieldList& FieldsOf()
    {
        if constexpr (HasFieldTable<T>) {
            return T::Fields();
        } else if constexpr (requires { T::Fields(); }) {
            static const FieldTable<T> inherited{T::Fields()};
            return inherited;
        } else {
            static const FieldTable<T> none;
            return none;
        }
    }

    bool Add(TypeInfo info);

    // Map nodes stay put, so the by-type index can point into them.
    std::map<std::string, const TypeInfo, std::less<>> m_byName;
    std::unordered_map<std::type_index, const TypeInfo*> m_byType;
};

} // namespace engine
