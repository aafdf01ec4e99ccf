#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <vector>

namespace Orvex::Core::UI {

class UIPanel;

// The canvas of one panel order. Panels are placed as its last children, so among panels of one
// order the one placed later is drawn on top.
class PanelLayer : public engine::Behaviour {
public:
    static const engine::FieldTable<PanelLayer>& Fields();

    // Names the layer object "<name>_<order>", sorts its canvas by the order and activates it.
    void SetLayer(int order);
    int LayerOrder() const;

    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler.Get(); }

    // Panels destroyed by someone else no longer count.
    bool HasPanel() const;
    void AddPanel(UIPanel& panel);
    void RemovePanel(UIPanel& panel);
    // In placement order.
    const std::vector<engine::Ref<UIPanel>>& Panels() const { return m_panels; }

private:
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    std::vector<engine::Ref<UIPanel>> m_panels;
    int m_order = 0;
};

} // namespace Orvex::Core::UI
