/*
 * Drives DeviceChange with simulated device settings and records its two events as text in one
 * journal, so their order can be checked as well as their content. The component polls, so a test
 * adds it to a scene object, steps once to let it start, changes the device and then runs enough
 * frames for the next poll. Device settings and events are static and shared by all tests, so the
 * fixture resets and unsubscribes around each one.
 */
#include "framework/helpers/DeviceChange.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvex::Core::Utils::DeviceChange;
using engine::Device;
using engine::DeviceOrientation;

namespace {

class DeviceChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Device::Reset();
        resolutionId = DeviceChange::OnResolutionChange().Add([this](const glm::vec2& size) {
            journal.push_back("size " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
        });
        orientationId = DeviceChange::OnOrientationChange().Add(
            [this](DeviceOrientation orientation) { journal.push_back("orientation " + std::to_string(static_cast<int>(orientation))); });
    }
    void TearDown() override
    {
        // The handlers hold a pointer to this fixture and the events outlive it, so leaving them
        // subscribed would call into a destroyed object.
        DeviceChange::OnResolutionChange().Remove(resolutionId);
        DeviceChange::OnOrientationChange().Remove(orientationId);
        Device::Reset();
    }

    // Enough frames at normal time scale for at least one poll to fall due.
    void Poll() { engine.StepFrames(31); }

    std::vector<std::string> journal;
    engine::Engine engine;
    std::uint64_t resolutionId = 0;
    std::uint64_t orientationId = 0;
};

TEST_F(DeviceChangeTest, SizeIsAnnouncedBeforeOrientationAndLyingFlatIsNoChange)
{
    engine::SceneObject::Create("Device")->AddComponent<DeviceChange>();
    engine.Step();
    Device::SetOrientation(DeviceOrientation::LandscapeLeft);
    // Set after the orientation, yet expected first in the journal: the order comes from the
    // component, not from the calls.
    Device::SetScreenSize(1920, 1080);
    Poll();
    Device::SetOrientation(DeviceOrientation::FaceUp);
    Poll();
    Device::SetOrientation(DeviceOrientation::Portrait);
    Poll();
    EXPECT_EQ(journal, (std::vector<std::string>{"size 1920x1080", "orientation 3", "orientation 1"}));
}

TEST_F(DeviceChangeTest, PollingWaitsOnScaledTime)
{
    engine::SceneObject::Create("Device")->AddComponent<DeviceChange>();
    engine.Step();
    engine.Time().SetTimeScale(0.0f);
    Device::SetScreenSize(800, 600);
    // Almost four times as many frames as Poll runs, but at time scale zero the wait makes no
    // progress. The change is not lost and is reported once time runs again.
    engine.StepFrames(120);
    EXPECT_TRUE(journal.empty());
    engine.Time().SetTimeScale(1.0f);
    Poll();
    EXPECT_EQ(journal, std::vector<std::string>{"size 800x600"});
}

TEST_F(DeviceChangeTest, AnInstanceMadeAfterAnotherWasDestroyedStillPolls)
{
    engine::SceneObject* first = engine::SceneObject::Create("First");
    first->AddComponent<DeviceChange>();
    engine.Step();
    // Removes the first poller entirely, so the later report can only come from the second one.
    // Anything the first left behind must not stop it.
    engine.DestroyImmediate(*first);

    engine::SceneObject::Create("Second")->AddComponent<DeviceChange>();
    engine.Step();
    Device::SetScreenSize(720, 1280);
    Poll();
    EXPECT_EQ(journal, std::vector<std::string>{"size 720x1280"});
}

} // namespace
