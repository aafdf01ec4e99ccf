/*
 * Draws one level of the zone strip: a background, an optional flag, a label and, for the current
 * stage, a looping move of the background. Setup and SetupDots differ only in the text they pass;
 * both end in SetupBackground, which finds the level's id, works out the stage and lets it choose
 * the flag, the background and the label. The two configs come from Inject, and a cell without
 * them is still drawn, only with no gradient or without the level's own flag.
 */
#include "game/ui/zones/ZonesWidgetLevelCell.h"

#include "game/flow/core/GameCoreConfig.h"
#include "game/ui/zones/MaskableGraphicExt.h"
#include "game/ui/zones/ZonesConfig.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/tween/TransformTweens.h"

#include <utility>

namespace Game::UI {

const engine::FieldTable<ZonesWidgetLevelCell>& ZonesWidgetLevelCell::Fields()
{
    static const auto table = engine::FieldTable<ZonesWidgetLevelCell>{LevelProgressCell::Fields()}
                                  .Add("m_flag", &ZonesWidgetLevelCell::m_flag)
                                  .Add("m_currentFlag", &ZonesWidgetLevelCell::m_currentFlag)
                                  .Add("m_scaleAnimationCurve", &ZonesWidgetLevelCell::m_scaleAnimationCurve)
                                  .Add("m_endValue", &ZonesWidgetLevelCell::m_endValue)
                                  .Add("m_duration", &ZonesWidgetLevelCell::m_duration)
                                  .Add("m_prevFlags", &ZonesWidgetLevelCell::m_prevFlags)
                                  .Add("m_currentFlags", &ZonesWidgetLevelCell::m_currentFlags)
                                  .Add("m_nextFlags", &ZonesWidgetLevelCell::m_nextFlags);
    return table;
}

void ZonesWidgetLevelCell::Inject(engine::Injector& injector)
{
    injector.Get(m_zonesConfig);
    injector.Get(m_gameCoreConfig);
}

void ZonesWidgetLevelCell::OnDestroy()
{
    // Ends the repeating tween together with the cell, so that it does not go on driving the
    // background's transform.
    m_animationBounce.Kill();
}

void ZonesWidgetLevelCell::Setup(int number, int levelIndex)
{
    SetupBackground(number, levelIndex, std::to_string(number));
}

void ZonesWidgetLevelCell::SetupDots(int number, int levelIndex)
{
    SetupBackground(number, levelIndex, HiddenNumbersText);
}

void ZonesWidgetLevelCell::SetupBackground(int number, int levelIndex, std::string text)
{
    Orvex::GameCore::LevelsConfig* levels = m_gameCoreConfig ? m_gameCoreConfig->GetLevelsConfig() : nullptr;
    // Numbers count from 1 and level configs from 0, so the cell numbered 8 reads the config at 7.
    const Orvex::GameCore::LevelsConfig::LevelConfig* level = levels ? levels->PeekLevelConfig(number - 1) : nullptr;
    const std::string levelId = level ? level->LevelId : std::string();
    // Both flags go off first because SetupFlag only ever switches one on; a cell set up again
    // would otherwise keep the flag of its former level.
    SetShown(m_flag.Get(), false);
    SetShown(m_currentFlag.Get(), false);

    const Stage stage = StageOf(number, levelIndex);
    SetupFlag(stage, levelId);
    engine::Image* background = SwitchBackground(stage);
    // The zone is found by the player's level and not by the cell's number, so the cells of one
    // strip share a gradient. A cell of the next stage keeps the background's own look.
    if (background && stage != Stage::Next && m_zonesConfig) MaskableGraphicExt::SetupBgGradient(*background, levelIndex, *m_zonesConfig);
    if (background && stage == Stage::Current) StartBounce(*background);
    ShowLabel(stage, std::move(text));
}

void ZonesWidgetLevelCell::SetupFlag(Flag kind, const std::string& levelId)
{
    const ZonesConfig::ZoneFlag* flag = m_zonesConfig ? m_zonesConfig->FindZoneFlag(levelId) : nullptr;
    engine::Image* image = (kind == Flag::Current ? m_currentFlag : m_flag).Get();
    const auto& sprites = FlagsOf(kind);
    // A level without a flag gets an index one past the end, so the single range check below
    // covers it as well as a sprite list that is too short: Skull is 4 and needs at least five
    // entries.
    const auto index = flag ? static_cast<std::size_t>(flag->SpriteFlag) : sprites.size();
    if (!image || index >= sprites.size()) return;
    m_sprites.Show(image, sprites[index]);
    SetShown(image, true);
}

const std::vector<engine::AssetReference>& ZonesWidgetLevelCell::FlagsOf(Flag kind) const
{
    switch (kind) {
    case Flag::Prev: return m_prevFlags;
    case Flag::Current: return m_currentFlags;
    // Leaves the switch for the return below, which also gives every path an answer.
    case Flag::Next: break;
    }
    return m_nextFlags;
}

void ZonesWidgetLevelCell::StartBounce(engine::Image& background)
{
    engine::Transform& transform = background.GetTransform();
    // A bounce still running has moved the background: it starts again from where it rests.
    if (m_animationBounce.IsActive()) {
        m_animationBounce.Kill();
        transform.SetPosition(m_startPosition);
    }
    // Stored at each start, after any rewind, so that the next restart has the resting place and
    // not a point halfway through the move.
    m_startPosition = transform.Position();
    // The end value supplies x and y, and z is set to 0.
    m_animationBounce = engine::TransformTweens::LocalMove(transform, glm::vec3(m_endValue, 0.0f), m_duration)
                            .SetEase(m_scaleAnimationCurve)
                            .SetLoops(-1, engine::LoopType::Restart);
}

} // namespace Game::UI
