#pragma once

#include "engine/ui/GeometryGraphic.h"

namespace Orvex::TechArt::Tools::UI {

// A graphic with no geometry: its rectangle still catches the pointer, and it never asks the
// canvas for a rebuild.
class NonDrawingGraphic : public engine::GeometryGraphic {
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};

} // namespace Orvex::TechArt::Tools::UI
