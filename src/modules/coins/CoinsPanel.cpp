/*
 * Shows the coin balance and animates the rises that a screen has announced. An announcement waits
 * in m_lastAwaiter until the next balance change, which turns a rise into a flight; the flight's
 * steps add their shares to the counter, and its end answers the screen. Unannounced changes go
 * straight to the counter. Throughout, the shown number is reckoned as the balance less the coins
 * still in flight.
 */
#include "modules/coins/CoinsPanel.h"

#include "modules/model/user/User.h"

#include "framework/text/NumberFormat.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <utility>

namespace Orvex::Modules::Coins {

const engine::FieldTable<CoinsPanel>& CoinsPanel::Fields()
{
    static const auto table = engine::FieldTable<CoinsPanel>{Orvex::Core::UI::UIPanel::Fields()}
                                  .Add("m_defaultFormat", &CoinsPanel::m_defaultFormat)
                                  .Add("m_targetTag", &CoinsPanel::m_targetTag)
                                  .Add("m_coinsValue", &CoinsPanel::m_coinsValue)
                                  .Add("m_coinPool", &CoinsPanel::m_coinPool)
                                  .Add("m_contentRectTransform", &CoinsPanel::m_contentRectTransform)
                                  .Add("m_contentLayoutGroup", &CoinsPanel::m_contentLayoutGroup)
                                  .Add("m_flyItemLogic", &CoinsPanel::m_flyItemLogic);
    return table;
}

void CoinsPanel::Inject(engine::Injector& injector)
{
    UiPanelOf::Inject(injector);
    injector.Get(m_user);
}

// Given data passes through unchanged. Otherwise the anchor is the content's present position, so
// applying it in Initialize moves nothing.
std::shared_ptr<Orvex::Core::UI::UIPanelData> CoinsPanel::WithDefault(std::shared_ptr<Orvex::Core::UI::UIPanelData> data) const
{
    if (data) return data;
    const engine::RectTransform* content = m_contentRectTransform.Get();
    return std::make_shared<CoinsPanelData>(content ? content->AnchoredPosition() : glm::vec2(0.0f));
}

void CoinsPanel::Initialize(std::shared_ptr<Orvex::Core::UI::UIPanelData> data)
{
    UiPanelOf::Initialize(WithDefault(std::move(data)));
    if (engine::RectTransform* content = m_contentRectTransform.Get(); content && Data()) content->SetAnchoredPosition(Data()->AnchorPosition);
}

void CoinsPanel::UpdatePanel(std::shared_ptr<Orvex::Core::UI::UIPanelData> data)
{
    UiPanelOf::UpdatePanel(WithDefault(std::move(data)));
}

void CoinsPanel::ShowPanel(bool showInstance)
{
    UiPanelOf::ShowPanel(showInstance);
    SetShowedCoins(Balance());
    if (engine::SignalBus* bus = SignalBus())
        m_awaiterSubscription = bus->Subscribe<CoinsAwaiter>([this](const CoinsAwaiter& awaiter) { OnCoinsAwait(awaiter); });
    if (m_user) Subscribe(m_user->CoinsCountReactive(), [this](const double& value) { OnCoinsChanged(value); });
    else engine::Log::Error("CoinsPanel '{}': ShowPanel(): no player profile; the counter stays at 0", GetSceneObject().Name());
}

void CoinsPanel::HidePanel(bool hideInstance)
{
    // The callbacks are only gathered here and run at the very end, so one that touches the panel
    // finds the flights cleared and the hide done.
    std::vector<std::function<void()>> callbacks = StopFlights();
    // A screen waiting for its coins is answered now: no change will be animated while closed.
    if (m_lastAwaiter) {
        callbacks.push_back(std::move(m_lastAwaiter->Callback));
        m_lastAwaiter.reset();
    }
    // With the flights gone, coins that had not yet arrived are counted in at once.
    SetShowedCoins(Balance());
    if (engine::SignalBus* bus = SignalBus()) bus->TryUnsubscribe(m_awaiterSubscription);
    // Cleared so that OnDestroy does not unsubscribe a second time.
    m_awaiterSubscription = {};
    UiPanelOf::HidePanel(hideInstance);
    for (const auto& callback : callbacks)
        if (callback) callback();
}

void CoinsPanel::OnDestroy()
{
    // Panels are destroyed after their hide; only a teardown skips it, and then nobody is left to
    // answer. The flights still end here, while the pool their icons go back to is alive.
    StopFlights();
    if (engine::SignalBus* bus = SignalBus(); bus && m_awaiterSubscription) bus->TryUnsubscribe(m_awaiterSubscription);
    m_awaiterSubscription = {};
    UiPanelOf::OnDestroy();
}

void CoinsPanel::SetShowedCoins(double value)
{
    // The plain number is kept even without a text, since flight steps and differences are
    // reckoned from it and not from the formatted string.
    m_lastCoinsCount = value;
    if (engine::Text* text = m_coinsValue.Get()) text->SetText(Orvex::Core::Utils::NumberFormat::Format(value, m_defaultFormat));
}

void CoinsPanel::RebuildContentLayout()
{
    if (engine::LayoutGroup* group = m_contentLayoutGroup.Get()) {
        // SetLayout works from the sizes gathered by this call, so the order matters.
        group->CalculateLayoutInput(engine::Axis::Horizontal);
        group->SetLayout(engine::Axis::Horizontal);
    }
    if (engine::RectTransform* content = m_contentRectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void CoinsPanel::OnCoinsAwait(const CoinsAwaiter& awaiter)
{
    // Only one announcement can wait. A second one before the balance changes has the first
    // answered at once, without a flight.
    if (m_lastAwaiter) {
        engine::Log::Warning("Some awaiter not cleared - mean that you not call User.Coins change. Anim not started. Callback force cellade");
        // Moved out and cleared before the call, so nothing the callback does can have the same
        // announcement answered twice.
        std::function<void()> dropped = std::move(m_lastAwaiter->Callback);
        m_lastAwaiter.reset();
        if (dropped) dropped();
    }
    m_lastAwaiter = awaiter;
}

void CoinsPanel::OnCoinsChanged(double value)
{
    const double inFlight = InFlightCoins();
    if (!m_lastAwaiter) {
        // Coins in flight are held back, as their steps will add them: a balance of 150 with 30 in
        // flight shows 120.
        SetShowedCoins(value - inFlight);
        return;
    }
    // Only coins not yet accounted for fly: with 100 shown, 20 in flight and a new balance of 170,
    // the difference is 170 - 120 = 50.
    const double difference = value - (m_lastCoinsCount + inFlight);
    // Any change uses the announcement up. A fall, or a rise without fly logic, is shown directly
    // and answered at once.
    if (difference <= 0.0 || !m_flyItemLogic) {
        if (difference > 0.0) engine::Log::Error("CoinsPanel '{}': no fly logic; the coins are shown at once", GetSceneObject().Name());
        CoinsAwaiter answered = std::move(*m_lastAwaiter);
        m_lastAwaiter.reset();
        SetShowedCoins(value - inFlight);
        if (answered.Callback) answered.Callback();
        return;
    }
    CoinsAwaiter awaiter = std::move(*m_lastAwaiter);
    m_lastAwaiter.reset();
    StartFlight(awaiter, difference);
    RebuildContentLayout();
}

void CoinsPanel::StartFlight(const CoinsAwaiter& awaiter, double difference)
{
    const engine::Transform* target = m_targetTag.Get();
    if (!target) engine::Log::Error("CoinsPanel '{}': no target tag; the coins fly to the panel", GetSceneObject().Name());
    const engine::Transform* source = awaiter.Tag.Get();
    // Either end falls back to the panel's own position when its transform is missing.
    const glm::vec3 targetPosition = (target ? *target : GetTransform()).Position();
    const glm::vec3 startPosition = source ? source->Position() : GetTransform().Position();

    const int id = ++m_nextFlightId;
    // Recorded before the fly logic starts, so that a step or completion fired from within
    // StartFlyItem already finds its flight.
    m_flights.push_back({id, {}, difference, awaiter.Callback});
    engine::Tween delivery = m_flyItemLogic->StartFlyItem(FlyItemData(difference, targetPosition, startPosition, &m_coinPool),
        [this, id](double share) { OnFlightStep(id, share); }, [this, id] { OnFlightCompleted(id); });
    // Looked up again by id, because the flight may already have completed and been erased inside
    // the call.
    if (Flight* flight = FindFlight(id)) flight->delivery = delivery;
}

void CoinsPanel::OnFlightStep(int id, double share)
{
    // The share moves from the flight to the counter and their sum stays the same: 50 remaining
    // and 100 shown become 30 and 120 after a share of 20.
    if (Flight* flight = FindFlight(id)) flight->remaining -= share;
    SetShowedCoins(m_lastCoinsCount + share);
}

void CoinsPanel::OnFlightCompleted(int id)
{
    const auto found = std::find_if(m_flights.begin(), m_flights.end(), [id](const Flight& flight) { return flight.id == id; });
    // A flight taken off the list by StopFlights ends here, so its callback is not called from
    // this method as well.
    if (found == m_flights.end()) return;
    // Taken out before the erase destroys the flight, and called last, when the list and the
    // counter are up to date.
    std::function<void()> callback = std::move(found->callback);
    m_flights.erase(found);
    // Whatever the steps added up to, an idle counter shows the balance itself.
    if (m_flights.empty()) SetShowedCoins(Balance());
    if (callback) callback();
}

// The pointer leads into m_flights, so adding or erasing a flight can invalidate it; callers use
// it at once and do not keep it.
CoinsPanel::Flight* CoinsPanel::FindFlight(int id)
{
    for (Flight& flight : m_flights)
        if (flight.id == id) return &flight;
    return nullptr;
}

double CoinsPanel::InFlightCoins() const
{
    // Sums what the flights have yet to deliver, not what they set out with, since delivered
    // shares are already in the counter.
    double coins = 0.0;
    for (const Flight& flight : m_flights) coins += flight.remaining;
    return coins;
}

double CoinsPanel::Balance() const
{
    // Without a profile the last shown number stands in, so a refresh to the balance leaves the
    // counter unchanged.
    return m_user ? m_user->CoinsCount() : m_lastCoinsCount;
}

// Empties the list before stopping the tweens, so a completion fired by Stop finds no flight. The
// callbacks go back to the caller: HidePanel runs them, while OnDestroy lets them drop.
std::vector<std::function<void()>> CoinsPanel::StopFlights()
{
    std::vector<Flight> flights = std::move(m_flights);
    // A moved-from vector is valid but its content is unspecified; clearing makes it surely empty.
    m_flights.clear();
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(flights.size());
    for (Flight& flight : flights) {
        if (m_flyItemLogic) m_flyItemLogic->Stop(flight.delivery);
        callbacks.push_back(std::move(flight.callback));
    }
    return callbacks;
}

} // namespace Orvex::Modules::Coins
