#include "PoolTemplates.h"

#include "framework/pool/ComponentPool.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

using Orvex::Core::Utils::ComponentPool;
using pool_testing::MakeTemplate;

namespace {

class ComponentPoolTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<engine::Template> proto = MakeTemplate("Cell");
    engine::SceneObject* parent = engine::SceneObject::Create("Row");
};

TEST_F(ComponentPoolTest, RentMakesUnderTheParentAndReturnedInstancesAreRentedAgain)
{
    ComponentPool<engine::Camera> pool(proto.get(), &parent->GetTransform());
    engine::Camera* first = pool.Rent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().Parent(), parent);

    pool.Return(first);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ComponentPoolTest, ClearDestroysTheReturnedAndDestroyedOnesAreNotRented)
{
    ComponentPool<engine::Camera> pool(proto.get(), &parent->GetTransform());
    engine::Camera* returned = pool.Rent();
    engine::Camera* gone = pool.Rent();
    pool.Return(returned);
    pool.Return(gone);
    engine.DestroyImmediate(gone->GetSceneObject());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Rent(), returned);

    pool.Return(returned);
    const engine::Ref<engine::Camera> watched(returned);
    pool.Clear();
    engine.Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ComponentPoolTest, PrototypeWithoutTheComponentIsLoggedAndGivesNone)
{
    const auto bare = MakeTemplate("Bare", false);
    ComponentPool<engine::Camera> pool(bare.get(), &parent->GetTransform());
    EXPECT_EQ(pool.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "has no such component"));
    EXPECT_TRUE(parent->Children().empty());

    ComponentPool<engine::Camera> empty(nullptr, nullptr);
    EXPECT_EQ(empty.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no prototype"));
}

} // namespace
