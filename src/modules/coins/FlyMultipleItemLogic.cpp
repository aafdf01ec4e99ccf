/*
 * Splits an amount into shares and builds one sequence that holds a flight for each share.
 * StartFlyItem settles the number of items and the usual share, then FlyOne rents an icon and
 * chains its pause, burst, wait and move, with the step callback at the end. The flights all start
 * at time zero, and their growing waits make them leave in turn. The settings are only read here,
 * so the state of a delivery lives in its tweens.
 */
#include "modules/coins/FlyMultipleItemLogic.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Orvex::Modules::Coins {
namespace {

glm::vec3 RandomUnitVector(engine::Random& random)
{
    // Drawn inside the unit ball and pushed out to its surface, so no direction is favoured.
    for (;;) {
        const glm::vec3 v{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float lengthSquared = glm::dot(v, v);
        // The lower bound keeps the division away from a length near zero. Roughly half of the
        // draws fall inside the ball, so the loop rarely runs long.
        if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) return v / std::sqrt(lengthSquared);
    }
}

} // namespace

const engine::FieldTable<FlyMultipleItemLogic>& FlyMultipleItemLogic::Fields()
{
    static const auto table = engine::FieldTable<FlyMultipleItemLogic>{FlyItemLogic::Fields()}
                                  .Add("m_maxItemsCount", &FlyMultipleItemLogic::m_maxItemsCount)
                                  .Add("m_explosionRadius", &FlyMultipleItemLogic::m_explosionRadius)
                                  .Add("m_minFlyInterval", &FlyMultipleItemLogic::m_minFlyInterval)
                                  .Add("m_maxFlyInterval", &FlyMultipleItemLogic::m_maxFlyInterval)
                                  .Add("m_waitTime", &FlyMultipleItemLogic::m_waitTime);
    return table;
}

double FlyMultipleItemLogic::RoundShare(double value)
{
    const double scaled = value * 100.0;
    const double whole = std::trunc(scaled);
    // 2.345 × 100 lands a hair below 234.5; a fraction within rounding noise of .5 is the half.
    const double noise = 8.0 * DBL_EPSILON * std::max(1.0, std::abs(scaled));
    // copysign steps away from zero on either side: 2.345 becomes 2.35 and -2.345 becomes -2.35,
    // while 3.333 stays below the half and gives 3.33.
    const double rounded = std::abs(scaled - whole) + noise >= 0.5 ? whole + std::copysign(1.0, scaled) : whole;
    return rounded / 100.0;
}

int FlyMultipleItemLogic::ItemsCountFor(double amount, int maxItemsCount)
{
    // A limit of zero or less still gives one item, so the caller can divide by the count.
    const int most = std::max(1, maxItemsCount);
    // Also catches NaN, which compares false.
    if (!(amount >= 1.0)) return 1;
    // The limit is applied before the cast, because a huge double would not fit an int. With a
    // limit of 10, 7.9 gives 7 and 250 gives 10.
    return static_cast<int>(std::min(std::trunc(amount), static_cast<double>(most)));
}

engine::Tween FlyMultipleItemLogic::StartFlyItem(const FlyItemData& flyItemData, StepCallback onStepCompleted, CompletedCallback onCompleted)
{
    if (!flyItemData.Pool()) engine::Log::Error("FlyMultipleItemLogic: StartFlyItem(): no pool; the amount arrives without icons");

    const double amount = flyItemData.ItemsCount();
    const int count = ItemsCountFor(amount, m_maxItemsCount);
    // For 3.5 the count is 3 and the share 1.17; two items bring 2.34 and the last one 1.16.
    const double share = RoundShare(amount / count);

    engine::Random& random = engine::Engine::Current().Random();
    engine::Sequence delivery = engine::Tweens::NewSequence();
    double carried = 0.0;
    float departureGap = 0.0f;
    for (int k = 1; k <= count; ++k) {
        // The last one takes what the others left, summed the way a counter adds the steps up,
        // so the steps come to the amount exactly.
        const double itemShare = k < count ? share : amount - carried;
        carried += share;
        // The gaps add up, so each icon waits longer than the one before. With the default
        // intervals the third waits 0.15 to 0.24 s, and the item with the remainder arrives last.
        departureGap += random.Range(m_minFlyInterval, m_maxFlyInterval);
        delivery.Insert(0.0f, FlyOne(flyItemData, itemShare, departureGap, onStepCompleted));
    }
    if (onCompleted) delivery.OnComplete(std::move(onCompleted));
    return delivery;
}

// The end point is worked out from the icon's position at the time of this call, not when the
// tween begins to play.
engine::Tween FlyMultipleItemLogic::Scatter(engine::Transform& icon, const glm::vec2& offset) const
{
    // The radius is in the interface's units, so a UI icon moves its anchored position.
    if (auto* rect = icon.GetComponent<engine::RectTransform>())
        return engine::Tweens::To(*rect, &engine::RectTransform::AnchoredPosition, &engine::RectTransform::SetAnchoredPosition,
            rect->AnchoredPosition() + offset, m_waitTime);
    return engine::TransformTweens::LocalMove(icon, icon.LocalPosition() + glm::vec3(offset, 0.0f), m_waitTime);
}

engine::Tween FlyMultipleItemLogic::FlyOne(const FlyItemData& flyItemData, double share, float departureGap, const StepCallback& onStepCompleted)
{
    Orvex::Core::Utils::TransformPool* pool = flyItemData.Pool();
    engine::Transform* icon = pool ? pool->Rent() : nullptr;
    engine::Sequence flight = engine::Tweens::NewSequence();
    flight.AppendInterval(StartPause);
    if (icon) {
        // Must come before Scatter, which measures the burst from where the icon stands.
        icon->SetPosition(flyItemData.StartPosition());
        const glm::vec3 direction = RandomUnitVector(engine::Engine::Current().Random());
        // Only x and y of the direction are used, so icons also land inside the burst's outline,
        // not just on it. With a radius of 200, (0.6, 0, 0.8) gives an offset of (120, 0).
        const glm::vec2 scatter(direction.x * m_explosionRadius.x, direction.y * m_explosionRadius.y);
        const glm::vec3& target = flyItemData.TargetPosition();
        flight.Append(Scatter(*icon, scatter).SetEase(engine::Ease::OutCirc));
        flight.AppendInterval(departureGap);
        // Only x and y come from the target; the icon keeps the depth it has at the start
        // position.
        flight.Append(engine::TransformTweens::Move(*icon, {target.x, target.y, icon->Position().z}, m_flyTime).SetEase(m_animType));
        // The icon is looked up again when the flight is killed, so one destroyed on the way is
        // not handed back to the pool.
        flight.OnKill([pool, held = engine::Ref<engine::Transform>(icon)] {
            if (engine::Transform* live = held.Get()) pool->Return(live);
        });
    } else {
        // The pool has said why it lent nothing; the share still arrives on time, unseen.
        flight.AppendInterval(m_waitTime + departureGap + m_flyTime);
    }
    // The callback is captured by copy, since the reference ends with StartFlyItem while the
    // flight plays on.
    if (onStepCompleted) flight.AppendCallback([onStepCompleted, share] { onStepCompleted(share); });
    return flight;
}

} // namespace Orvex::Modules::Coins
