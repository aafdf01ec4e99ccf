/*
 * Ties the text name of each tuning value to its member, so that serialization code can reach the
 * private fields through one shared table.
 */
#include "features/results/BonusLevelConfig.h"

namespace Game {

const engine::FieldTable<BonusLevelConfig>& BonusLevelConfig::Fields()
{
    // Built on the first call and reused afterwards, so the returned reference stays valid and
    // callers share one table. All twelve members are listed, floats and ints together; a new
    // member needs its own line here to be reachable by name. The strings are separate from the
    // C++ names, so renaming a member does not rename its key.
    static const auto table = engine::FieldTable<BonusLevelConfig>{}
                                  .Add("m_dummySetPoseDuration", &BonusLevelConfig::m_dummySetPoseDuration)
                                  .Add("m_dummyOutPoseDuration", &BonusLevelConfig::m_dummyOutPoseDuration)
                                  .Add("m_dummyMagnetDuration", &BonusLevelConfig::m_dummyMagnetDuration)
                                  .Add("m_distanceToCorrectPose", &BonusLevelConfig::m_distanceToCorrectPose)
                                  .Add("m_sqrDistanceToFinalAnimation", &BonusLevelConfig::m_sqrDistanceToFinalAnimation)
                                  .Add("m_delayToPlayChestAnimation", &BonusLevelConfig::m_delayToPlayChestAnimation)
                                  .Add("m_playerBackOffset", &BonusLevelConfig::m_playerBackOffset)
                                  .Add("m_playerBackDuration", &BonusLevelConfig::m_playerBackDuration)
                                  .Add("m_adsMoneyCount", &BonusLevelConfig::m_adsMoneyCount)
                                  .Add("m_defaultMoneyCount", &BonusLevelConfig::m_defaultMoneyCount)
                                  .Add("m_scaleFactorOnViewModel", &BonusLevelConfig::m_scaleFactorOnViewModel)
                                  .Add("m_viewModelHeightOffset", &BonusLevelConfig::m_viewModelHeightOffset);
    return table;
}

} // namespace Game
