#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Color.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Game {

// The final stage's tuning: the throw-power bands, the slow motion of a hit, the timings, the
// reward of a destroyed target, the rotation of targets and the announcer texts.
class FinalTargetsConfig
    : public Orvex::Core::RemoteConfigs::RemoteConfig,
      public Orvex::Core::Configs::ConfigAssetOf<FinalTargetsConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    // Indexes the announcer list.
    enum class AnnouncerName : std::int32_t { DoubleDamage = 0, Completed = 1 };

    // One band of the power gauge: the ratios up to MaxPowerRatio, and what such a throw does.
    struct ThrowPowerItem {
        float MaxPowerRatio = 0.0f;
        int DestroyPartsCount = 0;
        engine::Color BarSectorColor = engine::Color::White();
        float FlyDuration = 1.0f;
        float FlyMaxOffsetY = 1.0f;
        engine::AnimationCurve FlyOffsetCurve;
        engine::AssetReference FlyFX;
        std::string AnnouncerKey;
        engine::Color AnnouncerColor = engine::Color::White();
        // Not authored: the previous band's maximum, set when the sorted list is built.
        float MinPowerRatio = 0.0f;

        // "[ThrowPowerItem PowerRatio=[min, max] DestroyPartsCount=n BarSectorColor=<color=#RRGGBBAA>...</color>]"
        std::string ToString() const;
        static const engine::FieldTable<ThrowPowerItem>& Fields();
    };

    struct Announcer {
        std::string AnnouncerKey;
        engine::Color AnnouncerColor = engine::Color::White();
        static const engine::FieldTable<Announcer>& Fields();
    };

    // How a target template is posed when shown inside the UI.
    struct SettingUITargetReference {
        glm::vec3 Posiiton{0.0f};
        glm::vec3 Rotation{0.0f};
        float ScaleFactor = 1.0f;
        static const engine::FieldTable<SettingUITargetReference>& Fields();
    };

    int MinLevel() const { return m_minLevel; }
    float HideAimBarDelay() const { return m_hideAimBarDelay; }
    float DestroySlowMo() const { return m_destroySlowMo; }
    float DestroySlowMoSmoothDurationIn() const { return m_destroySlowMoSmoothDurationIn; }
    float DestroySlowMoSmoothDurationOut() const { return m_destroySlowMoSmoothDurationOut; }
    float DestroySlowMoDuration() const { return m_destroySlowMoDuration; }
    const engine::AnimationCurve& DestroySlowMoEaseCurve() const { return m_destroySlowMoEaseCurve; }
    float FinalFinishDelay() const { return m_finalFinishDelay; }
    int SoftMoneyMultiplier() const { return m_softMoneyMultiplier; }
    const std::vector<engine::AssetReference>& TargetsAssetReferences() const { return m_targetsAssetReferences; }
    const SettingUITargetReference& UITargetReference() const { return m_settingUITargetReference; }
    float DurationHighLighting() const { return m_durationHighLighting; }
    engine::Ease EaseHighLighting() const { return m_easeHighLighting; }

    // Sorted by maximum ratio, each band starting where the previous one ends; built on first use.
    const std::vector<ThrowPowerItem>& SortedThrowPowerItems();
    const std::vector<Announcer>& AnnouncerProgresses();
    // The band of a ratio (limited to 0..1; a border belongs to the lower band); none, logged,
    // when no band holds it.
    const ThrowPowerItem* GetThrowPowerItem(float powerRatio);
    // None past the authored list.
    const Announcer* GetAnnouncer(AnnouncerName announcerName);

    // How many parts the last throw broke; 0 for a miss.
    int DestroyableFinalTargetParts = 0;

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
    static const engine::FieldTable<FinalTargetsConfig>& Fields();

private:
    int m_minLevel = 1;
    float m_hideAimBarDelay = 1.5f;
    std::vector<ThrowPowerItem> m_throwPowerItems;
    float m_destroySlowMo = 0.25f;
    float m_destroySlowMoSmoothDurationIn = 1.0f;
    float m_destroySlowMoSmoothDurationOut = 1.0f;
    float m_destroySlowMoDuration = 1.0f;
    engine::AnimationCurve m_destroySlowMoEaseCurve = engine::AnimationCurve::Linear();
    float m_finalFinishDelay = 2.0f;
    int m_softMoneyMultiplier = 2;
    std::vector<engine::AssetReference> m_targetsAssetReferences;
    SettingUITargetReference m_settingUITargetReference;
    float m_durationHighLighting = 2.0f;
    engine::Ease m_easeHighLighting = engine::Ease::Linear;
    std::vector<Announcer> m_announcerProgress;
    std::vector<ThrowPowerItem> m_sortedThrowPowerItems;
    std::vector<Announcer> m_announcerProgresses;
};

} // namespace Game
