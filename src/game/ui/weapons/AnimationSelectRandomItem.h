#pragma once

#include "game/ui/weapons/ImageSprites.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serialization/FieldTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Game {
class WeaponSetShopItemConfig;
}

namespace Game::UI {

class WeaponSelectButton;

// The short show that presents a random weapon offer: a roulette strip that spins down to the
// drawn set, or one window flickering through pictures ever more slowly. It removes itself when done.
class AnimationSelectRandomItem : public engine::Behaviour {
public:
    // How far below its final place the strip runs before it settles back.
    static constexpr float RouletteOvershoot = 150.0f;

    static const engine::FieldTable<AnimationSelectRandomItem>& Fields();

    // The show starts on the object's first frame.
    void SetupUseRandom(WeaponSelectButton& weaponSelectButton, const Game::WeaponSetShopItemConfig& weaponSetShopItemConfig);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartRoulette(float spinTime, float returnTime, engine::Ease ease);
    engine::Routine WindowRoutine();
    // Each picture once before any repeats; an invalid reference when there are none.
    engine::AssetReference DrawSprite();
    void DestroySelf();

    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_panelShowWeaponSprites;
    engine::Ref<engine::Image> m_iconRandom;
    engine::Ref<engine::Image> m_lockPanel;
    std::vector<engine::AssetReference> m_weaponSprites;
    std::vector<engine::Ref<engine::Image>> m_randomImageWeapons;
    engine::Ref<engine::Image> m_currentImageWeapons;
    engine::Ref<engine::Transform> m_rouletteContent;
    float m_endYPosition = 0.0f;

    std::vector<engine::AssetReference> m_allWeaponSprites;
    float m_timer = 0.0f;
    float m_step = 0.0f;
    float m_endTimeAnimation = 0.0f;
    engine::Sequence m_animationRoulette;
    engine::Ref<WeaponSelectButton> m_weaponSelectButton;
    const Game::WeaponSetShopItemConfig* m_weaponSetShopItemConfig = nullptr;
    ImageSprites m_sprites;
};

} // namespace Game::UI
