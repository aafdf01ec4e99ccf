#pragma once

#include "framework/configs/IConfigAsset.h"

#include "engine/serialization/FieldTable.h"

namespace Game {

// The bonus level's tuning: how the pose comes and goes at a wall, when a handle snaps into its
// hole, the finish at the chest, and the reward panel's coins and skin model.
class BonusLevelConfig : public Orvex::Core::Configs::ConfigAssetOf<BonusLevelConfig> {
public:
    float DummySetPoseDuration() const { return m_dummySetPoseDuration; }
    float DummyOutPoseDuration() const { return m_dummyOutPoseDuration; }
    float DummyMagnetDuration() const { return m_dummyMagnetDuration; }
    float DistanceToCorrectPose() const { return m_distanceToCorrectPose; }
    float SqrDistanceToFinalAnimation() const { return m_sqrDistanceToFinalAnimation; }
    float DelayToPlayChestAnimation() const { return m_delayToPlayChestAnimation; }
    float PlayerBackOffset() const { return m_playerBackOffset; }
    float PlayerBackDuration() const { return m_playerBackDuration; }
    int AdsMoneyCount() const { return m_adsMoneyCount; }
    int DefaultMoneyCount() const { return m_defaultMoneyCount; }
    float ScaleFactorOnViewModel() const { return m_scaleFactorOnViewModel; }
    float ViewModelHeightOffset() const { return m_viewModelHeightOffset; }

    static const engine::FieldTable<BonusLevelConfig>& Fields();

private:
    float m_dummySetPoseDuration = 0.5f;
    float m_dummyOutPoseDuration = 0.5f;
    float m_dummyMagnetDuration = 0.1f;
    float m_distanceToCorrectPose = 1.0f;
    float m_sqrDistanceToFinalAnimation = 1.0f;
    float m_delayToPlayChestAnimation = 1.0f;
    float m_playerBackOffset = 1.0f;
    float m_playerBackDuration = 1.0f;
    int m_adsMoneyCount = 500;
    int m_defaultMoneyCount = 100;
    float m_scaleFactorOnViewModel = 1.5f;
    float m_viewModelHeightOffset = -100.0f;
};

} // namespace Game
