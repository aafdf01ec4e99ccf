#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// Which per-vertex value an editor label shows: the index or one UV channel.
enum class VertexInfo { Index = -1, UV = 0, UV2 = 1, UV3 = 2, UV4 = 3, UV5 = 4, UV6 = 5, UV7 = 6, UV8 = 7 };
enum class SelectMode { Exact = 0, Range = 1 };

// Settings of the editor's vertex labels; the editor extension that draws them reads these.
class VertexIndexes : public engine::Behaviour {
public:
    bool Show = false;
    VertexInfo Info = VertexInfo::Index;
    engine::Color LabelColor = engine::Color::Black();
    SelectMode HighlightMode = SelectMode::Exact;
    std::vector<int> HighlightIndexes;
    engine::Color HighlightColor{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Orvex::TechArt::Tools::Geometry
