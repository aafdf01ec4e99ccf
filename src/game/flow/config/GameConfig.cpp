/*
 * Describes the config's fields to the code that loads and overrides them, and derives the weapon
 * slot count. Fields() ties a text name to each member, and RemoteFields() builds on that table to
 * give a few of those names a remote key and a value converter. The names therefore link three
 * places: the members, the serialized content and the remote table. Both tables are built once and
 * shared by all instances.
 */
#include "game/flow/config/GameConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteBoolField.h"
#include "framework/remoteconfig/attributes/RemoteEnumField.h"

#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {

using namespace Orvex::Core::RemoteConfigs;
using namespace Orvex::Core::RemoteConfigs::Attributes;

// Not const, because a read also writes the field. The count is worked out afresh on each call, so
// a variant that changes after loading needs no extra notification: with Version_B the test fails
// and 2 is stored, and once the variant becomes Version_A the next call stores and returns 1.
int GameConfig::WeaponSetSlotsCount()
{
    m_weaponSetSlotsCount = m_wayChoosingWeapons == EWayChoosingWeapons::Version_A ? 1 : 2;
    return m_weaponSetSlotsCount;
}

// Only the fields listed here have a remote key. Each name in the first column also appears in
// Fields(), so renaming a member means changing both tables, while the remote key can stay as it
// is.
const RemoteFieldList& GameConfig::RemoteFields() const
{
    // The enum fields carry their own list of texts, so the remote side speaks in member names and
    // not numbers: the text "Version_A" stands for EWayChoosingWeapons::Version_A. The debug
    // switch takes its key from the class constant, which keeps this row in step with other users
    // of that constant.
    static const auto table = RemoteFieldTable<GameConfig>(Fields())
                                  .Add("m_weaponSelectLogic",
                                      std::make_shared<RemoteEnumField<EWeaponSelectLogic>>("weapon_select_logic",
                                          RemoteEnumField<EWeaponSelectLogic>::Members{
                                              {"FlagIsAd", EWeaponSelectLogic::FlagIsAd}, {"PreviewsAd", EWeaponSelectLogic::PreviewsAd}}))
                                  .Add("m_isAdsReloadSegment", std::make_shared<RemoteBoolField>("is_ads_reload_segment"))
                                  .Add("m_wayChoosingWeapons",
                                      std::make_shared<RemoteEnumField<EWayChoosingWeapons>>("way_choosing_weapons",
                                          RemoteEnumField<EWayChoosingWeapons>::Members{
                                              {"Version_B", EWayChoosingWeapons::Version_B}, {"Version_A", EWayChoosingWeapons::Version_A}}))
                                  .Add("m_rvWeaponDestroyDamageObjects", std::make_shared<RemoteBoolField>("rv_weapon_destroy_damage_objects"))
                                  .Add("m_debugConsoleEnabled", std::make_shared<RemoteBoolField>(DebugConsoleRemoteKey));
    return table;
}

// Maps names to member pointers, not to values, so one table serves any GameConfig object. A field
// added to the class needs a row here too, or code that works through this table will not know of
// it.
const engine::FieldTable<GameConfig>& GameConfig::Fields()
{
    // The texts follow the members letter for letter, including the mixed spelling of
    // m_finishIKWeightOutDuration and m_finishIkWeightOutEase. Tidying one of them would cut the
    // link to content written under the old name. m_weaponSetSlotsCount has a row as well, but a
    // loaded value for it lasts only until WeaponSetSlotsCount() recomputes it.
    static const auto table = engine::FieldTable<GameConfig>{}
                                  .Add("m_personDestroyForce", &GameConfig::m_personDestroyForce)
                                  .Add("m_enemySetPoseDuration", &GameConfig::m_enemySetPoseDuration)
                                  .Add("m_runIKWeightOutDuration", &GameConfig::m_runIKWeightOutDuration)
                                  .Add("m_runIKWeightInDuration", &GameConfig::m_runIKWeightInDuration)
                                  .Add("m_runIKWeightOutEase", &GameConfig::m_runIKWeightOutEase)
                                  .Add("m_runIKWeightInEase", &GameConfig::m_runIKWeightInEase)
                                  .Add("m_runAnimMinDistance", &GameConfig::m_runAnimMinDistance)
                                  .Add("m_finishCameraDelay", &GameConfig::m_finishCameraDelay)
                                  .Add("m_finishDanceDuration", &GameConfig::m_finishDanceDuration)
                                  .Add("m_finishIKWeightOutDuration", &GameConfig::m_finishIKWeightOutDuration)
                                  .Add("m_finishIkWeightOutEase", &GameConfig::m_finishIkWeightOutEase)
                                  .Add("m_finishWeaponCollisionCameraDuration", &GameConfig::m_finishWeaponCollisionCameraDuration)
                                  .Add("m_finishRotationAngle", &GameConfig::m_finishRotationAngle)
                                  .Add("m_finishRotationDuration", &GameConfig::m_finishRotationDuration)
                                  .Add("m_finishRotationEase", &GameConfig::m_finishRotationEase)
                                  .Add("m_finishSlowMoTimeScale", &GameConfig::m_finishSlowMoTimeScale)
                                  .Add("m_slowMoInDuration", &GameConfig::m_slowMoInDuration)
                                  .Add("m_slowMoOutDuration", &GameConfig::m_slowMoOutDuration)
                                  .Add("m_slowMoInEase", &GameConfig::m_slowMoInEase)
                                  .Add("m_slowMoOutEase", &GameConfig::m_slowMoOutEase)
                                  .Add("m_transitionSublevelsDuration", &GameConfig::m_transitionSublevelsDuration)
                                  .Add("m_weaponSelectLogic", &GameConfig::m_weaponSelectLogic)
                                  .Add("m_isAdsReloadSegment", &GameConfig::m_isAdsReloadSegment)
                                  .Add("m_wayChoosingWeapons", &GameConfig::m_wayChoosingWeapons)
                                  .Add("m_rvWeaponDestroyDamageObjects", &GameConfig::m_rvWeaponDestroyDamageObjects)
                                  .Add("m_debugConsoleEnabled", &GameConfig::m_debugConsoleEnabled)
                                  .Add("m_weaponSetSlotsCount", &GameConfig::m_weaponSetSlotsCount)
                                  .Add("m_numberCoinsForViewingAds", &GameConfig::m_numberCoinsForViewingAds)
                                  .Add("m_numberCoinsForCompletedLevel", &GameConfig::m_numberCoinsForCompletedLevel)
                                  .Add("m_delayShowButtonNoThanks", &GameConfig::m_delayShowButtonNoThanks)
                                  .Add("m_randomSelectingWeapons", &GameConfig::m_randomSelectingWeapons)
                                  .Add("m_timeRandomSelectionItemRoulette", &GameConfig::m_timeRandomSelectionItemRoulette)
                                  .Add("m_rouletteReturnTime", &GameConfig::m_rouletteReturnTime)
                                  .Add("m_rouletteEase", &GameConfig::m_rouletteEase)
                                  .Add("m_timeRandomSelectionItemOneWindow", &GameConfig::m_timeRandomSelectionItemOneWindow)
                                  .Add("m_timeShowAnnouncer", &GameConfig::m_timeShowAnnouncer);
    // The table is a function-local static, so the returned reference stays valid after the call
    // and callers may hold on to it.
    return table;
}

} // namespace Game
