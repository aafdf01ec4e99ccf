#pragma once

#include "framework/loading/AbstractWaiter.h"

#include "engine/reactive/Disposable.h"

#include <vector>

namespace Orvex::Core::Firebase {

class FirebaseConfig;
class FirebaseManager;

// Start-up step: waits for the first remote-config fetch to end, at most the configured time,
// then applies the values. It always completes with success.
class FirebaseWaiter : public Orvex::Modules::Core::Loading::AbstractWaiter {
public:
    ~FirebaseWaiter() override;

    // The bound manager, of either variant.
    void Inject(engine::Injector& injector) override;
    int Order() const override { return -40; }

protected:
    void Execute() override;

private:
    void Finish(bool isTimeOut);
    void DisposeSubscribers();

    FirebaseConfig* m_config = nullptr;
    FirebaseManager* m_firebaseManager = nullptr;
    std::vector<engine::Subscription> m_subscribers;
};

} // namespace Orvex::Core::Firebase
