#pragma once

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Device.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << "{" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << "}";
}

} // namespace engine

namespace engine::testing {

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << actual << " vs " << expected;
}

// The rectangle's world corners as a rectangle (no rotation under test).
inline Rect WorldRect(const RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return Rect::FromMinMax(glm::vec2(corners[0]), glm::vec2(corners[2]));
}

// A child's box in its parent, measured from the parent's top-left corner, y downwards: the way
// layouts are read.
inline Rect BoxFromTopLeft(const RectTransform& child)
{
    const Rect parent = child.ParentRectTransform()->GetRect();
    const Rect own = child.GetRect();
    const glm::vec2 local(child.GetTransform().LocalPosition());
    return {local.x + own.x - parent.x, parent.Max().y - (local.y + own.Max().y), own.width, own.height};
}

// An engine, and the default phone before and after each test.
class UiTest : public ::testing::Test {
protected:
    UiTest() { Device::Reset(); }
    ~UiTest() override { Device::Reset(); }

    static RectTransform* Child(RectTransform* parent, const std::string& name, const glm::vec2& size)
    {
        RectTransform* rect = RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        return rect;
    }

    // A root canvas covering the device screen.
    RectTransform* MakeCanvas(const std::string& name = "canvas", int sortOrder = 0)
    {
        RectTransform* rect = RectTransform::Create(name);
        rect->GetSceneObject().AddComponent<Canvas>()->SetSortOrder(sortOrder);
        return rect;
    }

    Engine engine;
};

} // namespace engine::testing
