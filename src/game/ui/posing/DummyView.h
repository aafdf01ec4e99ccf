#pragma once

#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <cstdint>
#include <vector>

namespace engine {
class SignalBus;
class Template;
class Transform;
}

namespace Orvex::Core::UI {
class UIManager;
}

namespace Game {

class CamerasManager;
class DummyViewElement;
class Player;

// The fight HUD's markers over the player's active pose handles, from show to hide.
class DummyView : public Orvex::Core::UI::UiAnimatedWidget {
public:
    void Inject(engine::Injector& injector) override;

    void ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    const std::vector<engine::Ref<DummyViewElement>>& Elements() const { return m_elements; }

    static const engine::FieldTable<DummyView>& Fields();

protected:
    void LateUpdate() override;
    void OnDestroy() override { ClearElements(); }

private:
    void BuildElements(const engine::Template& viewTemplate);
    void ClearElements();

    engine::AssetReference m_viewReference;
    engine::Ref<engine::Transform> m_viewParentTransform;
    Player* m_player = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
    CamerasManager* m_camerasManager = nullptr;
    engine::SignalBus* m_signalBus = nullptr;
    std::vector<engine::Ref<DummyViewElement>> m_elements;
    // Goes up with every show and hide: a template arriving for an earlier show builds nothing.
    std::uint64_t m_showGeneration = 0;
};

} // namespace Game
