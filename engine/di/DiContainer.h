#pragma once

#include "engine/core/IInjectable.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DecoratorBuilder.h"
#include "engine/di/InjectContext.h"
#include "engine/di/Injector.h"
#include "engine/di/Installer.h"
#include "engine/di/TypeId.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Holds the bindings of one context (project, scene, fight) and builds the object graph
// from them. A child container sees its parents' bindings; the caller owns the child and
// destroys it before the parent. Every container is bound as DiContainer to itself, so whatever
// it injects can make further objects through the container that made it.
class DiContainer {
public:
    DiContainer();
    explicit DiContainer(DiContainer& parent);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* Parent() const { return m_parent; }
    std::unique_ptr<DiContainer> CreateSubContainer();

    template <class... Contracts>
    BindingBuilder<Contracts...> Bind()
    {
        static_assert(sizeof...(Contracts) > 0, "Bind needs at least one contract");
        return BindingBuilder<Contracts...>(AddBinding({TypeId::Of<Contracts>()...}));
    }
    template <class Impl, class... Interfaces>
    BindingBuilder<Impl, Interfaces...> BindInterfacesAndSelfTo()
    {
        auto builder = Bind<Impl, Interfaces...>();
        builder.template To<Impl>();
        return builder;
    }
    // Removes this container's bindings of the contract, so an install can replace them.
    template <class Contract>
    bool Unbind(std::string_view id = {})
    {
        return RemoveContract(TypeId::Of<Contract>(), id);
    }
    // Wraps what this container's bindings of the contract produce from now on; a parent's
    // bindings answer with the parent's decorators.
    template <class Contract>
    DecoratorBuilder<Contract> Decorate()
    {
        return DecoratorBuilder<Contract>(m_decorators);
    }
    // Here or in a parent, whatever the binding's conditions.
    template <class Contract>
    bool HasBinding(std::string_view id = {}) const
    {
        return HasContract(TypeId::Of<Contract>(), id);
    }

    // The container keeps the installer, since bindings may call back into it.
    template <class InstallerType, class... Args>
    InstallerType& Install(Args&&... args)
    {
        auto installer = std::make_unique<InstallerType>(std::forward<Args>(args)...);
        InstallerType& installed = *installer;
        if constexpr (Injectable<InstallerType>) Inject(installed);
        m_installers.push_back(std::move(installer));
        Install(installed);
        return installed;
    }
    void Install(Installer& installer);

    // Logs an error and returns nullptr when nothing matches.
    template <class T>
    T* Resolve()
    {
        return ResolveDirect<T>({}, false);
    }
    template <class T>
    T* TryResolve()
    {
        return ResolveDirect<T>({}, true);
    }
    template <class T>
    T* ResolveId(std::string_view id)
    {
        return ResolveDirect<T>(id, false);
    }
    // This container's matches in binding order, then each parent's.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<void*> found;
        ResolveAllContext({TypeId::Of<T>(), {}, TypeId::Of<void>(), nullptr, this, true}, found);
        std::vector<T*> objects;
        objects.reserve(found.size());
        for (void* object : found) objects.push_back(static_cast<T*>(object));
        return objects;
    }

    // A new object that is injected but not bound; the caller owns it.
    template <class T, class... Args>
    std::unique_ptr<T> Instantiate(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        if constexpr (Injectable<T>) Inject(*object);
        return object;
    }
    template <Injectable T>
    void Inject(T& object)
    {
        Injector injector(*this, TypeId::Of(object), nullptr);
        object.Inject(injector);
    }
    // Injected when the container starts (right away once it has started).
    template <Injectable T>
    void QueueForInject(T& object)
    {
        if (m_started) {
            Inject(object);
            return;
        }
        m_injectQueue.push_back({&object, [](DiContainer& container, void* queued) {
            container.Inject(*static_cast<T*>(queued));
        }});
    }

    // Injects the queued objects, creates the non-lazy bindings in binding order, then
    // initializes what the container created, by execution order.
    void Start();
    bool IsStarted() const { return m_started; }
    // Disposes created objects in reverse execution order, then destroys them newest first.
    void Dispose();

private:
    friend class Injector;

    enum class Lookup { Found, Missing, Ambiguous };

    struct ContractRef {
        Binding* binding;
        std::size_t contract;
    };
    struct OwnedInstance {
        CreatedInstance instance;
        int executionOrder;
        std::uint64_t sequence;
        bool initialized = false;
    };
    struct QueuedInject {
        void* object;
        void (*inject)(DiContainer& container, void* object);
    };

    template <class T>
    T* ResolveDirect(std::string_view id, bool optional)
    {
        return static_cast<T*>(ResolveContext({TypeId::Of<T>(), id, TypeId::Of<void>(), nullptr, this, optional}));
    }

    Binding& AddBinding(std::initializer_list<TypeId> contracts);
    bool RemoveContract(TypeId contract, std::string_view id);
    bool HasContract(TypeId contract, std::string_view id) const;
    // The self-binding, found where a container has no binding of its own for the contract.
    static bool AnswersForItself(TypeId contract, std::string_view id);
    void RebuildIndex();

    void* ResolveContext(const InjectContext& context);
    void ResolveAllContext(const InjectContext& context, std::vector<void*>& found);
    Lookup FindLocal(const InjectContext& context, ContractRef& match);
    void* Produce(Binding& binding, std::size_t contract, const InjectContext& context);
    void* ProduceUndecorated(Binding& binding, const InjectContext& context);
    void* Decorate(TypeId contract, void* object, const Binding& binding, const InjectContext& context);
    InstanceSlot& SlotOf(Binding& binding);
    void Adopt(CreatedInstance created, const Binding& binding);
    std::vector<std::size_t> OwnedByExecutionOrder() const;

    DiContainer* m_parent = nullptr;
    std::vector<std::unique_ptr<Installer>> m_installers;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::unordered_map<TypeId, std::vector<ContractRef>> m_index;
    std::vector<DecoratorBinding> m_decorators;
    std::unordered_map<TypeId, InstanceSlot> m_singles;
    std::vector<OwnedInstance> m_owned;
    std::vector<QueuedInject> m_injectQueue;
    std::uint64_t m_nextSequence = 0;
    bool m_started = false;
    bool m_disposed = false;
};

} // namespace engine
