/*
 * Declares a config asset whose private fields start from in-class defaults and are read through
 * plain getters. Fields() lists them for serialization, and RemoteFields() names the subset that a
 * remote value may replace. The weapon slot count is the exception to the read-only pattern: it
 * has a setter, and its getter recalculates it from the weapon-choice variant. Some getters are
 * spelled differently from their fields, and the serialized names follow the fields.
 */
#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"

#include <glm/vec2.hpp>

namespace Game {

// The game's tuning of the fight and its screens. The AB-test fields and the debug switch can
// be overridden remotely; the rest is authored.
class GameConfig : public Orvex::Core::RemoteConfigs::RemoteConfig,
                   public Orvex::Core::Configs::ConfigAssetOf<GameConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    // RemoteFields() repeats these member names as texts, so a new member also needs an entry
    // there before a remote value can select it.
    enum class EWeaponSelectLogic { FlagIsAd = 0, PreviewsAd = 1 };
    // Version_B is 0 and Version_A is 1, the reverse of the letters, so compare by name and do not
    // rely on the numeric order.
    enum class EWayChoosingWeapons { Version_B = 0, Version_A = 1 };
    // Has no row in RemoteFields(), so unlike the two enums above it is not open to a remote
    // override.
    enum class ERandomSelectingWeapons { OneWindow = 0, Roulette = 1 };

    // Public so that code outside the class can refer to the debug switch by the same key that
    // RemoteFields() registers. A change here must be matched on the remote side.
    static constexpr const char* DebugConsoleRemoteKey = "debug_console_enabled";

