/*
 * Records decorators of one contract as factories that run later, when the container produces an
 * object for that contract. Each factory builds the decorator from the arguments stored here,
 * injects it with the inner object at hand and returns it as a contract pointer, which the next
 * decorator can wrap in turn.
 */
#pragma once

#include "engine/di/CreatedInstance.h"
#include "engine/di/InjectContext.h"
#include "engine/di/Injector.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class DiContainer;

// Wraps the object of every binding of one contract; the decorator takes the inner object
// with Injector::GetDecorated. The created object is returned as a pointer to the contract.
struct DecoratorBinding {
    TypeId contract;
    std::function<CreatedInstance(DiContainer& owner, const InjectContext& request, void* inner)> factory;
};

template <class Contract>
class DecoratorBuilder {
public:
    explicit DecoratorBuilder(std::vector<DecoratorBinding>& decorators)
        : m_decorators(&decorators)
    {
    }

    template <class Decorator, class... Args>
    void With(Args&&... args)
    {
        static_assert(std::is_convertible_v<Decorator*, Contract*>, "a decorator must implement the contract it decorates");
        static_assert(!std::is_abstract_v<Decorator>, "With<> needs a concrete type");
        m_decorators->push_back({TypeId::Of<Contract>(),
            [arguments = std::make_tuple(std::forward<Args>(args)...)](DiContainer& owner, const InjectContext& request, void* inner) {
                Injector injector(owner, TypeId::Of<Decorator>(), &request, {inner, TypeId::Of<Contract>()});
                CreatedInstance created = ConstructInjected<Decorator>(arguments, injector);
                // ConstructInjected returns the address of the Decorator, while its Contract part
                // can lie elsewhere under multiple inheritance, so the void pointer must go back
                // through Decorator first. Only object moves; owner still holds the whole
                // decorator.
                created.object = static_cast<Contract*>(static_cast<Decorator*>(created.object));
                return created;
            }});
    }

private:
    std::vector<DecoratorBinding>* m_decorators;
};

} // namespace engine
