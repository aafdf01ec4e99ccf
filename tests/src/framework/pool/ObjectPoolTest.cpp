/*
 * Tests a keyed object pool against a live engine. Pop hands out an object waiting under a key, or
 * makes one from that key's template, and Push switches the object off and files it for a later
 * Pop. Calls without a key share a default key. Delayed pushes take effect only as the engine is
 * stepped, so those tests advance frames before looking at the result.
 */
#include "PoolTemplates.h"

#include "framework/pool/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using Orvex::Core::Utils::ObjectPool;
using pool_testing::MakeTemplate;

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the pool goes first, then the templates, and the
    // engine last.
    engine::Engine engine;
    engine::LogCapture log;
    std::shared_ptr<engine::Template> a = MakeTemplate("A");
    std::shared_ptr<engine::Template> b = MakeTemplate("B");
    ObjectPool<std::uint8_t> pool;
};

TEST_F(ObjectPoolTest, NewPoolWithoutTemplatesGivesNone)
{
    EXPECT_EQ(pool.Pop(), nullptr);
}

TEST_F(ObjectPoolTest, AKeyKeepsItsFirstTemplate)
{
    engine::SceneObject* first = pool.Pop(3, a.get());
    // Key 3 is already tied to A, so passing B here changes nothing and the second object is named
    // A too.
    engine::SceneObject* second = pool.Pop(3, b.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "A");
    EXPECT_EQ(second->Name(), "A");
}

TEST_F(ObjectPoolTest, PushedObjectsWaitInactiveAndComeBackLastReturnedFirst)
{
    engine::SceneObject* first = pool.Pop(a.get());
    engine::SceneObject* second = pool.Pop(a.get());
    pool.Push(first);
    pool.Push(second);
    EXPECT_FALSE(first->ActiveSelf());

    // The objects wait as a stack: second was pushed last, so it comes out before first.
    EXPECT_EQ(pool.Pop(), second);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(pool.Pop(a.get()), first);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(ObjectPoolTest, WithoutDefaultKeyTemplatePopMakesFromTheFirstRegisteredKey)
{
    // Key 7 is registered before key 2, so the fallback must follow the order of registration.
    // Choosing the lowest key would give A.
    pool.Pop(7, b.get());
    pool.Pop(2, a.get());
    engine::SceneObject* made = pool.Pop();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "B");
}

TEST_F(ObjectPoolTest, DestroyedObjectsAreNeitherPushedNorPopped)
{
    engine::SceneObject* kept = pool.Pop(5, a.get());
    engine::SceneObject* gone = pool.Pop(5, a.get());
    pool.Push(5, kept);
    pool.Push(5, gone);
    engine.DestroyImmediate(*gone);
    pool.Push(5, nullptr);

    // The destroyed one on top does not hide the kept one beneath.
    EXPECT_EQ(pool.Pop(5, a.get()), kept);

    // The object is read and pushed again after its destruction, so it is held through a Ref and
    // not a bare pointer.
    const engine::Ref<engine::SceneObject> late(pool.Pop(a.get()));
    engine.DestroyImmediate(*late);
    pool.Push(late.Get());
    // The destroyed object was not filed, so this Pop has to make a new one from the default key's
    // template.
    EXPECT_NE(pool.Pop(), nullptr);
}

TEST_F(ObjectPoolTest, MissingTemplateIsLoggedAndGivesNone)
{
    EXPECT_EQ(pool.Pop(4, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "ObjectPool: Pop(): no template"));
}

TEST_F(ObjectPoolTest, DelayedPushWaitsScaledTimeOnTheObjectsOwnRoutine)
{
    engine::SceneObject* message = pool.Pop(a.get());
    pool.Push(message, 0.5f);
    // The frame counts bracket the delay: 20 frames must be shorter than 0.5 seconds of game time,
    // the 60 at time scale zero add nothing, and 20 + 15 = 35 must reach it.
    engine.StepFrames(20);
    EXPECT_TRUE(message->ActiveSelf());
    engine.Time().SetTimeScale(0.0f);
    engine.StepFrames(60);
    EXPECT_TRUE(message->ActiveSelf());
    engine.Time().SetTimeScale(1.0f);
    engine.StepFrames(15);
    EXPECT_FALSE(message->ActiveSelf());
    EXPECT_EQ(pool.Pop(), message);
}

TEST_F(ObjectPoolTest, DelayedPushSkipsObjectsWithoutBehavioursOrSwitchedOffMeanwhile)
{
    const auto bare = MakeTemplate("Bare", false);
    engine::SceneObject* plain = pool.Pop(1, bare.get());
    pool.Push(plain, 0.1f);
    engine::SceneObject* hidden = pool.Pop(a.get());
    pool.Push(hidden, 0.1f);
    // Switching the object off drops the pending push, and switching it on again does not bring it
    // back.
    hidden->SetActive(false);
    hidden->SetActive(true);
    engine.StepFrames(30);

    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_NE(pool.Pop(), hidden);
}

TEST_F(ObjectPoolTest, DelayedPushOutlivingItsPoolDoesNothing)
{
    auto shortLived = std::make_unique<ObjectPool<std::uint8_t>>();
    engine::SceneObject* message = shortLived->Pop(a.get());
    shortLived->Push(message, 0.1f);
    // The pool goes before the 0.1 seconds are over, so the pending push finds no pool and the
    // object stays active.
    shortLived.reset();
    engine.StepFrames(30);
    EXPECT_TRUE(message->ActiveSelf());
}

} // namespace
