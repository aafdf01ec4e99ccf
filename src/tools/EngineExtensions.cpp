/*
 * Acts on the scene object that owns the component, so whatever else that object carries is
 * switched with it.
 */
#include "tools/EngineExtensions.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Orvex::TechArt::Tools::Extensions {

void EngineExtensions::SetActive(engine::Component& obj, bool value)
{
    obj.GetSceneObject().SetActive(value);
}

} // namespace Orvex::TechArt::Tools::Extensions
