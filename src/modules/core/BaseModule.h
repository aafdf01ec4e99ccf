#pragma once

#include "modules/core/PartBinding.h"

#include "framework/subscriptions/SubscribersContainer.h"
#include "framework/subscriptions/SubscriptionStage.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/TypeId.h"
#include "engine/log/Log.h"
#include "engine/reactive/ReactiveProperty.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class SignalBus;
}

namespace Orvex::Modules::Core {

// One part of a module (its logic, its view or its UI): all parts share one load, show and hide
// protocol, file their subscriptions by stage, and bind themselves into the module's container.
class BaseModule : public engine::Behaviour {
public:
    // Base of every module's show arguments.
    class AbstractArgs {
    public:
        virtual ~AbstractArgs() = default;
    };

    using LoadCallback = std::function<void(bool success, BaseModule& part)>;
    using ShowCallback = std::function<void()>;

    // Gets the part's services through OnInject, then initialises it; the container calls it once.
    void Inject(engine::Injector& injector) final;

    void LoadAssets(std::shared_ptr<AbstractArgs> args, LoadCallback callback);
    // Completes the current load.
    void OnAssetsLoaded(bool result);
    void Show(ShowCallback callback);
    // Completes the current show.
    void OnShowed();
    void Hide();

    // Files the subscription under the current stage.
    template <class Source, class Callback>
    void Subscribe(const Source& observable, Callback callback)
    {
        m_subscribersContainer.Subscribe(observable, std::move(callback), m_currentSubscriptionStage);
    }
    template <class Source, class Callback>
    void Subscribe(const Source& observable, Callback callback, Orvex::Core::Utils::SubscriptionKey key)
    {
        m_subscribersContainer.Subscribe(observable, std::move(callback), key);
    }
    void FreeSubscribers(Orvex::Core::Utils::SubscriptionKey key) { m_subscribersContainer.FreeSubscribers(key); }
    void FreeSubscribers() { m_subscribersContainer.FreeSubscribers(m_currentSubscriptionStage); }

    // Binds the part into its module's container: under its base class, and unless it is exactly
    // that class, also under the base class with its TypeName as id and under its own contracts.
    void InstallBindings(engine::DiContainer& container);
    // The contract the part is found under: Module, ModuleViewBase or DependedUiBase.
    virtual engine::TypeId BaseClass() const = 0;
    // The simple class name, without namespaces.
    std::string TypeName() const;

    Orvex::Core::Utils::SubscriptionStage CurrentSubscriptionStage() const { return m_currentSubscriptionStage; }
    // The show arguments of the current load and show; none while hidden.
    const std::shared_ptr<AbstractArgs>& BaseArgs() const { return m_baseArgs; }
    // Set when a load starts and never set back.
    const engine::ReadOnlyReactiveProperty<bool>& LoadingAssets() const { return m_loadingAssets; }
    const engine::ReadOnlyReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    Orvex::Core::Utils::SubscribersContainer& SubscribersContainer() { return m_subscribersContainer; }
    // The module's container, once InstallBindings has run.
    engine::DiContainer* Container() const { return m_container; }
    engine::SignalBus* SignalBus() const { return m_signalBus; }

protected:
    // A subclass gets its services here and calls its base first.
    virtual void OnInject(engine::Injector& injector);

    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual std::shared_ptr<AbstractArgs> CreateDefaultArgs() { return nullptr; }
    virtual void OnLoadAssets() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    virtual void OnBindingBase(const PartBinding& binding) { OnAnyBindingBase(binding); }
    virtual void OnBindingBaseInterfaces(const PartBinding& binding) { OnAnyBindingBase(binding); }
    virtual void OnBindingBaseWithId(const PartBinding& binding) { OnAnyBindingBase(binding); }
    virtual void OnAnyBindingBase(const PartBinding& /*binding*/) {}
    virtual void OnBindingInherited(const PartBinding& binding) = 0;

    // Binds the base class (with the id when one is given); Module, ModuleViewBase and
    // DependedUiBase implement it with BindBase<Self>.
    virtual PartBinding BindBaseClass(engine::DiContainer& container, std::string_view id) = 0;
    // The part's own contracts: its exact class, its interfaces and the non-abstract classes
    // between it and its base class. Every part class says them in one line:
    //     void BindOwnContracts(engine::DiContainer& c) override { BindContracts<ShopModule, IShop>(c); }
    virtual void BindOwnContracts(engine::DiContainer& container) = 0;

    template <class Base>
    PartBinding BindBase(engine::DiContainer& container, std::string_view id)
    {
        auto binding = container.Bind<Base>().FromInstance(static_cast<Base*>(this));
        if (!id.empty()) binding.WithId(id);
        return PartBinding(binding);
    }

    // For the exact base class only the others are bound, since the base binding already is it.
    template <class Self, class... Others>
    void BindContracts(engine::DiContainer& container)
    {
        if (engine::TypeId::Of<Self>() != engine::TypeId::Of(*this)) {
            engine::Log::Error("{} does not bind its own contracts", engine::FullTypeNameOf(*this));
            return;
        }
        Self* self = static_cast<Self*>(this);
        if (engine::TypeId::Of<Self>() == BaseClass()) {
            if constexpr (sizeof...(Others) > 0) OnBindingBaseInterfaces(PartBinding(container.Bind<Others...>().FromInstance(self)));
            return;
        }
        OnBindingInherited(PartBinding(container.Bind<Self, Others...>().FromInstance(self)));
    }

    // Frees what the part subscribed before the object goes.
    void OnDestroy() final;

private:
    void Init();

    Orvex::Core::Utils::SubscriptionStage m_currentSubscriptionStage = Orvex::Core::Utils::SubscriptionStage::None;
    std::shared_ptr<AbstractArgs> m_baseArgs;
    engine::ReactiveProperty<bool> m_loadingAssets{false};
    engine::ReactiveProperty<bool> m_isShowed{false};
    Orvex::Core::Utils::SubscribersContainer m_subscribersContainer;
    LoadCallback m_loadCallback;
    ShowCallback m_showCallback;
    engine::SignalBus* m_signalBus = nullptr;
    engine::DiContainer* m_container = nullptr;
};

} // namespace Orvex::Modules::Core
