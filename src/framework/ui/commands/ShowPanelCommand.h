#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/PanelCommand.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/di/Factory.h"
#include "engine/reactive/Disposable.h"
#include "engine/rendering/Camera.h"

#include <memory>
#include <string>

namespace engine {
class DiContainer;
class Injector;
} // namespace engine

namespace Orvex::Core::Assets {
class AssetsProvider;
}

namespace Orvex::Core::UI {

class UIManager;

// Loads the panel's template by its id, instantiates it through the container into the layer of
// its order, initialises it with the data and shows it; completes once the panel is Show. A
// template that does not load, or holds no UIPanel on its root, completes it with failure. When
// cancelled after the instance exists, the next check unloads the instance as a hide would:
// deinitialised, destroyed, and its layer dropped when left empty.
class ShowPanelCommand : public PanelCommand {
public:
    class Factory
        : public engine::Factory<ShowPanelCommand, std::string, engine::Camera*, std::shared_ptr<UIPanelData>, engine::DiContainer*, bool> {};

    // `container` may be null for the manager's own.
    ShowPanelCommand(std::string panelId, engine::Camera* uiCamera, std::shared_ptr<UIPanelData> data, engine::DiContainer* container,
        bool isInstanceAnim);

    void Inject(engine::Injector& injector);

    // Raised once the template is in memory, before the instance is made.
    engine::Event<> PanelLoadedEvent;
    bool PanelLoaded() const { return m_panelLoaded; }

protected:
    void Start() override;

private:
    void OnTemplateLoaded();
    void Fail(std::string_view reason);
    void ReleaseTemplate();
    void CheckShown();

    engine::Ref<engine::Camera> m_uiCamera;
    std::shared_ptr<UIPanelData> m_data;
    engine::DiContainer* m_container;
    bool m_isInstanceAnim;
    Assets::AssetsProvider* m_assetsProvider = nullptr;
    engine::Ref<UIManager> m_uiManager;
    engine::AssetHandle<engine::Template> m_template;
    bool m_panelLoaded = false;
    engine::Subscription m_disposable;
};

} // namespace Orvex::Core::UI