    glm::vec2 PersonDestroyForce() const { return m_personDestroyForce; }
    float EnemySetPoseDuration() const { return m_enemySetPoseDuration; }
    float RunIKWeightOutDuration() const { return m_runIKWeightOutDuration; }
    float RunIKWeightInDuration() const { return m_runIKWeightInDuration; }
    // Spelled with "Ik" while the field, and so the serialized name, has "IK".
    engine::Ease RunIkWeightOutEase() const { return m_runIKWeightOutEase; }
    engine::Ease RunIkWeightInEase() const { return m_runIKWeightInEase; }
    float RunAnimMinDistance() const { return m_runAnimMinDistance; }
    float FinishCameraDelay() const { return m_finishCameraDelay; }
    float FinishDanceDuration() const { return m_finishDanceDuration; }
    float FinishIKWeightOutDuration() const { return m_finishIKWeightOutDuration; }
    engine::Ease FinishIkWeightOutEase() const { return m_finishIkWeightOutEase; }
    float FinishWeaponCollisionCameraDuration() const { return m_finishWeaponCollisionCameraDuration; }
    float FinishRotationAngle() const { return m_finishRotationAngle; }
    float FinishRotationDuration() const { return m_finishRotationDuration; }
    engine::Ease FinishRotationEase() const { return m_finishRotationEase; }
    float FinishSlowMoTimeScale() const { return m_finishSlowMoTimeScale; }
    float SlowMoInDuration() const { return m_slowMoInDuration; }
    float SlowMoOutDuration() const { return m_slowMoOutDuration; }
    engine::Ease SlowMoInEase() const { return m_slowMoInEase; }
    engine::Ease SlowMoOutEase() const { return m_slowMoOutEase; }
    float TransitionSublevelsDuration() const { return m_transitionSublevelsDuration; }
    EWeaponSelectLogic WeaponSelectLogic() const { return m_weaponSelectLogic; }
    bool IsAdsReloadSegment() const { return m_isAdsReloadSegment; }
    EWayChoosingWeapons WayChoosingWeapons() const { return m_wayChoosingWeapons; }
    bool RvWeaponDestroyDamageObjects() const { return m_rvWeaponDestroyDamageObjects; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    // Follows the weapon-choice variant: 1 slot for Version_A, else 2. The result is kept, so a
    // value set in between lasts only until the next read.
    int WeaponSetSlotsCount();
    // The value is stored unchecked, and the getter does not return it: with Version_B, setting 5
    // and then calling WeaponSetSlotsCount() gives 2.
    void SetWeaponSetSlotsCount(int value) { m_weaponSetSlotsCount = value; }
    int NumberCoinsForViewingAds() const { return m_numberCoinsForViewingAds; }
    int NumberCoinsForCompletedLevel() const { return m_numberCoinsForCompletedLevel; }
    float DelayShowButtonNoThanks() const { return m_delayShowButtonNoThanks; }
    ERandomSelectingWeapons RandomSelectingWeapons() const { return m_randomSelectingWeapons; }
    float TimeRandomSelectionItemRoulette() const { return m_timeRandomSelectionItemRoulette; }
    float RouletteReturnTime() const { return m_rouletteReturnTime; }
    engine::Ease RouletteEase() const { return m_rouletteEase; }
    // The word order differs from the field's; content uses the field's name,
    // m_timeRandomSelectionItemOneWindow.
    float TimeSelectionRandomItemOneWindow() const { return m_timeRandomSelectionItemOneWindow; }
    float TimeShowAnnouncer() const { return m_timeShowAnnouncer; }

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
    static const engine::FieldTable<GameConfig>& Fields();

private:
    glm::vec2 m_personDestroyForce{1.0f, 2.0f};
    float m_enemySetPoseDuration = 2.0f;
    float m_runIKWeightOutDuration = 0.1f;
    float m_runIKWeightInDuration = 0.4f;
    engine::Ease m_runIKWeightOutEase = engine::Ease::Linear;
    engine::Ease m_runIKWeightInEase = engine::Ease::Linear;
    float m_runAnimMinDistance = 4.0f;
    float m_finishCameraDelay = 1.0f;
    float m_finishDanceDuration = 3.0f;
    float m_finishIKWeightOutDuration = 0.2f;
    engine::Ease m_finishIkWeightOutEase = engine::Ease::Linear;
    float m_finishWeaponCollisionCameraDuration = 0.4f;
    float m_finishRotationAngle = 90.0f;
    float m_finishRotationDuration = 0.5f;
    engine::Ease m_finishRotationEase = engine::Ease::Linear;
    // A time scale, where 1 is normal speed: at 0.3, one real second advances scaled time by 0.3
    // seconds.
    float m_finishSlowMoTimeScale = 0.3f;
    float m_slowMoInDuration = 0.5f;
    float m_slowMoOutDuration = 0.5f;
    engine::Ease m_slowMoInEase = engine::Ease::Linear;
    engine::Ease m_slowMoOutEase = engine::Ease::Linear;
    float m_transitionSublevelsDuration = 2.0f;
    // This field and the four after it are the ones RemoteFields() lists. Their defaults are what
    // the game runs with as long as neither content nor a remote value replaces them.
    EWeaponSelectLogic m_weaponSelectLogic = EWeaponSelectLogic::FlagIsAd;
    bool m_isAdsReloadSegment = false;
    EWayChoosingWeapons m_wayChoosingWeapons = EWayChoosingWeapons::Version_B;
    bool m_rvWeaponDestroyDamageObjects = true;
    bool m_debugConsoleEnabled = false;
    // Matches the default variant above, for which the getter also yields 2. If that default is
    // changed, the first read corrects this number.
    int m_weaponSetSlotsCount = 2;
    int m_numberCoinsForViewingAds = 500;
    int m_numberCoinsForCompletedLevel = 100;
    float m_delayShowButtonNoThanks = 2.5f;
    ERandomSelectingWeapons m_randomSelectingWeapons = ERandomSelectingWeapons::OneWindow;
    float m_timeRandomSelectionItemRoulette = 1.5f;
    float m_rouletteReturnTime = 0.7f;
    // The one ease in this class that does not default to Linear: OutSine starts fast and slows
    // towards the end.
    engine::Ease m_rouletteEase = engine::Ease::OutSine;
    float m_timeRandomSelectionItemOneWindow = 0.15f;
    float m_timeShowAnnouncer = 2.0f;
};

} // namespace Game
