#pragma once

#include "modules/coins/CoinsAwaiter.h"
#include "modules/coins/CoinsPanelData.h"
#include "modules/coins/FlyItemLogic.h"

#include "framework/ui/UiPanelOf.h"
#include "framework/ui/utils/TransformPool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/SignalBus.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Orvex::Modules::Coins {

// The coin counter over the game's screens. It shows the player's balance; a screen about to
// grant coins announces it with CoinsAwaiter, and the next rise of the balance flies from the
// announcement's Tag to the counter, the number climbing with each arrival.
//
// The counter always heads for the balance: while coins are still flying, a new change is
// measured from where the flights will leave the counter, not from the number shown. Closing the
// panel ends its flights at once, shows the balance and answers every announcement it holds.
class CoinsPanel : public Orvex::Core::UI::UiPanelOf<Coins::CoinsPanelData> {
public:
    using CoinsPanelData = Coins::CoinsPanelData;

    static const engine::FieldTable<CoinsPanel>& Fields();

    void Inject(engine::Injector& injector) override;

    // With no data the content stays where it is authored; with data it moves there.
    void Initialize(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) override;
    // Keeps the data; the content does not move.
    void UpdatePanel(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;

    double ShowedCoins() const { return m_lastCoinsCount; }
    engine::Transform* TargetTag() const { return m_targetTag.Get(); }
    // Flights under way.
    int FlightsCount() const { return static_cast<int>(m_flights.size()); }

protected:
    void OnDestroy() override;
    virtual void SetShowedCoins(double value);
    void RebuildContentLayout();

private:
    struct Flight {
        int id;
        engine::Tween delivery;
        // What has not arrived yet.
        double remaining;
        std::function<void()> callback;
    };

    std::shared_ptr<Orvex::Core::UI::UIPanelData> WithDefault(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) const;
    void OnCoinsAwait(const CoinsAwaiter& awaiter);
    void OnCoinsChanged(double value);
    void StartFlight(const CoinsAwaiter& awaiter, double difference);
    void OnFlightStep(int id, double share);
    void OnFlightCompleted(int id);
    Flight* FindFlight(int id);
    double InFlightCoins() const;
    double Balance() const;
    // Ends every flight without running its callbacks; returns the callbacks it held.
    std::vector<std::function<void()>> StopFlights();

    std::string m_defaultFormat = "0.00";
    engine::Ref<engine::Transform> m_targetTag;
    engine::Ref<engine::Text> m_coinsValue;
    Orvex::Core::Utils::TransformPool m_coinPool;
    engine::Ref<engine::RectTransform> m_contentRectTransform;
    engine::Ref<engine::LayoutGroup> m_contentLayoutGroup;
    std::shared_ptr<FlyItemLogic> m_flyItemLogic;
    std::optional<CoinsAwaiter> m_lastAwaiter;
    double m_lastCoinsCount = 0.0;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    engine::SignalBus::Subscription m_awaiterSubscription;
    std::vector<Flight> m_flights;
    int m_nextFlightId = 0;
};

} // namespace Orvex::Modules::Coins
