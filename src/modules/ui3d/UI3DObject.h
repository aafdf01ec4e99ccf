#pragma once

#include "modules/ui3d/IItemView.h"

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

namespace Orvex::Modules::UI {

// Shows one 3D model inside a panel: the model goes under this holder, turned to the holder's
// angles, and is scaled and moved so that its visible box fills the authored border box (in the
// holder's space) and sits on its centre. Every placement first removes the holder's other
// children. A model without visible meshes is switched off and destroyed instead of shown, and
// the placement gives none.
class UI3DObject : public engine::Behaviour {
public:
    // A new copy of the template; none without one.
    engine::Transform* Setup(const engine::Template* modelTemplate);
    // The object itself, with the local scale it has once under the holder; none without one.
    engine::Transform* Setup(engine::SceneObject* model);
    // An existing model at scale one, fitted and then scaled by the view's factor, and turned the
    // view's way when it asks.
    engine::Transform* SetupInstance(engine::SceneObject* object, const IItemView& itemView);
    void ClearModel();

    // The world box of the last model placed, before it was fitted.
    const engine::Bounds& NewObjectBounds() const { return m_NewObjectBounds; }
    const glm::vec3& LastEulerAngles() const { return m_LastEulerAngles; }

    static const engine::FieldTable<UI3DObject>& Fields();

private:
    engine::Transform* Place(engine::SceneObject& model, const glm::vec3& localScale);
    void Pose(engine::Transform& model, const glm::vec3& localScale);
    // False when the model shows nothing.
    bool Fit(engine::Transform& model, const IItemView* itemView);
    static void Discard(engine::SceneObject& model);

    engine::Bounds m_BorderBounds;
    engine::Bounds m_NewObjectBounds;
    glm::vec3 m_EulerAngles{0.0f};
    glm::vec3 m_LastEulerAngles{0.0f};
};

} // namespace Orvex::Modules::UI
