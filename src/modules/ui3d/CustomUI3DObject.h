#pragma once

#include "modules/ui3d/IItemView.h"

#include "framework/helpers/Layers.h"

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

namespace Orvex::Modules::UI {

// The game's 3D holder: places one model under itself at its own local scale, on the holder's
// origin and turned to the holder's angles, without fitting it. Every placement first removes
// the holder's other children. A model placed by Setup has its cloth switched off over the move,
// so the cloth does not swing from the jump.
class CustomUI3DObject : public engine::Behaviour {
public:
    static constexpr int UILayer = 5;

    // A new copy of the template; none without one.
    engine::Transform* Setup(const engine::Template* modelTemplate);
    // The object itself; none without one.
    engine::Transform* Setup(engine::SceneObject* model);
    // The object at scale one.
    engine::Transform* SetupInstance(engine::SceneObject* object, const IItemView& itemView);
    void ClearModel();

    // Poses a final-target model for the UI with the final stage's UI pose (its `Posiiton`, its
    // world `Rotation` in Euler degrees and its `ScaleFactor`): the model's parent and everything
    // under it go on the UI layer and the parent takes the scale.
    template <class UITargetPose>
    void SetupUIFinalTargets(const UITargetPose& uiPose, engine::Transform& obj);

    const glm::vec3& LastEulerAngles() const { return m_LastEulerAngles; }

    static const engine::FieldTable<CustomUI3DObject>& Fields();

private:
    engine::Transform* Pose(engine::SceneObject& model, const glm::vec3& localScale);
    engine::Transform* PoseWithClothOff(engine::SceneObject& model);

    glm::vec3 m_EulerAngles{0.0f};
    glm::vec3 m_LastEulerAngles{0.0f};
};

template <class UITargetPose>
void CustomUI3DObject::SetupUIFinalTargets(const UITargetPose& uiPose, engine::Transform& obj)
{
    obj.SetLocalPosition(uiPose.Posiiton);
    obj.SetEulerAngles(uiPose.Rotation);
    engine::Transform* parent = obj.Parent();
    if (!parent) {
        engine::Log::Error("CustomUI3DObject: SetupUIFinalTargets(): '{}' has no parent to show it in", obj.GetSceneObject().Name());
        return;
    }
    ::Modules::Core::Modules::Scripts::Extensions::Layers::SetLayerOnAll(parent->GetSceneObject(), UILayer);
    parent->SetLocalScale(glm::vec3(1.0f) * uiPose.ScaleFactor);
}

} // namespace Orvex::Modules::UI
