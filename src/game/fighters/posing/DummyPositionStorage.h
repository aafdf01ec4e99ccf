#pragma once

#include "game/fighters/items/WeaponSet.h"
#include "game/fighters/posing/DummyPositionConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Game {

class DummyController;
class Enemy;
class IKController;

// A bot's stored pose and weapon set, put on its rig once its skin is ready.
class DummyPositionStorage : public engine::Behaviour {
public:
    struct DummyPositionStorageItem {
        engine::Ref<Game::IKController> IKController;
        engine::Ref<Game::Enemy> Enemy;
        std::optional<Game::WeaponSet> WeaponSet;
        Game::DummyPositionConfig DummyPositionConfig;
        std::vector<glm::vec3> AvatarIKRotationEulerOffsets;
    };

    const std::optional<Game::WeaponSet>& WeaponSet() const { return m_weaponSet; }
    const Game::DummyPositionConfig& DummyPositionConfig() const { return m_dummyPositionConfig; }
    // Also hands the bot's goal handles their rotation offsets, in hierarchy order.
    void SetDummyPositionStorageItem(const DummyPositionStorageItem& item);
    // Puts every handle of the rig where the pose has it, when the pose has one item per handle.
    void SetDummyToSaveLocalPositions();
    const DummyPositionConfig::DummyControllerPositionItem* GetDummyControllerPosition(const DummyController& dummyController) const;

    static const engine::FieldTable<DummyPositionStorage>& Fields();

private:
    engine::Ref<Game::IKController> m_ikController;
    engine::Ref<Game::Enemy> m_enemy;
    std::optional<Game::WeaponSet> m_weaponSet;
    Game::DummyPositionConfig m_dummyPositionConfig;
    glm::vec3 m_dummyPositionOffset{0.0f};
};

} // namespace Game
