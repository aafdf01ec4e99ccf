#pragma once

#include "modules/coins/FlyItemData.h"

#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Orvex::Modules::Coins {

// How items fly to a counter: an exchangeable, authored strategy. One logic may serve several
// callers at once, so it keeps no record of their deliveries: each caller holds the handles it
// was given and stops only those.
class FlyItemLogic {
public:
    // With the share of the amount one item carries, when that item arrives.
    using StepCallback = std::function<void(double)>;
    using CompletedCallback = std::function<void()>;

    static const engine::FieldTable<FlyItemLogic>& Fields();

    virtual ~FlyItemLogic() = default;

    // Starts one delivery and returns its handle. Each arrival runs onStepCompleted with its
    // share, and onCompleted runs once after the last; either may be empty.
    virtual engine::Tween StartFlyItem(const FlyItemData& flyItemData, StepCallback onStepCompleted, CompletedCallback onCompleted) = 0;
    // Ends a delivery of this logic: its callbacks still ahead never run and its items go back
    // to their pool. A delivery that has ended already is left alone.
    virtual void Stop(engine::Tween& delivery);

    float FlyTime() const { return m_flyTime; }
    engine::Ease AnimType() const { return m_animType; }

protected:
    float m_flyTime = 1.1f;
    engine::Ease m_animType = engine::Ease::OutSine;
};

} // namespace Orvex::Modules::Coins
