/*
 * Turns an object's typed field requests into untyped container lookups. Each request is packed
 * with the consumer and the request that created it into an InjectContext, which the container
 * resolves to void pointers. A decorated object bypasses the container and comes from the pointer
 * given at construction.
 */
#include "engine/di/Injector.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace engine {

Injector::Injector(DiContainer& container, TypeId consumer, const InjectContext* parent, DecoratedObject decorated)
    : m_container(&container)
    , m_consumer(consumer)
    , m_parent(parent)
    , m_decorated(decorated)
{
}

void* Injector::Resolve(TypeId contract, std::string_view id, bool optional) const
{
    const InjectContext context{contract, id, m_consumer, m_parent, m_container, optional};
    return m_container->ResolveContext(context);
}

void Injector::ResolveAll(TypeId contract, std::vector<void*>& found) const
{
    const InjectContext context{contract, {}, m_consumer, m_parent, m_container, true};
    m_container->ResolveAllContext(context, found);
}

void* Injector::Decoratee(TypeId contract) const
{
    // GetDecorated casts this untyped pointer straight to its T, so the contracts must match
    // exactly.
    if (m_decorated.object && m_decorated.contract == contract) return m_decorated.object;
    if (m_decorated.object)
        Log::Error("'{}' asks for a decorated '{}' but decorates '{}'", m_consumer.Name(), contract.Name(),
            m_decorated.contract.Name());
    else
        Log::Error("'{}' asks for a decorated '{}' but is not a decorator", m_consumer.Name(), contract.Name());
    return nullptr;
}

} // namespace engine
