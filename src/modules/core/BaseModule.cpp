/*
 * Takes a part through load, show and hide, with each step updating the shared state and calling a
 * hook for subclasses. Load and show callbacks are stored and wait until OnAssetsLoaded and
 * OnShowed are called. The current stage decides where a plain Subscribe files its subscription,
 * and so whether Hide or destruction frees it.
 */
#include "modules/core/BaseModule.h"

#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"

namespace Orvex::Modules::Core {

using Orvex::Core::Utils::SubscriptionStage;

void BaseModule::Inject(engine::Injector& injector)
{
    // Services come first, so OnInit can already use them.
    OnInject(injector);
    Init();
}

void BaseModule::OnInject(engine::Injector& injector)
{
    injector.GetOptional(m_signalBus);
}

void BaseModule::Init()
{
    // Set before OnInit, so what it subscribes outlives Hide and is freed on destruction.
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
    OnInit();
}

void BaseModule::OnDestroy()
{
    OnDeInit();
    m_subscribersContainer.FreeSubscribers(SubscriptionStage::Inactive);
    // A part destroyed while shown still holds its show subscriptions; their callbacks would
    // reach a destroyed object, so everything goes.
    m_subscribersContainer.FreeAllSubscribers();
    m_currentSubscriptionStage = SubscriptionStage::None;
}

void BaseModule::LoadAssets(std::shared_ptr<AbstractArgs> args, LoadCallback callback)
{
    // A load still under way answers everyone who asked meanwhile, not just the last.
    if (m_loadCallback && callback)
        m_loadCallback = [earlier = std::move(m_loadCallback), later = std::move(callback)](bool result, BaseModule& part) {
            earlier(result, part);
            later(result, part);
        };
    else if (callback) m_loadCallback = std::move(callback);
    if (!args) args = CreateDefaultArgs();
    m_baseArgs = std::move(args);
    m_loadingAssets.SetValue(true);
    OnLoadAssets();
}

void BaseModule::OnAssetsLoaded(bool result)
{
    // Taken out before the call, so a callback that starts another load does not have its new
    // callback wiped.
    LoadCallback callback = std::move(m_loadCallback);
    m_loadCallback = nullptr;
    if (callback) callback(result, *this);
}

void BaseModule::Show(ShowCallback callback)
{
    m_showCallback = std::move(callback);
    // Set before OnShow, so subscriptions made there are freed by the next Hide.
    m_currentSubscriptionStage = SubscriptionStage::Show;
    OnShow();
    m_isShowed.SetValue(true);
}

void BaseModule::OnShowed()
{
    if (m_showCallback) m_showCallback();
}

void BaseModule::Hide()
{
    m_isShowed.SetValue(false);
    m_subscribersContainer.FreeSubscribers(SubscriptionStage::Show);
    OnHide();
    // Dropped only after OnHide, which can still read the show arguments.
    m_baseArgs.reset();
    m_currentSubscriptionStage = SubscriptionStage::Inactive;
}

void BaseModule::InstallBindings(engine::DiContainer& container)
{
    m_container = &container;
    OnBindingBase(BindBaseClass(container, {}));
    if (engine::TypeId::Of(*this) == BaseClass()) {
        BindOwnContracts(container);
        return;
    }
    OnBindingBaseWithId(BindBaseClass(container, TypeName()));
    BindOwnContracts(container);
}

std::string BaseModule::TypeName() const
{
    const std::string full = engine::FullTypeNameOf(*this);
    // Namespaces end before the template arguments, which have dots of their own.
    const auto arguments = full.find('<');
    // The search runs backwards from the first '<': "A.B.Shop<C.D>" gives "Shop<C.D>". A name
    // without a dot is returned whole.
    const auto dot = full.rfind('.', arguments == std::string::npos ? std::string::npos : arguments);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Orvex::Modules::Core
