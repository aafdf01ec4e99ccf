#include "GameTypes.h"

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

#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Pinfray {

void RegisterGameTypes()
{
    using namespace Orvex::Modules::Core::Loading;
    engine::RegisterEngineComponents();
    engine::TypeRegistry::Global().Register<CoreLoaderConfigs>("Orvex.Modules.Core.Loading.CoreLoaderConfigs", "Pinfray");

    auto& components = engine::ComponentRegistry::Global();
    components.Register<CoreLoader, engine::Behaviour>("Orvex.Modules.Core.Loading.CoreLoader", "Pinfray");
    components.Register<SplashScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.SplashScreenController", "Pinfray");
    components.Register<LoadingScreenController, engine::Behaviour>("Orvex.Modules.Core.Loading.LoadingScreenController", "Pinfray");

    {
        // The panel framework.
        using namespace Orvex::Core::UI;
        engine::TypeRegistry::Global().Register<CoreUIConfig>("Orvex.Core.UI.CoreUIConfig", "Pinfray");
        components.Register<Installer, engine::Behaviour>("Orvex.Core.UI.Installer", "Pinfray");
        components.Register<UIManager, engine::Behaviour>("Orvex.Core.UI.UIManager", "Pinfray");
        components.Register<PanelLayer, engine::Behaviour>("Orvex.Core.UI.PanelLayer", "Pinfray");
        components.Register<UIPanel, engine::Behaviour>("Orvex.Core.UI.UIPanel", "Pinfray");
        components.Register<LoadingPanel, UIPanel>("Orvex.Core.UI.LoadingPanel", "Pinfray");
        components.Register<ConfirmPopupPanel, UIPanel>("Orvex.Core.UI.ConfirmPopupPanel", "Pinfray");
        components.Register<DialoguePopupPanel, UIPanel>("Orvex.Core.UI.DialoguePopupPanel", "Pinfray");
        components.Register<NotificationPopupPanel, UIPanel>("Orvex.Core.UI.NotificationPopupPanel", "Pinfray");
        components.Register<RaycastPaddingHelper>("Orvex.Core.UI.RaycastPaddingHelper", "Pinfray");
        AssetPathProviderAttribute::Mark<UIPanels>();
        AssetPathProviderAttribute::Mark<Game::UIPanels>();
    }
}

} // namespace Pinfray
