/*
 * Lists the flight time and easing that concrete logics build on, and ends a delivery by killing
 * the tween its caller holds.
 */
#include "modules/coins/FlyItemLogic.h"

namespace Orvex::Modules::Coins {

const engine::FieldTable<FlyItemLogic>& FlyItemLogic::Fields()
{
    static const auto table = engine::FieldTable<FlyItemLogic>{}.Add("m_flyTime", &FlyItemLogic::m_flyTime).Add("m_animType", &FlyItemLogic::m_animType);
    return table;
}

void FlyItemLogic::Stop(engine::Tween& delivery)
{
    delivery.Kill();
}

} // namespace Orvex::Modules::Coins
