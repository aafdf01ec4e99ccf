#pragma once

#include "modules/coins/FlyItemLogic.h"

#include <glm/vec2.hpp>

namespace Orvex::Modules::Coins {

// Up to m_maxItemsCount icons burst out of the start, then leave one after another for the
// target; each arrival delivers its share. An icon that has arrived waits at the target until the
// whole delivery ends, and only then goes back to the pool.
class FlyMultipleItemLogic : public FlyItemLogic {
public:
    static const engine::FieldTable<FlyMultipleItemLogic>& Fields();

    // Rounded to 2 decimals, halves away from zero, as the counter shows amounts.
    static double RoundShare(double value);
    // The amount's whole part, at least 1 and at most maxItemsCount.
    static int ItemsCountFor(double amount, int maxItemsCount);

    engine::Tween StartFlyItem(const FlyItemData& flyItemData, StepCallback onStepCompleted, CompletedCallback onCompleted) override;

private:
    // A breath before the burst, so the icons are seen at the start.
    static constexpr float StartPause = 0.03f;

    engine::Tween FlyOne(const FlyItemData& flyItemData, double share, float departureGap, const StepCallback& onStepCompleted);
    engine::Tween Scatter(engine::Transform& icon, const glm::vec2& offset) const;

    int m_maxItemsCount = 10;
    // Half-extent of the burst, in anchored-position units.
    glm::vec2 m_explosionRadius{200.0f, 200.0f};
    float m_minFlyInterval = 0.05f;
    float m_maxFlyInterval = 0.08f;
    float m_waitTime = 0.4f;
};

} // namespace Orvex::Modules::Coins
