/*
 * Plays a one-off random-offer show on the object it sits on, then destroys that object.
 * SetupUseRandom hands over the button and the set before the first frame; Start reads them,
 * decides which pictures are visible and takes one of two paths. The roulette path fills a strip
 * with drawn pictures and tweens it, while the window path is a routine that swaps one picture at
 * growing intervals. Both take pictures from the pool behind DrawSprite and end in DestroySelf.
 */
#include "game/ui/weapons/AnimationSelectRandomItem.h"

#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/flow/config/GameConfig.h"
#include "game/ui/weapons/WeaponSelectButton.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>

namespace Game::UI {

const engine::FieldTable<AnimationSelectRandomItem>& AnimationSelectRandomItem::Fields()
{
    static const auto table = engine::FieldTable<AnimationSelectRandomItem>{}
                                  .Add("m_background", &AnimationSelectRandomItem::m_background)
                                  .Add("m_panelShowWeaponSprites", &AnimationSelectRandomItem::m_panelShowWeaponSprites)
                                  .Add("m_iconRandom", &AnimationSelectRandomItem::m_iconRandom)
                                  .Add("m_lockPanel", &AnimationSelectRandomItem::m_lockPanel)
                                  .Add("m_weaponSprites", &AnimationSelectRandomItem::m_weaponSprites)
                                  .Add("m_randomImageWeapons", &AnimationSelectRandomItem::m_randomImageWeapons)
                                  .Add("m_currentImageWeapons", &AnimationSelectRandomItem::m_currentImageWeapons)
                                  .Add("m_rouletteContent", &AnimationSelectRandomItem::m_rouletteContent)
                                  .Add("m_endYPosition", &AnimationSelectRandomItem::m_endYPosition);
    return table;
}

// The config is kept as a bare pointer, so it must live until Start has run. Without this call
// Start finds no button and removes the object.
void AnimationSelectRandomItem::SetupUseRandom(WeaponSelectButton& weaponSelectButton, const Game::WeaponSetShopItemConfig& weaponSetShopItemConfig)
{
    m_weaponSelectButton = &weaponSelectButton;
    m_weaponSetShopItemConfig = &weaponSetShopItemConfig;
}

void AnimationSelectRandomItem::Start()
{
    WeaponSelectButton* button = m_weaponSelectButton.Get();
    const GameConfig* config = button ? button->Config() : nullptr;
    const bool useRandom = button && button->UseRandom();
    const auto style = config ? config->RandomSelectingWeapons() : GameConfig::ERandomSelectingWeapons::OneWindow;
    SetShown(m_panelShowWeaponSprites.Get(), useRandom && style == GameConfig::ERandomSelectingWeapons::OneWindow);
    SetShown(m_iconRandom.Get(), useRandom);
    SetShown(m_background.Get(), useRandom);
    SetShown(m_rouletteContent.Get(), useRandom && style == GameConfig::ERandomSelectingWeapons::Roulette);

    if (engine::Image* lock = m_lockPanel.Get()) lock->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    m_allWeaponSprites.insert(m_allWeaponSprites.end(), m_weaponSprites.begin(), m_weaponSprites.end());

    // The lock is read here, on the first frame, because WeaponsWidget sets it after the whole row
    // is set up, by when this object may already exist. In a row without a random offer the show
    // ends at once.
    if (!button || !button->IsLocked() || !config) {
        GetSceneObject().SetActive(false);
        DestroySelf();
        return;
    }
    if (style == GameConfig::ERandomSelectingWeapons::Roulette) {
        StartRoulette(config->TimeRandomSelectionItemRoulette(), config->RouletteReturnTime(), config->RouletteEase());
        return;
    }
    m_endTimeAnimation = config->TimeSelectionRandomItemOneWindow();
    // The max keeps an empty picture list from dividing by zero. An end time of 2 s with 4
    // pictures gives a step of 0.5 s.
    m_step = m_endTimeAnimation / static_cast<float>(std::max<std::size_t>(m_weaponSprites.size(), 1));
    StartRoutine(WindowRoutine());
}

void AnimationSelectRandomItem::StartRoulette(float spinTime, float returnTime, engine::Ease ease)
{
    for (const auto& image : m_randomImageWeapons) m_sprites.Show(image.Get(), DrawSprite());
    if (m_weaponSetShopItemConfig) m_sprites.Show(m_currentImageWeapons.Get(), m_weaponSetShopItemConfig->Icon);
    engine::Transform* strip = m_rouletteContent.Get();
    if (!strip) {
        DestroySelf();
        return;
    }
    const glm::vec3 start = strip->LocalPosition();
    // The strip moves in y alone. With an end position of -900 it first runs to -1050, then comes
    // back up to -900.
    const glm::vec3 low{start.x, m_endYPosition - RouletteOvershoot, start.z};
    const glm::vec3 end{start.x, m_endYPosition, start.z};
    m_animationRoulette = engine::Tweens::NewSequence();
    m_animationRoulette.Append(engine::TransformTweens::LocalMove(*strip, low, spinTime).SetEase(ease))
        .Append(engine::TransformTweens::LocalMove(*strip, end, returnTime).SetEase(ease))
        .AppendCallback([this] { DestroySelf(); });
}

engine::Routine AnimationSelectRandomItem::WindowRoutine()
{
    co_await engine::Until{[this] { return m_weaponSelectButton.Get() != nullptr; }};
    do {
        // The wait grows by one step a round: with a step of 0.5 s and an end time of 2 s the
        // waits are 0, 0.5, 1 and 1.5 s, 3 s together. The end time thus bounds a single wait, not
        // the whole show.
        co_await engine::Seconds{m_timer};
        // Looked up again after the wait, since the button may have gone in the meantime.
        const WeaponSelectButton* button = m_weaponSelectButton.Get();
        if (button && button->UseRandom() && m_panelShowWeaponSprites.Get()) m_sprites.Show(m_panelShowWeaponSprites.Get(), DrawSprite());
        m_timer += m_step;
    } while (m_timer < m_endTimeAnimation);
    DestroySelf();
}

engine::AssetReference AnimationSelectRandomItem::DrawSprite()
{
    // An emptied pool is refilled from the full list, so the last picture of one round can also
    // open the next.
    if (m_allWeaponSprites.empty()) m_allWeaponSprites = m_weaponSprites;
    if (m_allWeaponSprites.empty()) return {};
    const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(m_allWeaponSprites.size()));
    engine::AssetReference drawn = m_allWeaponSprites[index];
    m_allWeaponSprites.erase(m_allWeaponSprites.begin() + index);
    return drawn;
}

void AnimationSelectRandomItem::DestroySelf()
{
    engine::Destroy(&GetSceneObject());
}

void AnimationSelectRandomItem::OnDestroy()
{
    // The sequence's closing callback holds a bare this, so it must not outlive the object.
    m_animationRoulette.Kill();
}

} // namespace Game::UI
