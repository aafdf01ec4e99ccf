/*
 * Holds start-up until the fetch attempt ends or the timer runs out, then has the manager apply
 * its values. Both subscriptions lead to Finish, which drops them first so that the other cannot
 * finish the step again.
 */
#include "services/firebase/FirebaseWaiter.h"

#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseManager.h"

#include "engine/reactive/Observables.h"

#include <utility>

namespace Orvex::Core::Firebase {

FirebaseWaiter::~FirebaseWaiter()
{
    DisposeSubscribers();
}

void FirebaseWaiter::Inject(engine::Injector& injector)
{
    AbstractWaiter::Inject(injector);
    injector.Get(m_config);
    injector.Get(m_firebaseManager);
}

void FirebaseWaiter::Execute()
{
    // Completes without UpdateConfigs, so the configs keep their values and no update is
    // announced.
    if (!m_config || !m_firebaseManager || !m_config->IsRemoteConfigEnable()) {
        Complete(true);
        return;
    }
    if (m_firebaseManager->IsFetchTried().Value()) {
        // The timeout flag is the reverse of fetched, so a fetch that ended in failure is also
        // reported as a timeout.
        Finish(!m_firebaseManager->IsFetched().Value());
        return;
    }
    m_subscribers.push_back(m_firebaseManager->IsFetchTried().AsObservable().Skip(1).Subscribe(
        [this](bool) { Finish(!m_firebaseManager->IsFetched().Value()); }));
    m_subscribers.push_back(engine::Observables::Timer(m_config->WaitRemotesTimeout()).Subscribe([this](engine::Unit) { Finish(true); }));
}

void FirebaseWaiter::Finish(bool isTimeOut)
{
    DisposeSubscribers();
    m_firebaseManager->UpdateConfigs(isTimeOut);
    Complete(true);
}

void FirebaseWaiter::DisposeSubscribers()
{
    // Taken out first: this runs from inside one of the subscriptions.
    for (const engine::Subscription& subscriber : std::exchange(m_subscribers, {}))
        if (subscriber) subscriber->Dispose();
}

} // namespace Orvex::Core::Firebase
