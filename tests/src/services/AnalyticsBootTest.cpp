/*
 * Boots the complete game on a simulated Android phone with recording analytics SDKs and checks
 * what a first launch sends out. Boot builds the application on an in-memory store and steps the
 * engine until the loading screen has gone, and the test then reads the records gathered in
 * m_sink. Sink, store and engine are declared before the application, so they outlive it during
 * teardown.
 */
#include "Application.h"
#include "services/firebase/CustomFirebaseManager.h"

#include "framework/loading/LoadingScreenController.h"

#include "sdk/SdkStandIns.h"
#include "sdk/analytics/RecordingAnalyticsSink.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

namespace {

// The whole game booted on an Android phone with every analytics SDK, as a play run has them.
class AnalyticsBootTest : public ::testing::Test {
protected:
    // The platform is set through a static call, so without this reset it would carry over into
    // the next test.
    ~AnalyticsBootTest() override { engine::Device::Reset(); }

    void Boot(sdk::FirebaseScenario firebase)
    {
        engine::Device::SetPlatform(engine::RuntimePlatform::Android);
        m_application = std::make_unique<Pinfray::Application>(m_store, std::make_unique<sdk::SdkStandIns>(m_sink, std::move(firebase)));
        m_application->Boot();
        // A failed ASSERT leaves only Boot, and the test body would still go on. The 2000 bounds
        // the wait, so a boot that hangs fails instead of looping for good.
        ASSERT_TRUE(m_engine.StepUntil([this] { return BootOver(); }, 2000));
    }
    // Needs both the game scene and a hidden loading screen. With no loading screen under the
    // kept-alive roots the answer is false, so the wait goes on.
    bool BootOver()
    {
        for (engine::SceneObject* root : m_engine.Scenes().KeepAliveScene().RootObjects())
            if (auto* loading = root->GetComponentInChildren<Orvex::Modules::Core::Loading::LoadingScreenController>(true))
                return m_engine.Scenes().GetSceneByName("GameScene") && !loading->GetSceneObject().ActiveSelf();
        return false;
    }
    // "service event" of every event sent so far.
    std::vector<std::string> Received() const
    {
        std::vector<std::string> received;
        for (const auto& record : m_sink.Records()) received.push_back(record.service + " " + record.event);
        return received;
    }

    // Declared first so that it captures from before the engine and application exist.
    engine::LogCapture m_log;
    sdk::RecordingAnalyticsSink m_sink;
    engine::MemoryKeyValueStore m_store;
    engine::Engine m_engine;
    std::unique_ptr<Pinfray::Application> m_application;
};

} // namespace

TEST_F(AnalyticsBootTest, TheFirstLaunchReachesEveryServiceAndTheRemoteValuesApply)
{
    sdk::FirebaseScenario firebase;
    firebase.fetch = sdk::FirebaseScenario::FetchOutcome::Success;
    firebase.fetchDelay = 1.0;
    firebase.values = {{"group_id", "group_b"}, {"interstitial_timeout", "45"}};
    Boot(std::move(firebase));

    // Other events may arrive as well and the order is not checked, only that these eight are
    // present.
    EXPECT_THAT(Received(), IsSupersetOf({"amplitude bi_install", "appmetrica bi_install", "facebook bi_install",
                                "appsflyer sessions_start_1", "firebase sessions_start_1", "amplitude bi_install_aso",
                                "amplitude ab_segment", "appmetrica remote_config_applied"}));
    // The loop alone would pass with no bi_install at all; the check above already proves that
    // three services received one.
    for (const auto& record : m_sink.Records())
        if (record.event == "bi_install") {
            EXPECT_EQ(record.parameters["appsflyer_device_id"], sdk::AppsFlyerSdk::DefaultDeviceId);
        }

    const auto* manager = Orvex::Core::Firebase::CustomFirebaseManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_THAT(manager->AppliedKeys(), Contains("interstitial_timeout"));
    // The Amplitude client starts with the Android key authored on its manager.
    EXPECT_THAT(m_application->Sdks().Analytics()->amplitude.Calls().Calls(), Contains(HasSubstr("(key of 29 characters)")));
    EXPECT_TRUE(m_log.Messages(engine::Log::Level::Error).empty());
}
