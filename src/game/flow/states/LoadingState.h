#pragma once

#include "game/flow/BaseGameState.h"
#include "game/flow/core/ILoadingState.h"

namespace Orvex::Core::Ads {
class IAds;
}
namespace Orvex::Core::Analytics {
class IAnalytics;
}

namespace Orvex::GameCore {

// The loop's entry: preloads the target sub-level, then moves on. The start-up loading screen
// stays until this state has exited.
class LoadingState : public BaseGameState, public ILoadingState {
public:
    void Inject(engine::Injector& injector) override;
    void BindInstance(engine::DiContainer& container) override { BindSelf<LoadingState, ILoadingState>(container); }

    bool IsComplete() const override { return m_isComplete; }

protected:
    void OnEnter() override;
    void OnExit() override;
    // Preloads when the config asks for it, then sets "OnNext".
    void PreloadThenNext();

    Core::Analytics::IAnalytics* Analytics = nullptr;
    Core::Ads::IAds* Ads = nullptr;

private:
    bool m_isComplete = false;
};

} // namespace Orvex::GameCore
