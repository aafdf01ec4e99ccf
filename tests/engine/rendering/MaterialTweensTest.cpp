/*
 * Checks that a material tween reaches its end value, holds the material until it is done, and can
 * be stopped through the material's address.
 */
#include "engine/core/Engine.h"
#include "engine/rendering/MaterialTweens.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

TEST(MaterialTweensTest, FloatReachesItsEndAndKeepsTheMaterialWhileItRuns)
{
    Engine engine;
    engine.Time().SetFrameStep(0.25f);
    auto material = std::make_shared<Material>();
    material->SetFloat("MaskWeight", 1.0f);
    const std::weak_ptr<Material> watched = material;
    MaterialTweens::Float(material, "MaskWeight", 0.0f, 1.0f).SetEase(Ease::Linear);
    // Two frames of 0.25 s are half of the one-second tween, so a linear run from 1 to 0 stands at
    // 0.5.
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("MaskWeight"), 0.5f);

    // The renderer that drew with it is gone: the tween still has it to write to.
    material.reset();
    EXPECT_FALSE(watched.expired());
    // Two more frames finish the tween and two are spare; its end releases the last reference.
    engine.StepFrames(4);
    EXPECT_TRUE(watched.expired());
}

TEST(MaterialTweensTest, KillByTargetMatchesTheMaterial)
{
    Engine engine;
    engine.Time().SetFrameStep(0.25f);
    auto material = std::make_shared<Material>();
    MaterialTweens::Float(material, "MaskWeight", 1.0f, 1.0f);
    EXPECT_EQ(Tweens::KillTarget(static_cast<const void*>(material.get())), 1);
    engine.StepFrames(8);
    EXPECT_FLOAT_EQ(material->GetFloat("MaskWeight"), 0.0f);
}

} // namespace
