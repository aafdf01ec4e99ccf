/*
 * Checks that giving a graphic its own material copies the shared one it held, so later writes
 * reach that graphic alone, and that a graphic without a material gets a new one.
 */
#include "engine/rendering/GraphicMaterial.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(GraphicMaterialTest, AGraphicsOwnMaterialStartsAsACopyAndChangesNoOtherGraphic)
{
    Engine engine;
    auto shared = std::make_shared<Material>(nullptr, "cells");
    shared->SetFloat("_Glow", 2.0f);
    Image* first = SceneObject::Create("First")->AddComponent<Image>();
    Image* second = SceneObject::Create("Second")->AddComponent<Image>();
    first->SetMaterial(shared);
    second->SetMaterial(shared);

    Material& own = GiveOwnMaterial(*first);
    // `own` is the very material the first image now holds, so 5 lands there, while `shared` keeps
    // 2 and the second image still points at `shared`.
    own.SetFloat("_Glow", 5.0f);
    EXPECT_EQ(own.Name(), "cells");
    EXPECT_EQ(first->GetMaterial().get(), &own);
    EXPECT_EQ(second->GetMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 2.0f);

    Image* bare = SceneObject::Create("Bare")->AddComponent<Image>();
    GiveOwnMaterial(*bare).SetInt("_Colors", 2);
    ASSERT_NE(bare->GetMaterial(), nullptr) << "a graphic without a material gets a fresh one";
    EXPECT_EQ(bare->GetMaterial()->GetInt("_Colors"), 2);
    engine.Scenes().DestroyAll();
}

} // namespace
} // namespace engine
