#pragma once

namespace Orvex::TechArt::Tools::Geometry {

// Whether merged meshes get a per-vertex pivot (the source's position) and in which UV channel.
struct PivotsSettings {
    bool Write = false;
    int UVIndex = 0;
};

// What besides vertices, normals and triangles a batch merges.
struct BatchSettings {
    bool Colors = false;
    bool UV0 = false;
    bool UV1 = false;
    PivotsSettings Pivots;
};

} // namespace Orvex::TechArt::Tools::Geometry
