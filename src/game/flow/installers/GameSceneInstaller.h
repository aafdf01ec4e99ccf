#pragma once

#include "engine/core/Object.h"
#include "engine/context/MonoInstaller.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::GameCore {
class LevelLoader;
}

namespace Game {

// The installer of the scene that holds the game: it offers the scene's level loader to the
// scene's container, where the loop states and the level controllers take it. The scene's
// managers (cameras, light, pose handles) are offered to the parent container in the same way, as
// the fight brings them: a field set in the scene and one BindSceneInstance line each.
class GameSceneInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<GameSceneInstaller>& Fields();

private:
    // Binds the scene's instance, one for every consumer; a scene without it is logged.
    template <class T>
    void BindSceneInstance(engine::DiContainer& container, const engine::Ref<T>& instance);

    engine::Ref<Orvex::GameCore::LevelLoader> m_levelLoader;
};

} // namespace Game
