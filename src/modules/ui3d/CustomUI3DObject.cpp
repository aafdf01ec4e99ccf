/*
 * Puts a single model under the holder and poses it at the holder's origin and angles, without
 * measuring it. Each way in clears the other children first, then attaches the model, then poses
 * it; the order matters because the pose is local to the holder. Both Setup overloads go through
 * the step that pauses cloth, while SetupInstance poses directly.
 */
#include "modules/ui3d/CustomUI3DObject.h"

#include "framework/helpers/TransformTools.h"

#include "engine/rendering/Cloth.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace Orvex::Modules::UI {

using Orvex::Core::Utils::TransformTools::RemoveAllChildren;

engine::Transform* CustomUI3DObject::Setup(const engine::Template* modelTemplate)
{
    RemoveAllChildren(GetTransform());
    if (!modelTemplate) return nullptr;
    engine::SceneObject* model = modelTemplate->Instantiate(&GetTransform());
    return model ? PoseWithClothOff(*model) : nullptr;
}

engine::Transform* CustomUI3DObject::Setup(engine::SceneObject* model)
{
    // The model is passed as the child to spare, so one already under the holder can be set up
    // again.
    RemoveAllChildren(GetTransform(), model);
    if (!model) return nullptr;
    // Attached before posing, because the local scale that is kept is read afterwards, under the
    // new parent.
    model->GetTransform().SetParent(&GetTransform(), true);
    return PoseWithClothOff(*model);
}

engine::Transform* CustomUI3DObject::SetupInstance(engine::SceneObject* object, const IItemView&)
{
    RemoveAllChildren(GetTransform(), object);
    if (!object) return nullptr;
    object->GetTransform().SetParent(&GetTransform(), false);
    return Pose(*object, glm::vec3(1.0f));
}

void CustomUI3DObject::ClearModel()
{
    RemoveAllChildren(GetTransform());
}

engine::Transform* CustomUI3DObject::PoseWithClothOff(engine::SceneObject& model)
{
    // Collected once, so the same cloths are switched off and on again.
    const std::vector<engine::Cloth*> cloths = model.GetComponentsInChildren<engine::Cloth>();
    for (engine::Cloth* cloth : cloths) cloth->SetEnabled(false);
    // Passing the model's own scale back in leaves it unchanged.
    engine::Transform* placed = Pose(model, model.GetTransform().LocalScale());
    for (engine::Cloth* cloth : cloths) cloth->SetEnabled(true);
    return placed;
}

engine::Transform* CustomUI3DObject::Pose(engine::SceneObject& model, const glm::vec3& localScale)
{
    engine::Transform& transform = model.GetTransform();
    transform.SetLocalScale(localScale);
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalEulerAngles(m_EulerAngles);
    // Remembers the angles used, even if the authored ones change later.
    m_LastEulerAngles = m_EulerAngles;
    return &transform;
}

const engine::FieldTable<CustomUI3DObject>& CustomUI3DObject::Fields()
{
    static const auto table = engine::FieldTable<CustomUI3DObject>{}.Add("m_EulerAngles", &CustomUI3DObject::m_EulerAngles);
    return table;
}

} // namespace Orvex::Modules::UI
