#pragma once

#include "services/analytics/AnalyticsManager.h"

#include "engine/reactive/Disposable.h"

namespace Orvex::Core::Firebase {

class FirebaseManager;

// Firebase Analytics: events wait until the Firebase manager is ready, then go out with typed
// parameters (whole numbers as integers, fractions as doubles, everything else as text).
class FirebaseAnalyticsManager : public Analytics::AnalyticsManager {
public:
    // The bound manager, of either variant.
    void Inject(engine::Injector& injector) override;

    Analytics::AnalyticsType AnalyticsType() const override { return Analytics::AnalyticsType::Firebase; }
    bool IsInitialized() const override;

    void OnShareAnalyticsDataValueSet(Analytics::AnalyticsStatus status) override;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnInitialized() override;
    void SendEvent(const std::string& customEvent, const Analytics::AnalyticsParameters& customEventParams) override;

private:
    FirebaseManager* m_firebaseManager = nullptr;
    engine::Subscription m_initDisposable;
};

// The game's variant is the same manager over the game's Firebase manager.
using CustomFirebaseAnalyticsManager = FirebaseAnalyticsManager;

} // namespace Orvex::Core::Firebase
