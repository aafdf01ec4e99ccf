#pragma once

namespace engine {
class MeshFilter;
class SceneObject;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// Generators need a mesh filter and a mesh renderer on their object: the filter, both added
// when missing.
engine::MeshFilter& RequireMeshComponents(engine::SceneObject& object);

} // namespace Orvex::TechArt::Tools::Geometry
