#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

// A type as a runtime value: the key of bindings and signals. The hash is taken once,
// so lookups do not rehash the mangled name.
class TypeId {
public:
    TypeId()
        : TypeId(typeid(void))
    {
    }
    explicit TypeId(const std::type_info& info)
        : m_info(&info)
        , m_hash(info.hash_code())
    {
    }

    template <class T>
    static TypeId Of()
    {
        static const TypeId id(typeid(T));
        return id;
    }
    // The dynamic type when T is polymorphic.
    template <class T>
    static TypeId Of(const T& object)
    {
        return TypeId(typeid(object));
    }

    bool IsVoid() const { return *m_info == typeid(void); }
    std::size_t Hash() const { return m_hash; }
    // Demangled, for log messages.
    std::string Name() const;

    friend bool operator==(const TypeId& a, const TypeId& b) { return *a.m_info == *b.m_info; }

private:
    const std::type_info* m_info;
    std::size_t m_hash;
};

} // namespace engine

template <>
struct std::hash<engine::TypeId> {
    std::size_t operator()(const engine::TypeId& id) const noexcept { return id.Hash(); }
};
