/*
 * Fits a model into an authored border box: attach it to the holder, pose it, measure its world
 * box, then scale and move it. Measuring depends on the pose, so Pose must run before Fit. A model
 * with an empty box cannot be fitted and is discarded, and the caller gets nullptr. Template
 * copies and existing objects share this path; SetupInstance also applies the item view's scale
 * and rotation.
 */
#include "modules/ui3d/UI3DObject.h"

#include "framework/helpers/SceneObjectTools.h"
#include "framework/helpers/TransformTools.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/serialization/codecs/BoundsCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

namespace Orvex::Modules::UI {

using namespace Orvex::Core::Utils;

engine::Transform* UI3DObject::Setup(const engine::Template* modelTemplate)
{
    TransformTools::RemoveAllChildren(GetTransform());
    if (!modelTemplate) return nullptr;
    engine::SceneObject* model = modelTemplate->Instantiate(&GetTransform());
    if (!model) return nullptr;
    return Place(*model, model->GetTransform().LocalScale());
}

engine::Transform* UI3DObject::Setup(engine::SceneObject* model)
{
    // The model itself is spared, since it may already be a child of this holder.
    TransformTools::RemoveAllChildren(GetTransform(), model);
    if (!model) return nullptr;
    model->GetTransform().SetParent(&GetTransform(), true);
    return Place(*model, model->GetTransform().LocalScale());
}

engine::Transform* UI3DObject::SetupInstance(engine::SceneObject* object, const IItemView& itemView)
{
    TransformTools::RemoveAllChildren(GetTransform(), object);
    if (!object) return nullptr;
    engine::Transform& model = object->GetTransform();
    model.SetParent(&GetTransform(), false);
    // The scale is reset before measuring, so an earlier fit of the same object does not add to
    // this one.
    Pose(model, glm::vec3(1.0f));
    if (Fit(model, &itemView)) return &model;
    engine::Log::Error("Not found any renderer on {} - so just remove it", object->Name());
    Discard(*object);
    return nullptr;
}

void UI3DObject::ClearModel()
{
    TransformTools::RemoveAllChildren(GetTransform());
}

engine::Transform* UI3DObject::Place(engine::SceneObject& model, const glm::vec3& localScale)
{
    engine::Transform& transform = model.GetTransform();
    Pose(transform, localScale);
    if (Fit(transform, nullptr)) return &transform;
    // Applies to an object handed in by the caller as well as to a fresh copy, so the caller must
    // not use it after nullptr.
    Discard(model);
    return nullptr;
}

void UI3DObject::Pose(engine::Transform& model, const glm::vec3& localScale)
{
    model.SetLocalScale(localScale);
    model.SetLocalPosition(glm::vec3(0.0f));
    model.SetLocalEulerAngles(m_EulerAngles);
    m_LastEulerAngles = m_EulerAngles;
}

bool UI3DObject::Fit(engine::Transform& model, const IItemView* itemView)
{
    // World box at the pose just set, before scaling; the formulas below rely on that.
    m_NewObjectBounds = SceneObjectTools::GetObjectBounds(model.GetSceneObject());
    // Leaves before the scale is calculated, as an empty box has no size to fit.
    if (m_NewObjectBounds.IsEmpty()) return false;
    const engine::Transform& holder = GetTransform();
    // The border is authored in the holder's space and the model is measured in world space, so it
    // is converted to compare like with like.
    const engine::Bounds border{holder.TransformPoint(m_BorderBounds.center), holder.TransformVector(m_BorderBounds.size)};
    const float scale = TransformTools::Calculate3DObjectScale(m_NewObjectBounds, border);
    // Multiplies the scale the model was measured at. With local scale 2, fit 0.5 and view factor
    // 1.2, the result is 1.2.
    model.SetLocalScale(model.LocalScale() * scale * (itemView ? itemView->MultipleScale() : 1.0f));
    // Turned after measuring, so the fit is based on the holder's angles, and LastEulerAngles
    // keeps those too.
    if (itemView && itemView->NeedOverrideRotation()) model.SetLocalEulerAngles(itemView->OverrideRotation());
    // The model was measured at the holder's origin: move its scaled centre onto the border's.
    const glm::vec3 origin = holder.Position();
    // Worked out in world space, then turned into the holder's. With an unscaled, unturned holder
    // at 0, a border centre at y 1, a model centre at y 4 and scale 0.5, the offset is 1 - 0.5 * 4
    // = -1, which brings the scaled centre from 2 to 1.
    model.SetLocalPosition(holder.InverseTransformVector(border.center - origin - scale * (m_NewObjectBounds.center - origin)));
    return true;
}

void UI3DObject::Discard(engine::SceneObject& model)
{
    // Switching it off hides the model whenever the destruction takes effect.
    model.SetActive(false);
    engine::Engine::Current().Destroy(model);
}

const engine::FieldTable<UI3DObject>& UI3DObject::Fields()
{
    // Only the authored values are listed; the measured box and last angles are results of a
    // placement.
    static const auto table = engine::FieldTable<UI3DObject>{}
        .Add("m_BorderBounds", &UI3DObject::m_BorderBounds)
        .Add("m_EulerAngles", &UI3DObject::m_EulerAngles);
    return table;
}

} // namespace Orvex::Modules::UI
