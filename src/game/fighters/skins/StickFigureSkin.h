#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}

namespace Game {

class ShapeMeshController;

// Builds the stick figure's meshes as the skin wakes, since templates carry no mesh data:
// a capsule on every bone that has a capsule collider and a mesh filter, a strip for each
// decoration renderer and the two-colour body texture. Put it before
// the skin's other behaviours, so they wake on a finished body.
class StickFigureSkin : public engine::Behaviour {
public:
    static const engine::FieldTable<StickFigureSkin>& Fields();

protected:
    void Awake() override;

private:
    void BuildBoneMeshes() const;
    void BuildStrip(engine::SkinnedMeshRenderer& renderer) const;
    void BuildTexture() const;

    engine::Ref<ShapeMeshController> m_shapeMeshController;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_strips;
    engine::Color m_bodyColor{0.95f, 0.95f, 0.95f, 1.0f};
    engine::Color m_accentColor{0.85f, 0.1f, 0.1f, 1.0f};
};

} // namespace Game
