/*
 * Publishes objects placed in the game scene through dependency injection. The references are
 * filled from the scene by way of Fields, and InstallBindings then hands three managers to the
 * parent container and the level loader to the scene's own.
 */
#include "game/flow/installers/GameSceneInstaller.h"

#include "game/cameras/CamerasManager.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/IKController.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/lighting/DirectionLightManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace Game {

template <class T>
void GameSceneInstaller::BindSceneInstance(engine::DiContainer& container, const engine::Ref<T>& instance)
{
    // A missing reference is logged and skipped, so the remaining bindings are still made; the
    // error names the installer's run-time type and the type that was expected.
    if (T* bound = instance.Get()) container.Bind<T>().FromInstance(bound).AsCached();
    else engine::Log::Error("{}: the scene has no {} to bind", engine::FullTypeNameOf(*this), engine::FullTypeName(typeid(T)));
}

void GameSceneInstaller::InstallBindings()
{
    // Without a parent the scene's container stands in for it, and all four bindings end up
    // together.
    engine::DiContainer& parent = Container().Parent() ? *Container().Parent() : Container();
    BindSceneInstance(parent, m_camerasManager);
    BindSceneInstance(parent, m_directionLightManager);
    BindSceneInstance(parent, m_dummyManager);
    BindSceneInstance(Container(), m_levelLoader);
}

const engine::FieldTable<GameSceneInstaller>& GameSceneInstaller::Fields()
{
    static const auto table = engine::FieldTable<GameSceneInstaller>{}
                                  .Add("m_camerasManager", &GameSceneInstaller::m_camerasManager)
                                  .Add("m_directionLightManager", &GameSceneInstaller::m_directionLightManager)
                                  .Add("m_dummyManager", &GameSceneInstaller::m_dummyManager)
                                  .Add("m_levelLoader", &GameSceneInstaller::m_levelLoader);
    return table;
}

} // namespace Game
