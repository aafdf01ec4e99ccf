#pragma once

#include "engine/di/Binding.h"
#include "engine/di/CreatedInstance.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// The fluent half of Bind<Contracts...>(): chooses the target, scope, id and conditions.
// Bind<T>() of a concrete, default-constructible T already targets T itself.
template <class... Contracts>
class BindingBuilder {
public:
    explicit BindingBuilder(Binding& binding)
        : m_binding(&binding)
    {
        if constexpr (sizeof...(Contracts) == 1) {
            using Only = std::tuple_element_t<0, std::tuple<Contracts...>>;
            if constexpr (!std::is_abstract_v<Only> && std::is_default_constructible_v<Only>) To<Only>();
        }
    }

    // Created by the container with these constructor arguments, then injected.
    template <class Impl, class... Args>
    BindingBuilder& To(Args&&... args)
    {
        static_assert(!std::is_abstract_v<Impl>, "To<> needs a concrete type");
        SetTarget<Impl>(
            [arguments = std::make_tuple(std::forward<Args>(args)...)](DiContainer& owner, const InjectContext& request) {
                Injector injector(owner, TypeId::Of<Impl>(), &request);
                return ConstructInjected<Impl>(arguments, injector);
            },
            true);
        return *this;
    }

    // Not owned and not injected by the container; QueueForInject it if it needs injecting.
    template <class T>
    BindingBuilder& FromInstance(T* instance)
    {
        if (!CheckInstance(instance)) return *this;
        SetTarget<T>([instance](DiContainer&, const InjectContext&) { return CreatedInstance{nullptr, instance}; }, false);
        m_binding->targetScope = BindingScope::Cached;
        return *this;
    }
    // Shared: the binding keeps the instance alive.
    template <class T>
    BindingBuilder& FromInstance(std::shared_ptr<T> instance)
    {
        if (!CheckInstance(instance.get())) return *this;
        SetTarget<T>([instance](DiContainer&, const InjectContext&) { return CreatedInstance{nullptr, instance.get()}; }, false);
        m_binding->targetScope = BindingScope::Cached;
        return *this;
    }

    // The method builds the object (returning T*, owned elsewhere, or std::shared_ptr<T>,
    // kept by the container) and injects it if needed; its Injector consumes as T.
    template <class Method>
    BindingBuilder& FromMethod(Method method)
    {
        using Result = std::invoke_result_t<Method&, Injector&>;
        static_assert(std::is_pointer_v<Result> || IsSharedPtr<Result>, "FromMethod must return T* or std::shared_ptr<T>");
        using T = typename std::pointer_traits<Result>::element_type;
        SetTarget<T>(
            [method = std::move(method)](DiContainer& owner, const InjectContext& request) mutable {
                Injector injector(owner, TypeId::Of<T>(), &request);
                Result result = method(injector);
                if constexpr (IsSharedPtr<Result>) {
                    T* object = result.get();
                    return CreatedInstance{std::move(result), object};
                } else {
                    return CreatedInstance{nullptr, result};
                }
            },
            false);
        return *this;
    }

    BindingBuilder& AsSingle() { return SetScope(BindingScope::Single); }
    BindingBuilder& AsCached() { return SetScope(BindingScope::Cached); }
    BindingBuilder& AsTransient() { return SetScope(BindingScope::Transient); }

    // Created when the container starts instead of on first resolve.
    BindingBuilder& NonLazy()
    {
        m_binding->nonLazy = true;
        return *this;
    }
    BindingBuilder& WithId(std::string_view id)
    {
        m_binding->id = id;
        return *this;
    }
    // Initialize runs in ascending order, Dispose in descending order.
    BindingBuilder& WithExecutionOrder(int order)
    {
        m_binding->executionOrder = order;
        return *this;
    }
    // A binding whose condition holds wins over the unconditional ones of the same contract.
    BindingBuilder& When(std::function<bool(const InjectContext&)> condition)
    {
        m_binding->condition = std::move(condition);
        return *this;
    }
    template <class Consumer>
    BindingBuilder& WhenInjectedInto()
    {
        return When([](const InjectContext& context) { return context.consumer == TypeId::Of<Consumer>(); });
    }

private:
    template <class Concrete>
    void SetTarget(InstanceFactory factory, bool sharesSingle)
    {
        static_assert((std::is_convertible_v<Concrete*, Contracts*> && ...), "the target must implement every contract");
        (SetCast<Concrete, Contracts>(), ...);
        m_binding->concrete = TypeId::Of<Concrete>();
        m_binding->factory = std::move(factory);
        m_binding->sharesSingle = sharesSingle;
        m_binding->targetScope = BindingScope::Transient;
    }

    template <class Concrete, class Contract>
    void SetCast()
    {
        for (auto& contract : m_binding->contracts)
            if (contract.type == TypeId::Of<Contract>())
                contract.cast = [](void* object) -> void* { return static_cast<Contract*>(static_cast<Concrete*>(object)); };
    }

    bool CheckInstance(const void* instance) const
    {
        if (instance) return true;
        Log::Error("FromInstance of '{}' was given no instance", m_binding->contracts.front().type.Name());
        return false;
    }

    BindingBuilder& SetScope(BindingScope scope)
    {
        m_binding->scope = scope;
        return *this;
    }

    Binding* m_binding;
};

} // namespace engine
