/*
 * Fills the global type and component registries with the names content uses, and lists the data
 * models that bind themselves. RegisterGameTypes() is the entry point: it registers the engine's
 * types, then the loaders, then runs one helper per area, some defined here and some in the area's
 * own sources. An entry pairs a C++ type, and usually its base, with a handwritten name, so
 * changing a string breaks the match with content that still uses the old one.
 * AutoBoundDataModels() stands apart: it touches neither registry and returns its list by value.
 */
#include "GameTypes.h"

#include "game/GameLoopTypes.h"
#include "game/ui/weapons/WeaponChoiceTypes.h"
#include "game/ui/zones/LevelZonesTypes.h"

#include "framework/loading/CoreLoader.h"
#include "framework/loading/CoreLoaderConfigs.h"
#include "framework/loading/LoadingScreenController.h"
#include "framework/loading/SplashScreenController.h"
#include "framework/ui/AssetPathProviderAttribute.h"
#include "framework/ui/CoreUIConfig.h"
#include "framework/ui/GameUIPanels.h"
#include "framework/ui/Installer.h"
#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIPanels.h"
#include "framework/ui/loading/LoadingPanel.h"
#include "framework/ui/popups/ConfirmPopupPanel.h"
#include "framework/ui/popups/DialoguePopupPanel.h"
#include "framework/ui/popups/NotificationPopupPanel.h"
#include "framework/ui/utils/RaycastPaddingHelper.h"
#include "framework/ui/utils/UICurveLayoutGroup.h"

#include "game/cameras/CameraTypes.h"
#include "game/final/catapult/CatapultTypes.h"
#include "game/ui/posing/PosingUiTypes.h"
#include "game/fighters/FighterTypes.h"
#include "game/lighting/LightingTypes.h"
#include "game/ui/stats/StatsTypes.h"
#include "game/flow/GameFlowTypes.h"
#include "game/final/FinalTypes.h"
#include "game/flow/data/GameDataModel.h"

#include "framework/helpers/DeviceChange.h"
#include "framework/helpers/GiftAnimatorEventListener.h"
#include "framework/helpers/ObstaclesBase.h"
#include "framework/helpers/RotateTransform.h"
#include "modules/audio/AudioDatabase.h"
#include "modules/core/BaseModule.h"
#include "modules/core/Module.h"
#include "modules/core/ModuleViewBase.h"
#include "modules/core/PrefabModuleInstaller.h"
#include "modules/core/ui/DependedUiBase.h"
#include "modules/core/loading/ConfigsInstaller.h"
#include "modules/core/loading/LoaderConfigs.h"
#include "modules/core/loading/LoadingModuleConfig.h"
#include "modules/core/loading/ScriptableModuleInstaller.h"
#include "modules/model/common/LoadDataConfig.h"
#include "framework/configs/IConfigAsset.h"
#include "modules/audio/AudioInstaller.h"
#include "modules/audio/AudioManager.h"
#include "modules/audio/ButtonClickSound.h"
#include "modules/coins/CoinsPanel.h"
#include "modules/coins/CustomCoinsPanel.h"
#include "modules/coins/FlyItemLogic.h"
#include "modules/coins/FlyItemToUI.h"
#include "modules/coins/FlyMultipleItemLogic.h"
#include "modules/rewards/CoinsRewardConfig.h"
#include "modules/rewards/GetReward.h"
#include "modules/rewards/RewardsResourcesManager.h"
#include "modules/ui3d/CustomUI3DObject.h"
#include "modules/ui3d/UI3DObject.h"
#include "modules/ui3d/UIScreenSafeArea.h"
#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AppMetricaAnalyticsManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookInstaller.h"
#include "services/analytics/FacebookManager.h"
#include "services/ServiceTypes.h"
#include "services/analytics/OrvexAdsData.h"
#include "services/analytics/OrvexAdsInstaller.h"
#include "services/firebase/CustomFirebaseManager.h"
#include "services/firebase/FirebaseAnalyticsManager.h"
#include "services/firebase/FirebaseConfig.h"
#include "services/firebase/FirebaseEventsHandler.h"
#include "services/firebase/FirebaseInstaller.h"
#include "tools/ToolTypes.h"

