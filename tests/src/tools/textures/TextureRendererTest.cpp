/*
 * Covers painting into a texture, from a filled image up to a component that shows its render
 * target on a mesh. A stamp's position and size are first turned into offsets and scales relative
 * to a world rectangle, and the shader then blends the stamp over what the target already holds.
 * The mapper gives a mesh UVs in the same kind of rectangle, so that a stamp appears where it was
 * placed in the world.
 */
#include "tools/geometry/UVRectMapper.h"
#include "tools/textures/StampShader.h"
#include "tools/textures/TextureGenerator.h"
#include "tools/textures/TextureRenderer.h"
#include "tools/textures/TextureRendererTest.h"

#include "GameTypes.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvex::TechArt::Tools;
using engine::Color;

namespace {

// Registers the shader before handing out its name, so a renderer built from these props can find
// it.
Textures::TextureRendererProps StampProps()
{
    Textures::StampShader::Register();
    return {std::string(Textures::StampShader::Name)};
}

TEST(TextureGeneratorTest, GenerateFillsSolidOrFaded)
{
    engine::Engine engine;
    auto* generator = engine::SceneObject::Create("Generator")->AddComponent<Textures::TextureGenerator>();
    generator->textureSize = 4;
    generator->litColor = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(generator->Generate()->GetPixel(3, 3), generator->litColor);
    generator->litColor = Color::White();
    generator->colorMode = Textures::ColorMode::Gradient;
    const auto faded = generator->Generate();
    EXPECT_EQ(faded->Width(), 4);
    // Column 1 of 4 keeps 1 - 1/4 = 0.75 and column 3 keeps 0.25; the row makes no difference.
    EXPECT_EQ(faded->GetPixel(1, 0), (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(faded->GetPixel(3, 2), (Color{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST(TextureRendererTest, STIsTheOffsetFromTheCentreAndTheSizeInRectUnits)
{
    // The rectangle starts at (2, 4) and measures 8 by 4, so its centre is (6, 6). For the point
    // (10, 4) the offset is 4/8 = 0.5 and -2/4 = -0.5, and a size of 2 becomes 2/8 and 2/4.
    const Textures::TextureRenderer renderer({2, 4, 8, 4}, StampProps(), 8);
    EXPECT_EQ(renderer.CalculateST({6, 6}, 8), glm::vec4(0, 0, 1, 2));
    EXPECT_EQ(renderer.CalculateST({10, 4}, 2), glm::vec4(0.5f, -0.5f, 0.25f, 0.5f));
    // The material reads the renderer's own target as its blend input, which is how earlier stamps
    // are kept.
    EXPECT_EQ(renderer.Material()->GetTexture(Textures::TextureRenderer::BlendTex), renderer.Texture());
}

TEST(TextureRendererTest, AStampTintsItsSquareOverThePreviousContent)
{
    // Four units over four pixels make one unit a pixel. A stamp of size 2 at (2, 2) spans 1 to 3,
    // so it covers pixels 1 and 2 on each axis.
    Textures::TextureRenderer renderer({0, 0, 4, 4}, StampProps(), 4);
    renderer.Clear(Color::Black());
    auto red = std::make_shared<engine::Texture2D>(1, 1, Color{1, 0, 0, 1});
    renderer.Render(red, {2, 2}, 2, {1, 1, 1, 1});
    const engine::RenderTexture& target = *renderer.Texture();
    EXPECT_EQ(target.GetPixel(1, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(target.GetPixel(2, 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(target.GetPixel(0, 0), Color::Black());
    EXPECT_EQ(target.GetPixel(3, 1), Color::Black());

    // A half-transparent tint blends over what is there; a second stamp keeps the first.
    renderer.Render(std::make_shared<engine::Texture2D>(1, 1, Color::White()), {0.5f, 3.5f}, 1, {0, 1, 1, 0.5f});
    // Half of the tinted white (0, 1, 1) plus half of the black beneath gives 0.5 in green and
    // blue, and the target stays opaque.
    EXPECT_EQ(target.GetPixel(0, 3), (Color{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(target.GetPixel(1, 3), Color::Black());
    EXPECT_EQ(target.GetPixel(1, 1), (Color{1, 0, 0, 1}));

    renderer.Dispose();
    EXPECT_FALSE(target.IsCreated());
}

TEST(UVRectMapperTest, ProjectsWorldXZIntoTheRectAndRefusesAnEmptyRect)
{
    engine::Engine engine;
    engine::Transform& place = engine::SceneObject::Create("Ground")->GetTransform();
    place.SetPosition({1, 0, 1});
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Box({2, 2, 2});
    Geometry::UVRectMapper::Map(place, *mesh, {0, 0, 4, 2});
    // The box spans -1 to 1 and the object stands at (1, 0, 1), so world x and z run from 0 to 2.
    // A vertex at x = 1 gets u = 2/4 = 0.5.
    EXPECT_EQ(mesh->GetUVs(0)[0], glm::vec4((mesh->Vertices()[0].x + 1) / 4, (mesh->Vertices()[0].z + 1) / 2, 0, 0));
    const std::vector<glm::vec4> before = mesh->GetUVs(0);
    // A zero width cannot be divided by; the refusal must come before any write, so the earlier
    // UVs are compared afterwards.
    EXPECT_THROW(Geometry::UVRectMapper::Map(place, *mesh, {0, 0, 0, 2}), std::invalid_argument);
    EXPECT_EQ(mesh->GetUVs(0), before);
}

TEST(TextureRendererDemoTest, ShowsTheTargetOnTheMeshAndStampsOnCommand)
{
    // The types are registered before the store loads the props, which are asked for by type.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine::AssetStore store(engine::ContentFolder::Default());
    engine::SceneObject* board = engine::SceneObject::Create("Board");
    auto* filter = board->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(engine::Mesh::Box({1, 1, 1}));
    auto* meshRenderer = board->AddComponent<engine::MeshRenderer>();
    meshRenderer->SetSharedMaterials({std::make_shared<engine::Material>()});
    auto* demo = board->AddComponent<Textures::TextureRendererTest>();
    demo->rendererProps = store.LoadResource<Textures::TextureRendererProps>("TechArt/TextureRendererProps");
    ASSERT_TRUE(demo->rendererProps);
    demo->resolution = 8;
    // A unit square around the origin at resolution 8 puts the centre at the corner of pixel (4,
    // 4), the one read below.
    demo->rect = {-0.5f, -0.5f, 1, 1};
    demo->tex = std::make_shared<engine::Texture2D>(2, 2, Color::White());
    demo->renderer = meshRenderer;
    demo->filter = filter;
    // Called by hand once all fields are set, since it creates the renderer from them and puts the
    // target on the mesh's material.
    demo->Begin();
    EXPECT_EQ(meshRenderer->GetMaterial()->GetTexture("_MainTex"), demo->Renderer()->Texture());
    demo->RenderCommand();
    EXPECT_EQ(demo->Renderer()->Texture()->GetPixel(4, 4), Color::White());
    demo->ClearCommand();
    EXPECT_EQ(demo->Renderer()->Texture()->GetPixel(4, 4), Color::Black());
}

} // namespace
