#pragma once

#include "game/fighters/items/WeaponSet.h"
#include "game/fighters/posing/DummyPositionConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Game {

class Enemy;
class IKController;

// A bot's stored pose and weapon set, put on its rig once its skin is ready.
class DummyPositionStorage : public engine::Behaviour {
public:
    struct DummyPositionStorageItem {
        engine::Ref<Game::Enemy> Enemy;
        std::optional<Game::WeaponSet> WeaponSet;
        Game::DummyPositionConfig DummyPositionConfig;
        std::vector<glm::vec3> AvatarIKRotationEulerOffsets;
        engine::Ref<Game::IKController> IKController;
    };

    const std::optional<Game::WeaponSet>& WeaponSet() const { return m_weaponSet; }
    const Game::DummyPositionConfig& DummyPositionConfig() const { return m_dummyPositionConfig; }
    void SetDummyPositionStorageItem(const DummyPositionStorageItem& item);
    // Every handle of the rig that the pose names takes its stored local position.
    void SetDummyToSaveLocalPositions();

    static const engine::FieldTable<DummyPositionStorage>& Fields();

private:
    Game::DummyPositionConfig m_dummyPositionConfig;
    std::optional<Game::WeaponSet> m_weaponSet;
    engine::Ref<Game::IKController> m_ikController;
};

} // namespace Game
