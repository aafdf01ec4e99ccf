/*
 * Keeps the list of panels placed on one canvas and ties that canvas to a sorting order. SetLayer
 * prepares the object, then AddPanel and RemovePanel maintain the list that HasPanel reads to tell
 * whether the layer can go. Entries are references that read as null once their panel is
 * destroyed.
 */
#include "framework/ui/PanelLayer.h"

#include "framework/ui/UIPanel.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvex::Core::UI {

const engine::FieldTable<PanelLayer>& PanelLayer::Fields()
{
    static const auto table = engine::FieldTable<PanelLayer>{}
                                  .Add("m_canvas", &PanelLayer::m_canvas)
                                  .Add("m_canvasScaler", &PanelLayer::m_canvasScaler);
    return table;
}

void PanelLayer::SetLayer(int order)
{
    m_order = order;
    engine::SceneObject& object = GetSceneObject();
    // Builds on the current name, so a second call adds a second suffix: "Layer" becomes
    // "Layer_3", then "Layer_3_4".
    object.SetName(fmt::format("{0}_{1}", object.Name(), order));
    if (engine::Canvas* canvas = m_canvas.Get()) canvas->SetSortOrder(order);
    object.SetActive(true);
}

int PanelLayer::LayerOrder() const
{
    // Without a canvas the order last given to SetLayer answers instead.
    const engine::Canvas* canvas = m_canvas.Get();
    return canvas ? canvas->SortOrder() : m_order;
}

bool PanelLayer::HasPanel() const
{
    return std::any_of(m_panels.begin(), m_panels.end(), [](const engine::Ref<UIPanel>& placed) { return placed.Get() != nullptr; });
}

void PanelLayer::AddPanel(UIPanel& panel)
{
    m_panels.emplace_back(&panel);
}

void PanelLayer::RemovePanel(UIPanel& panel)
{
    const auto found = std::find_if(m_panels.begin(), m_panels.end(), [&panel](const engine::Ref<UIPanel>& placed) {
        return placed.Get() == &panel;
    });
    if (found != m_panels.end()) m_panels.erase(found);
}

} // namespace Orvex::Core::UI
