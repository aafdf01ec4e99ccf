/*
 * Checks how requests for the install referrer are answered through a bridge component that sits
 * between static callers and the native plugin. The fixture prepares the native answer; a test
 * creates the bridge, asks for the details and gets a task that completes when the native side
 * calls back. Without a bridge, the task fails at once.
 */
#include "services/referrer/InstallReffererBridge.h"

#include "sdk/referrer/InstallReferrerNative.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using Orvex::Core::Referrer::InstallReffererBridge;

namespace {

class InstallReffererBridgeTest : public ::testing::Test {
protected:
    InstallReffererBridgeTest()
    {
        m_container.Bind<sdk::InstallReferrerNative>().FromInstance(&m_native);
        m_container.Start();
        m_native.SetAnswer("utm_source=store");
    }
    // Runs before the members are destroyed, so the bridge goes while the native object and the
    // container still exist.
    ~InstallReffererBridgeTest() override { m_engine.Scenes().DestroyAll(); }

    void CreateBridge()
    {
        auto* bridge = engine::SceneObject::Create("Bridge Holder")->AddComponent<InstallReffererBridge>();
        // Injection comes before the first step, so the bridge has its native object by the time
        // the engine starts it.
        m_container.Inject(*bridge);
        m_engine.Step();
    }

    engine::Engine m_engine;
    sdk::InstallReferrerNative m_native;
    engine::DiContainer m_container;
};

TEST_F(InstallReffererBridgeTest, EveryPendingRequestGetsTheAnswer)
{
    CreateBridge();
    auto first = InstallReffererBridge::GetAttributionDetails();
    auto second = InstallReffererBridge::GetAttributionDetails();
    EXPECT_FALSE(first->IsCompleted());
    m_engine.StepFrames(30);
    ASSERT_TRUE(first->IsCompleted());
    ASSERT_TRUE(second->IsCompleted());
    EXPECT_EQ(first->Result(), "utm_source=store");
    EXPECT_EQ(second->Result(), "utm_source=store");
    EXPECT_EQ(m_native.Calls().front(), "SetContext(currentActivity)");
}

TEST_F(InstallReffererBridgeTest, AnAnswerNobodyAskedForIsIgnoredAndTheFirstAnswerStays)
{
    CreateBridge();
    InstallReffererBridge* bridge = nullptr;
    // The object was created as "Bridge Holder" but is found under ObjectName among the keep-alive
    // roots, so the bridge renames and moves its own object.
    for (auto* root : m_engine.Scenes().KeepAliveScene().RootObjects())
        if (root->Name() == InstallReffererBridge::ObjectName) bridge = root->GetComponent<InstallReffererBridge>();
    ASSERT_NE(bridge, nullptr);
    // No request is pending, so this text is dropped and not saved for the task made next.
    bridge->AndroidCallback("unasked");
    auto task = InstallReffererBridge::GetAttributionDetails();
    bridge->AndroidCallback("first");
    bridge->AndroidCallback("second");
    EXPECT_EQ(task->Result(), "first");
}

TEST_F(InstallReffererBridgeTest, WithoutABridgeTheRequestFails)
{
    engine::LogCapture log;
    auto task = InstallReffererBridge::GetAttributionDetails();
    EXPECT_TRUE(task->IsFaulted());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "GetAttributionDetails()"));
}

} // namespace
