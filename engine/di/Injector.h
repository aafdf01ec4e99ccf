#pragma once

#include "engine/di/InjectContext.h"
#include "engine/di/TypeId.h"

#include <string_view>
#include <vector>

namespace engine {

class DiContainer;

// The inner object a decorator wraps, as a pointer to the decorated contract.
struct DecoratedObject {
    void* object = nullptr;
    TypeId contract;
};

// What an object's Inject receives: it fills the object's dependency fields from the
// container, on behalf of the consumer type. A missing required dependency is logged
// and leaves the field nullptr.
class Injector {
public:
    Injector(DiContainer& container, TypeId consumer, const InjectContext* parent, DecoratedObject decorated = {});

    template <class T>
    bool Get(T*& field)
    {
        return Fill(field, {}, false);
    }
    template <class T>
    bool GetId(T*& field, std::string_view id)
    {
        return Fill(field, id, false);
    }
    template <class T>
    bool GetOptional(T*& field)
    {
        return Fill(field, {}, true);
    }
    template <class T>
    bool GetOptionalId(T*& field, std::string_view id)
    {
        return Fill(field, id, true);
    }
    // Every matching binding: this container's in binding order, then the parents'.
    template <class T>
    void GetAll(std::vector<T*>& fields)
    {
        std::vector<void*> found;
        ResolveAll(TypeId::Of<T>(), found);
        fields.clear();
        fields.reserve(found.size());
        for (void* object : found) fields.push_back(static_cast<T*>(object));
    }
    // For decorators: the instance this decorator wraps.
    template <class T>
    bool GetDecorated(T*& inner)
    {
        inner = static_cast<T*>(Decoratee(TypeId::Of<T>()));
        return inner != nullptr;
    }

    DiContainer& Container() const { return *m_container; }
    TypeId Consumer() const { return m_consumer; }
    const InjectContext* Parent() const { return m_parent; }

private:
    template <class T>
    bool Fill(T*& field, std::string_view id, bool optional)
    {
        field = static_cast<T*>(Resolve(TypeId::Of<T>(), id, optional));
        return field != nullptr;
    }
    void* Resolve(TypeId contract, std::string_view id, bool optional) const;
    void ResolveAll(TypeId contract, std::vector<void*>& found) const;
    void* Decoratee(TypeId contract) const;

    DiContainer* m_container;
    TypeId m_consumer;
    const InjectContext* m_parent;
    DecoratedObject m_decorated;
};

} // namespace engine
