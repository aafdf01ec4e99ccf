/*
 * Looks up the renderer and the filter separately and adds just what is missing, so a repeated
 * call keeps the existing components and returns the same filter.
 */
#include "tools/geometry/MeshComponents.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/MeshRenderer.h"

namespace Orvex::TechArt::Tools::Geometry {

engine::MeshFilter& RequireMeshComponents(engine::SceneObject& object)
{
    if (!object.GetComponent<engine::MeshRenderer>()) object.AddComponent<engine::MeshRenderer>();
    auto* filter = object.GetComponent<engine::MeshFilter>();
    return filter ? *filter : *object.AddComponent<engine::MeshFilter>();
}

} // namespace Orvex::TechArt::Tools::Geometry
