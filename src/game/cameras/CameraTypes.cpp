/*
 * Makes the camera code known to the engine by name: first a layer, then the managers, the camera
 * states with their base types, the live-camera state behaviour and the silhouette components.
 * Ordinary types go to the type registry, components to the component registry, and the graph's
 * state behaviour to a registry of its own. Content refers to these types by the literal names, so
 * a renamed class should keep its string.
 */
#include "game/cameras/CameraTypes.h"

#include "game/cameras/AddUICameraToStack.h"
#include "game/cameras/BaseCameraState.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/cameras/CamerasManager.h"
#include "game/cameras/LiveCameraState.h"
#include "game/cameras/TargetGroupCameraState.h"
#include "game/cameras/silhouettes/CameraSilhouetteFollower.h"
#include "game/cameras/silhouettes/DamagingObjectsSilhouetteBounds.h"
#include "game/cameras/silhouettes/SilhouetteCamerasManager.h"
#include "game/cameras/silhouettes/SilhouetteWidget.h"
#include "game/cameras/states/CatapultAimCameraState.h"
#include "game/cameras/states/EnemyPoseCameraState.h"
#include "game/cameras/states/FinalTargetCameraState.h"
#include "game/cameras/states/FinalLoseCameraState.h"
#include "game/cameras/states/MenuCameraState.h"
#include "game/cameras/states/FlyToFinalTargetCameraState.h"
#include "game/cameras/states/ResultCameraState.h"
#include "game/cameras/states/RunAnimationCameraState.h"
#include "game/cameras/states/RunPoseCameraState.h"
#include "game/cameras/states/UserPoseCameraState.h"
#include "game/cameras/states/WeaponCollisionCameraState.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game {

void RegisterCameraTypes()
{
    // Ties the CameraLayers constant to the one SilhouetteCamerasManager declares, before any
    // component is registered.
    engine::Layers::Define(CameraLayers::TrajectoryLine, SilhouetteCamerasManager::TrajectoryLayer);

    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();
    components.Register<CamerasManager, engine::Behaviour>("Game.CamerasManager", "Pinfray");
    components.Register<CameraStatesManager, engine::Behaviour>("Game.CameraStatesManager", "Pinfray");
    components.Register<AddUICameraToStack, engine::Behaviour>("Game.AddUICameraToStack", "Pinfray");

    // The two shared base types go to the type registry, not the component registry, and come
    // ahead of the states that name them as a base.
    types.Register<BaseCameraState, engine::Behaviour>("Game.BaseCameraState", "Pinfray");
    types.Register<TargetGroupCameraState, BaseCameraState>("Game.TargetGroupCameraState", "Pinfray");
    // The second template argument is the direct base, so the entries form a chain:
    // MenuCameraState names TargetGroupCameraState, which names BaseCameraState, which names
    // engine::Behaviour. A new state that frames a target group belongs under
    // TargetGroupCameraState, and others directly under BaseCameraState.
    components.Register<MenuCameraState, TargetGroupCameraState>("Game.MenuCameraState", "Pinfray");
    components.Register<UserPoseCameraState, BaseCameraState>("Game.UserPoseCameraState", "Pinfray");
    components.Register<EnemyPoseCameraState, BaseCameraState>("Game.EnemyPoseCameraState", "Pinfray");
    components.Register<RunAnimationCameraState, TargetGroupCameraState>("Game.RunAnimationCameraState", "Pinfray");
    components.Register<RunPoseCameraState, TargetGroupCameraState>("Game.RunPoseCameraState", "Pinfray");
    components.Register<WeaponCollisionCameraState, BaseCameraState>("Game.WeaponCollisionCameraState", "Pinfray");
    components.Register<ResultCameraState, TargetGroupCameraState>("Game.ResultCameraState", "Pinfray");
    components.Register<FinalLoseCameraState, BaseCameraState>("Game.FinalLoseCameraState", "Pinfray");
    components.Register<CatapultAimCameraState, BaseCameraState>("Game.CatapultAimCameraState", "Pinfray");
    components.Register<FlyToFinalTargetCameraState, BaseCameraState>("Game.FlyToFinalTargetCameraState", "Pinfray");
    components.Register<FinalTargetCameraState, BaseCameraState>("Game.FinalTargetCameraState", "Pinfray");
    // Looks the name up before registering, so an entry already held under it is left as it is.
    // The component and type registrations around it make no such check here.
    if (auto& states = engine::StateBehaviourRegistry::Instance(); !states.Find("Game.LiveCameraState"))
        states.Register<LiveCameraState>("Game.LiveCameraState");

    // A settings type nested in the follower: the plus sign in its name stands where C++ writes
    // the double colon. It is registered without a base type, and ahead of the component that
    // encloses it.
    types.Register<CameraSilhouetteFollower::CameraSilhouetteFollowerSettings>(
        "Game.CameraSilhouetteFollower+CameraSilhouetteFollowerSettings", "Pinfray");
    components.Register<CameraSilhouetteFollower, engine::Behaviour>("Game.CameraSilhouetteFollower", "Pinfray");
    components.Register<DamagingObjectsSilhouetteBounds, engine::Behaviour>("Game.DamagingObjectsSilhouetteBounds", "Pinfray");
    components.Register<SilhouetteCamerasManager, engine::Behaviour>("Game.SilhouetteCamerasManager", "Pinfray");
    components.Register<SilhouetteWidget, engine::Behaviour>("Game.SilhouetteWidget", "Pinfray");
}

} // namespace Game
