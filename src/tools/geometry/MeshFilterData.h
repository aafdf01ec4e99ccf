#pragma once

namespace engine {
class MeshFilter;
}

namespace Orvex::TechArt::Tools::Geometry {

// One sub-mesh of a source to merge.
struct MeshFilterData {
    MeshFilterData(engine::MeshFilter* filter, int submeshIndex)
        : Filter(filter)
        , SubmeshIndex(submeshIndex)
    {
    }

    engine::MeshFilter* Filter;
    int SubmeshIndex;
};

} // namespace Orvex::TechArt::Tools::Geometry
