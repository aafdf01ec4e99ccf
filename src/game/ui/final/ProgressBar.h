#pragma once

#include "game/ui/weapons/ImageSprites.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class Image;
class Transform;
}

namespace Game {
class FinalTargetsConfig;
}

namespace Game::UI {

// The result screens' row of segments, one per part of the current final target: destroyed
// parts, the ones the last throw broke, and the part a missed throw failed to break.
class ProgressBar : public engine::Behaviour {
public:
    static constexpr float PopStep = 0.25f;
    static constexpr float PopScale = 1.2f;
    static constexpr float PopUpDuration = 0.3f;
    static constexpr float PopDownDuration = 0.2f;
    static constexpr float FadeDuration = 0.5f;
    static constexpr float FinishedFadeDelay = 2.0f;
    static constexpr float FinishedDestroyDelay = 3.0f;

    // currentValueProgress: the parts still standing; nothing happens outside 0..segments.
    void SetProgress(int currentValueProgress, bool isWin, const FinalTargetsConfig& finalTargetsConfig);
    // Every segment back to the standing-part picture.
    void Clear();
    // Segments and chest fade to `alpha` over FadeDuration, after `duration` seconds.
    void AnimationShowProgressBar(float alpha, float duration);

    static const engine::FieldTable<ProgressBar>& Fields();

private:
    void Pop(int index, float delay, const engine::AssetReference& sprite);
    engine::Routine Animation(engine::Ref<engine::Transform> segment, int index, float delay, engine::AssetReference sprite);
    engine::Routine DestroyAfter(float seconds);

    std::vector<engine::Ref<engine::Image>> m_barParts;
    engine::Ref<engine::Image> m_ches;
    engine::AssetReference m_full;
    engine::AssetReference m_empty;
    engine::AssetReference m_fall;
    engine::AssetReference m_current;
    ImageSprites m_sprites;
};

} // namespace Game::UI
