/*
 * Keeps one marker per active pose handle while the widget is shown. ShowWidget requests the
 * marker template, and its callback builds the markers unless another show or a hide has raised
 * the generation count meanwhile. LateUpdate then ticks each live marker, and hiding or destroying
 * the view clears them.
 */
#include "game/ui/posing/DummyView.h"

#include "game/cameras/CamerasManager.h"
#include "game/fighters/Player.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/ui/posing/DummyViewElement.h"

#include "framework/assets/AssetReferenceExtension.h"
#include "framework/ui/UIManager.h"

#include "engine/assets/RefCodec.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void DummyView::Inject(engine::Injector& injector)
{
    injector.GetOptional(m_player);
    injector.GetOptional(m_uiManager);
    injector.GetOptional(m_camerasManager);
    injector.GetOptional(m_signalBus);
}

void DummyView::ShowWidget(std::shared_ptr<Orvex::Core::UI::UIPanelData> widgetData, bool immediate)
{
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    // Raised before the load is requested, so the callback compares against its own show. After
    // show 1, hide 2 and show 3, a template arriving for 1 is dropped.
    const std::uint64_t generation = ++m_showGeneration;
    const engine::Ref<DummyView> self(this);
    Orvex::Core::Assets::AssetRefLoadExtension::TryLoadOrCallback<engine::Template>(
        m_viewReference, [self, generation](const engine::AssetHandle<engine::Template>& loaded) {
            DummyView* live = self.Get();
            // A hide since this show cancelled the build.
            if (!live || generation != live->m_showGeneration || !loaded.Result()) return;
            live->BuildElements(*loaded.Result());
        });
}

void DummyView::HideWidget(bool immediate)
{
    UiAnimatedWidget::HideWidget(immediate);
    // Clearing alone is not enough: a load still under way would otherwise rebuild the markers on
    // a hidden view.
    ++m_showGeneration;
    ClearElements();
}

void DummyView::ClearElements()
{
    for (const auto& element : m_elements) {
        DummyViewElement* live = element.Get();
        if (!live) continue;
        // DeInit comes first, so a handle's change of state cannot switch the marker back on after
        // it is hidden below.
        live->DeInit();
        live->GetSceneObject().SetActive(false);
        engine::Destroy(&live->GetSceneObject());
    }
    m_elements.clear();
}

void DummyView::BuildElements(const engine::Template& viewTemplate)
{
    // Old markers go before the rig is checked, so a repeated build makes no duplicates, and a
    // player without a mesh or rig ends up with none.
    ClearElements();
    const PersonMesh* skin = m_player ? m_player->GetPersonMesh() : nullptr;
    const IKController* rig = skin ? skin->Controller() : nullptr;
    if (!rig) return;
    engine::Camera* uiCamera = m_uiManager ? m_uiManager->UiCamera() : nullptr;
    engine::Camera* gameCamera = m_camerasManager ? m_camerasManager->GameCamera() : nullptr;
    for (const auto& controller : rig->DummyControllers()) {
        DummyController* handle = controller.Get();
        // Handles that are off now get no marker until the next build, even if they come on later.
        // Those that go off after the build keep theirs, and it hides itself.
        if (!handle || !handle->IsActive()) continue;
        engine::SceneObject* marker = viewTemplate.Instantiate(m_viewParentTransform.Get());
        if (!marker) continue;
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
        if (auto* element = marker->GetComponent<DummyViewElement>()) {
            element->Init(*handle, uiCamera, gameCamera, m_signalBus);
            m_elements.emplace_back(element);
        }
    }
}

void DummyView::LateUpdate()
{
    // Goes backwards so that erasing a dead entry shifts only entries already visited.
    for (std::size_t i = m_elements.size(); i-- > 0;) {
        if (DummyViewElement* live = m_elements[i].Get()) live->Tick();
        else m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

const engine::FieldTable<DummyView>& DummyView::Fields()
{
    static const auto table = engine::FieldTable<DummyView>{UiAnimatedWidget::Fields()}
                                  .Add("m_viewReference", &DummyView::m_viewReference)
                                  .Add("m_viewParentTransform", &DummyView::m_viewParentTransform);
    return table;
}

} // namespace Game
