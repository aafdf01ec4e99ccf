#pragma once

#include "engine/core/Object.h"
#include "engine/context/MonoInstaller.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::GameCore {
class LevelLoader;
}

namespace Game {

class CamerasManager;
class DirectionLightManager;
class DummyManager;

// The installer of the scene that holds the game: it offers the scene's level loader to the
// scene's container, where the loop states and the level controllers take it, and the scene's
// managers (cameras, light, pose handles) to the parent container, where the HUD and the
// player's fighter, made outside the scene, find them too.
class GameSceneInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<GameSceneInstaller>& Fields();

private:
    // Binds the scene's instance, one for every consumer; a scene without it is logged.
    template <class T>
    void BindSceneInstance(engine::DiContainer& container, const engine::Ref<T>& instance);

    engine::Ref<CamerasManager> m_camerasManager;
    engine::Ref<DirectionLightManager> m_directionLightManager;
    engine::Ref<DummyManager> m_dummyManager;
    engine::Ref<Orvex::GameCore::LevelLoader> m_levelLoader;
};

} // namespace Game
