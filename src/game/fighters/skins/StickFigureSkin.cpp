/*
 * Gives the skin its meshes and texture when it wakes, and leaves alone a filter or renderer that
 * has a mesh already. The texture goes to the ShapeMeshController rather than to a renderer: the
 * explosion and its colour table read it there, so it must be handed over before either is wanted.
 */
#include "game/fighters/skins/StickFigureSkin.h"

#include "game/fighters/skins/ShapeMeshController.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/serialization/codecs/ColorCodec.h"

namespace Game {
namespace {

constexpr int TextureSize = 4;
constexpr glm::vec3 StripSize{0.3f, 0.4f, 0.05f};

} // namespace

void StickFigureSkin::Awake()
{
    BuildBoneMeshes();
    for (const auto& strip : m_strips)
        if (engine::SkinnedMeshRenderer* renderer = strip.Get()) BuildStrip(*renderer);
    BuildTexture();
}

void StickFigureSkin::BuildBoneMeshes() const
{
    for (engine::CapsuleCollider* bone : GetSceneObject().GetComponentsInChildren<engine::CapsuleCollider>(true)) {
        auto* filter = bone->GetComponent<engine::MeshFilter>();
        if (!filter || filter->SharedMesh()) continue;
        // The mesh takes its radius and height from the collider, so a change to the collider's
        // size carries over to the body.
        auto mesh = engine::Mesh::Capsule(bone->Radius(), bone->Height(), 8, 2);
        mesh->SetName(bone->GetSceneObject().Name());
        filter->SetSharedMesh(std::move(mesh));
    }
}

void StickFigureSkin::BuildStrip(engine::SkinnedMeshRenderer& renderer) const
{
    if (renderer.SharedMesh()) return;
    // Each renderer gets a box of its own, so naming one does not rename another.
    auto strip = engine::Mesh::Box(StripSize);
    strip->SetName(renderer.GetSceneObject().Name());
    renderer.SetSharedMesh(std::move(strip));
}

void StickFigureSkin::BuildTexture() const
{
    ShapeMeshController* shape = m_shapeMeshController.Get();
    // Without the controller nothing would take the texture, so none is made.
    if (!shape) return;
    // The top row is the accent (the strip), the rest the body.
    auto texture = std::make_shared<engine::Texture2D>(TextureSize, TextureSize, m_bodyColor);
    // Rows run from 0 to 3, so row 3 gets the accent colour: 4 of the 16 pixels, while the other
    // 12 keep the body colour.
    for (int x = 0; x < TextureSize; ++x) texture->SetPixel(x, TextureSize - 1, m_accentColor);
    texture->SetName("StickFigure");
    shape->SetMeshTexture(std::move(texture));
}

const engine::FieldTable<StickFigureSkin>& StickFigureSkin::Fields()
{
    static const auto table = engine::FieldTable<StickFigureSkin>{}
                                  .Add("m_shapeMeshController", &StickFigureSkin::m_shapeMeshController)
                                  .Add("m_strips", &StickFigureSkin::m_strips)
                                  .Add("m_bodyColor", &StickFigureSkin::m_bodyColor)
                                  .Add("m_accentColor", &StickFigureSkin::m_accentColor);
    return table;
}

} // namespace Game
