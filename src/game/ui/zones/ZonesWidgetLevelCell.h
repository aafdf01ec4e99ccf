#pragma once

#include "game/ui/sublevels/LevelProgressCell.h"
#include "game/ui/weapons/ImageSprites.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Orvex::GameCore {
class GameCoreConfig;
}

namespace Game::UI {

class ZonesConfig;

// One level cell of the zone strip: finished and current levels in the zone's gradient, the
// current one bouncing, and the level's special label when the zone config gives it one.
class ZonesWidgetLevelCell : public LevelProgressCell {
public:
    // Which of the cell's label sprite lists a level uses.
    using Flag = Stage;

    static const engine::FieldTable<ZonesWidgetLevelCell>& Fields();

    void Inject(engine::Injector& injector) override;

    // Level `number` (1-based) against the current level index.
    void Setup(int number, int levelIndex);
    // A "..." cell standing for the hidden level `number`.
    void SetupDots(int number, int levelIndex);

protected:
    void OnDestroy() override;

private:
    void SetupBackground(int number, int levelIndex, std::string text);
    void SetupFlag(Flag kind, const std::string& levelId);
    void StartBounce(engine::Image& background);
    const std::vector<engine::AssetReference>& FlagsOf(Flag kind) const;

    engine::Ref<engine::Image> m_flag;
    engine::Ref<engine::Image> m_currentFlag;
    engine::AnimationCurve m_scaleAnimationCurve = engine::AnimationCurve::Linear();
    glm::vec2 m_endValue{0.0f};
    float m_duration = 1.0f;
    std::vector<engine::AssetReference> m_prevFlags;
    std::vector<engine::AssetReference> m_currentFlags;
    std::vector<engine::AssetReference> m_nextFlags;

    engine::Tween m_animationBounce;
    // Where the current background rests when it is not bouncing.
    glm::vec3 m_startPosition{0.0f};
    ImageSprites m_sprites;

    ZonesConfig* m_zonesConfig = nullptr;
    Orvex::GameCore::GameCoreConfig* m_gameCoreConfig = nullptr;
};

} // namespace Game::UI
