/*
 * Fills the global type and component registries with the game flow's configs, installers, repeat
 * policies and level behaviours, each under a text name. Since content refers to a type by that
 * text, a rename has to be made in the content as well. The second template argument, where given,
 * is the base the type is registered with. Bases that are registered here come before the types
 * that name them, and additions should keep that order.
 */
#include "game/flow/GameFlowTypes.h"

#include "game/flow/config/GameConfig.h"
#include "game/flow/controllers/BonusLevelInfo.h"
#include "game/flow/controllers/CustomLevelInfo.h"
#include "game/flow/core/GameCoreConfig.h"
#include "game/flow/installers/GameInstaller.h"
#include "game/flow/installers/GameSceneInstaller.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/flow/levels/LevelLoader.h"
#include "game/flow/levels/LevelsConfig.h"
#include "game/flow/levels/LevelsConfigAddressable.h"
#include "game/flow/levels/repeat/RepeatQueueLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomHalfLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomLevelsConfig.h"
#include "game/flow/levels/repeat/RepeatRandomUniqueLevelsConfig.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game {

void RegisterGameFlowTypes()
{
    using namespace Orvex::GameCore;
    using Orvex::Core::Configs::IConfigAsset;
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    types.Register<GameConfig, IConfigAsset>("Game.GameConfig", "Pinfray");
    // Registered with ConfigsInstaller as its base instead of IConfigAsset, unlike the config
    // above it.
    types.Register<GameInstaller, Orvex::Modules::Core::Loading::ConfigsInstaller>("Game.GameInstaller", "Pinfray");
    components.Register<GameSceneInstaller, engine::Behaviour>("Game.GameSceneInstaller", "Pinfray");

    types.Register<GameCoreConfig, IConfigAsset>("Orvex.GameCore.GameCoreConfig", "Pinfray");
    types.Register<LevelsConfig, IConfigAsset>("Orvex.GameCore.LevelsConfig", "Pinfray");
    types.Register<LevelsConfigAddressable, IConfigAsset>("Orvex.GameCore.LevelsConfigAddressable", "Pinfray");
    // Has no base argument of its own; it is the common base of the four repeat policies that
    // follow.
    types.Register<RepeatLevelsConfig>("Orvex.GameCore.RepeatLevelsConfig", "Pinfray");
    types.Register<RepeatQueueLevelsConfig, RepeatLevelsConfig>("Orvex.GameCore.RepeatQueueLevelsConfig", "Pinfray");
    types.Register<RepeatRandomLevelsConfig, RepeatLevelsConfig>("Orvex.GameCore.RepeatRandomLevelsConfig", "Pinfray");
    types.Register<RepeatRandomUniqueLevelsConfig, RepeatLevelsConfig>("Orvex.GameCore.RepeatRandomUniqueLevelsConfig", "Pinfray");
    types.Register<RepeatRandomHalfLevelsConfig, RepeatLevelsConfig>("Orvex.GameCore.RepeatRandomHalfLevelsConfig", "Pinfray");
    types.Register<LevelConfig>("Orvex.GameCore.LevelConfig", "Pinfray");

    // The template's default form is registered under a plain name without angle brackets. From
    // here the chain runs LevelInfo, AbstractCustomLevelInfo, FightLevelInfo, CustomLevelInfo,
    // while BonusLevelInfo branches off at AbstractCustomLevelInfo.
    types.Register<LevelInfo<>, engine::Behaviour>("Orvex.GameCore.LevelInfo", "Pinfray");
    components.Register<LevelLoader, engine::Behaviour>("Orvex.GameCore.LevelLoader", "Pinfray");
    types.Register<AbstractCustomLevelInfo, LevelInfo<>>("Game.AbstractCustomLevelInfo", "Pinfray");
    types.Register<FightLevelInfo, AbstractCustomLevelInfo>("Game.FightLevelInfo", "Pinfray");
    components.Register<CustomLevelInfo, FightLevelInfo>("Game.CustomLevelInfo", "Pinfray");
    components.Register<BonusLevelInfo, AbstractCustomLevelInfo>("Game.BonusLevelInfo", "Pinfray");
}

} // namespace Game