#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialization/TypeRegistry.h"

namespace Pinfray {
namespace {

// The panel framework.
void RegisterPanelTypes()
{
    auto& components = engine::ComponentRegistry::Global();
    using namespace Orvex::Core::UI;
    // Goes to the type registry, while the other named entries of this function go to the
    // component registry.
    engine::TypeRegistry::Global().Register<CoreUIConfig>("Orvex.Core.UI.CoreUIConfig", "Pinfray");
    components.Register<Installer, engine::Behaviour>("Orvex.Core.UI.Installer", "Pinfray");
    components.Register<UIManager, engine::Behaviour>("Orvex.Core.UI.UIManager", "Pinfray");
    components.Register<PanelLayer, engine::Behaviour>("Orvex.Core.UI.PanelLayer", "Pinfray");
    // Named as the base by the four panels below and by CoinsPanel in RegisterCoinsTypes(), so it
    // is registered ahead of them.
    components.Register<UIPanel, engine::Behaviour>("Orvex.Core.UI.UIPanel", "Pinfray");
    components.Register<LoadingPanel, UIPanel>("Orvex.Core.UI.LoadingPanel", "Pinfray");
    components.Register<ConfirmPopupPanel, UIPanel>("Orvex.Core.UI.ConfirmPopupPanel", "Pinfray");
    components.Register<DialoguePopupPanel, UIPanel>("Orvex.Core.UI.DialoguePopupPanel", "Pinfray");
    components.Register<NotificationPopupPanel, UIPanel>("Orvex.Core.UI.NotificationPopupPanel", "Pinfray");
    // The only component in these lists registered without a base; the others name
    // engine::Behaviour or a class built on it.
    components.Register<RaycastPaddingHelper>("Orvex.Core.UI.RaycastPaddingHelper", "Pinfray");
    components.Register<UICurveLayoutGroup, engine::Behaviour>("Orvex.Core.UI.UICurveLayoutGroup", "Pinfray");
    // Marked by type alone, with no content name. The framework and the game each have a class
    // called UIPanels, and each needs its own mark.
    AssetPathProviderAttribute::Mark<UIPanels>();
    AssetPathProviderAttribute::Mark<Game::UIPanels>();
}

// Helpers, rewards, audio and the UI's 3D holders.
void RegisterMetaTypes()
{
    using namespace Orvex::Core::Utils;
    using namespace Orvex::Modules::Audio;
    using namespace Orvex::Modules::Rewards;
    using namespace Orvex::Modules::UI;
    // Both registries are global, so entries made here add to those of the other helpers and stay
    // after the call returns.
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    // The engine's own list has no audio source yet.
    components.Register<engine::AudioSource, engine::Behaviour>("Engine.AudioSource", "Engine");

    components.Register<RotateTransform, engine::Behaviour>("Orvex.Core.Utils.RotateTransform", "Pinfray");
    components.Register<DeviceChange, engine::Behaviour>("Orvex.Core.Utils.DeviceChange", "Pinfray");
    components.Register<ObstaclesBase, engine::Behaviour>("Orvex.Core.Utils.ObstaclesBase", "Pinfray");
    // Shows the pattern of the names: Orvex::Modules::Gift::GiftAnimatorEventListener is written
    // as the same path with dots in place of the double colons.
    components.Register<Orvex::Modules::Gift::GiftAnimatorEventListener, engine::Behaviour>(
        "Orvex.Modules.Gift.GiftAnimatorEventListener", "Pinfray");
    // Registered here, apart from the other Orvex.Core.Analytics names, which are in
    // RegisterAnalyticsTypes().
    types.Register<Orvex::Core::Analytics::OrvexAdsData>("Orvex.Core.Analytics.OrvexAdsData", "Pinfray");

    // Comes ahead of AudioDatabase, which names this interface as its base on the next line.
    types.Register<IAudioDatabase>("Orvex.Modules.Audio.IAudioDatabase", "Pinfray");
    types.Register<AudioDatabase, IAudioDatabase>("Orvex.Modules.Audio.AudioDatabase", "Pinfray");
    components.Register<AudioManager, engine::Behaviour>("Orvex.Modules.Audio.AudioManager", "Pinfray");
    components.Register<ButtonClickSound, engine::Behaviour>("Orvex.Modules.Audio.ButtonClickSound", "Pinfray");
    components.Register<AudioInstaller, engine::Behaviour>("Orvex.Modules.Audio.AudioInstaller", "Pinfray");

    // The shared base of reward configs. A further kind of reward needs its own line naming this
    // base, as CoinsRewardConfig has, before content can refer to it by name.
    types.Register<RewardConfig>("Orvex.Modules.Rewards.RewardConfig", "Pinfray");
    types.Register<CoinsRewardConfig, RewardConfig>("Orvex.Modules.Rewards.CoinsRewardConfig", "Pinfray");
    types.Register<RewardsResources>("Orvex.Modules.Rewards.RewardsResources", "Pinfray");
    // The base named here, IConfigAsset, gets its own entry only later, in
    // RegisterModuleLoadingTypes(). Elsewhere in these lists a game base is registered before the
    // types that name it.
    types.Register<RewardsResourcesManager, Orvex::Core::Configs::IConfigAsset>("Orvex.Modules.Rewards.RewardsResourcesManager", "Pinfray");
    components.Register<GetReward, engine::Behaviour>("Orvex.Modules.Rewards.GetReward", "Pinfray");

    components.Register<UI3DObject, engine::Behaviour>("Orvex.Modules.UI.UI3DObject", "Pinfray");
    // Stands beside UI3DObject, not under it: the base given is engine::Behaviour.
    components.Register<CustomUI3DObject, engine::Behaviour>("Orvex.Modules.UI.CustomUI3DObject", "Pinfray");
    components.Register<UIScreenSafeArea, engine::Behaviour>("Orvex.Modules.UI.UIScreenSafeArea", "Pinfray");
}

// The parts a module template is made of.
void RegisterModulePartTypes()
{
    using namespace Orvex::Modules::Core;
    auto& components = engine::ComponentRegistry::Global();
    // BaseModule goes to the type registry only, even though its base is engine::Behaviour like
    // that of many components. The three component entries after it build on it, so it comes
    // first.
    engine::TypeRegistry::Global().Register<BaseModule, engine::Behaviour>("Orvex.Modules.Core.BaseModule", "Pinfray");
    components.Register<Module, BaseModule>("Orvex.Modules.Core.Module", "Pinfray");
    components.Register<ModuleViewBase, BaseModule>("Orvex.Modules.Core.ModuleViewBase", "Pinfray");
    // UI means Orvex::Modules::Core::UI here, reached through the using directive; the panel
    // framework's Orvex::Core::UI is a different namespace.
    components.Register<UI::DependedUiBase, BaseModule>("Orvex.Modules.Core.UI.DependedUiBase", "Pinfray");
    // Outside the BaseModule family: the installer is registered directly on engine::Behaviour.
    components.Register<PrefabModuleInstaller, engine::Behaviour>("Orvex.Modules.Core.PrefabModuleInstaller", "Pinfray");
}

// How modules are loaded.
void RegisterModuleLoadingTypes()
{
    using namespace Orvex::Modules::Core;
    // Everything in this function goes to the type registry and none of it names a base, so no
    // inheritance between these types is recorded here.
    auto& types = engine::TypeRegistry::Global();
    types.Register<Orvex::Core::Configs::IConfigAsset>("Orvex.Core.Configs.IConfigAsset", "Pinfray");
    types.Register<ModuleShowValidator>("Orvex.Modules.Core.ModuleShowValidator", "Pinfray");
    types.Register<Loading::ScriptableModuleInstaller>("Orvex.Modules.Core.Loading.ScriptableModuleInstaller", "Pinfray");
    types.Register<Loading::LoadingModuleConfig>("Orvex.Modules.Core.Loading.LoadingModuleConfig", "Pinfray");
    types.Register<Loading::LoaderConfigs>("Orvex.Modules.Core.Loading.LoaderConfigs", "Pinfray");
    types.Register<Loading::ConfigsInstaller>("Orvex.Modules.Core.Loading.ConfigsInstaller", "Pinfray");
    // The leading double colon picks the top-level Modules namespace, which is separate from
    // Orvex::Modules.
    types.Register<::Modules::Core::Modules::Scripts::Model::Common::LoadDataConfig>(
        "Modules.Core.Modules.Scripts.Model.Common.LoadDataConfig", "Pinfray");
}

// The coin counter and its fly-to-counter effects.
void RegisterCoinsTypes()
{
    using namespace Orvex::Modules::Coins;
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    // The two fly logics are plain types, not components; the multiple-item one is registered as a
    // kind of the single one.
    types.Register<FlyItemLogic>("Orvex.Modules.Coins.FlyItemLogic", "Pinfray");
    types.Register<FlyMultipleItemLogic, FlyItemLogic>("Orvex.Modules.Coins.FlyMultipleItemLogic", "Pinfray");
    components.Register<FlyItemToUI, engine::Behaviour>("Orvex.Modules.Coins.FlyItemToUI", "Pinfray");
    // Builds on UIPanel, which RegisterPanelTypes() has registered by the time this helper runs.
    components.Register<CoinsPanel, Orvex::Core::UI::UIPanel>("Orvex.Modules.Coins.CoinsPanel", "Pinfray");
    // The longest chain in this helper: CustomCoinsPanel is a CoinsPanel, which is a UIPanel,
    // which is an engine::Behaviour.
    components.Register<CustomCoinsPanel, CoinsPanel>("Orvex.Modules.Coins.CustomCoinsPanel", "Pinfray");
}

// The analytics services and Firebase.
void RegisterAnalyticsTypes()
{
    using namespace Orvex::Core::Analytics;
    using namespace Orvex::Core::Firebase;
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    // The common base of the analytics managers below, including the Firebase one near the end. It
    // is put in the type registry only, while the managers that name it are components. A new
    // analytics service needs a component entry with this base.
    types.Register<AnalyticsManager, engine::Behaviour>("Orvex.Core.Analytics.AnalyticsManager", "Pinfray");
    // Written out in full because this class lives under CustomPlugins, outside the two namespaces
    // opened above; its content name follows that path too.
    components.Register<CustomPlugins::AdsAndAnalytics::OrvexAds::Scripts::AmplitudeAnalyticsManager, AnalyticsManager>(
        "CustomPlugins.AdsAndAnalytics.OrvexAds.Scripts.AmplitudeAnalyticsManager", "Pinfray");
    components.Register<AppMetricaAnalyticsManager, AnalyticsManager>("Orvex.Core.Analytics.AppMetricaAnalyticsManager", "Pinfray");
    components.Register<AppsflyerAnalyticsManager, AnalyticsManager>("Orvex.Core.Analytics.AppsflyerAnalyticsManager", "Pinfray");
    components.Register<FacebookAnalyticsManager, AnalyticsManager>("Orvex.Core.Analytics.FacebookAnalyticsManager", "Pinfray");
    // Not an analytics manager in spite of its neighbours: it is registered directly on
    // engine::Behaviour, as are the two installers after it.
    components.Register<FacebookManager, engine::Behaviour>("Orvex.Core.Analytics.FacebookManager", "Pinfray");
    components.Register<FacebookInstaller, engine::Behaviour>("Orvex.Core.Analytics.FacebookInstaller", "Pinfray");
    components.Register<OrvexAdsInstaller, engine::Behaviour>("Orvex.Core.Analytics.OrvexAdsInstaller", "Pinfray");
    // This type registers itself through its own static function, so its content name is not found
    // in this list.
    AnalyticsData::RegisterType();

    types.Register<FirebaseConfig>("Orvex.Core.Firebase.FirebaseConfig", "Pinfray");
    // Unlike AnalyticsManager, this base is itself a component, so content can name either it or
    // CustomFirebaseManager.
    components.Register<FirebaseManager, engine::Behaviour>("Orvex.Core.Firebase.FirebaseManager", "Pinfray");
    components.Register<CustomFirebaseManager, FirebaseManager>("Orvex.Core.Firebase.CustomFirebaseManager", "Pinfray");
    components.Register<FirebaseEventsHandler, engine::Behaviour>("Orvex.Core.Firebase.FirebaseEventsHandler", "Pinfray");
    // Belongs to the Firebase namespace but is registered as an AnalyticsManager, so it depends on
    // that entry above and not on FirebaseManager.
    components.Register<FirebaseAnalyticsManager, AnalyticsManager>("Orvex.Core.Firebase.FirebaseAnalyticsManager", "Pinfray");
    components.Register<FirebaseInstaller, engine::Behaviour>("Orvex.Core.Firebase.FirebaseInstaller", "Pinfray");
    // Follows the same pattern as the manager pair: the custom installer names the plain one as
    // its base, and both can be named by content.
    components.Register<CustomFirebaseInstaller, FirebaseInstaller>("Orvex.Core.Firebase.CustomFirebaseInstaller", "Pinfray");
}

} // namespace

// Runs in each Application constructor, before the context is installed or a scene is loaded. As
// the registries are global, constructing a second Application in one process registers the same
// names again.
void RegisterGameTypes()
{
    using namespace Orvex::Modules::Core::Loading;
    // The engine's own types go in first, since the game's components below are registered on top
    // of engine classes such as engine::Behaviour.
    engine::RegisterEngineComponents();
    engine::TypeRegistry::Global().Register<CoreLoaderConfigs>("Orvex.Modules.Core.Loading.CoreLoaderConfigs", "Pinfray");

    auto& components = engine::ComponentRegistry::Global();
    // The loader and the two screen controllers have no helper of their own; they are registered
    // directly here.
    components.Register<CoreLoader, engine::Behaviour>("Orvex.Modules.Core.Loading.CoreLoader", "Pinfray");
    components.Register<SplashScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.SplashScreenController", "Pinfray");
    components.Register<LoadingScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.LoadingScreenController", "Pinfray");

    // Has to stay ahead of RegisterCoinsTypes(), whose CoinsPanel names UIPanel as its base.
    RegisterPanelTypes();

    RegisterMetaTypes();

    RegisterModulePartTypes();
    RegisterModuleLoadingTypes();
    RegisterCoinsTypes();
    RegisterAnalyticsTypes();
    // From here on the areas register their types in their own sources. A new area needs its call
    // added to this list, or its names stay unknown when content is loaded.
    Orvex::Core::Services::RegisterServiceTypes();
    Game::RegisterGameFlowTypes();
    Game::RegisterFighterTypes();
    Game::RegisterCameraTypes();
    Game::RegisterFinalTypes();
    Game::RegisterCatapultTypes();
    Game::RegisterPosingUiTypes();
    RegisterGameLoopTypes();
    Game::UI::RegisterWeaponChoiceTypes();
    Game::UI::RegisterStatsTypes();
    Game::RegisterLightingTypes();
    Game::UI::RegisterLevelZonesTypes();
    Orvex::TechArt::Tools::RegisterToolTypes();
}

// Builds a fresh list on each call. PlatformInstaller calls it once, keeps the result in a shared
// object and binds that in the container.
Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels AutoBoundDataModels()
{
    // One .Add<Model>() for each of the game's IAutoBindDataModel models.
    Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels models;
    // The template argument is the whole entry: no name string is given, unlike in the
    // registrations above.
    models.Add<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>();
    return models;
}

} // namespace Pinfray
