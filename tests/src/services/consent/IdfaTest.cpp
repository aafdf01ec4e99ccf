/*
 * Tests the iOS tracking-consent step: which answers are reported to analytics, when the step
 * counts as completed, and on which platform it is installed. The fixture binds a controller to a
 * dialog with a settable answer and lets analytics write to the journal, so the reported events
 * can be compared as text.
 */
#include "services/consent/IdfaController.h"
#include "services/consent/IdfaInstaller.h"
#include "services/consent/IdfaWaiter.h"

#include "tests/src/services/ads/AdManagerFixture.h"

#include "framework/commands/ActionCommand.h"

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Orvex::Core::Consent::IdfaController;
using Status = sdk::TrackingConsentDialog::AuthorizationStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class IdfaTest : public Orvex::Core::Ads::testing::AdJournalTest {
protected:
    // The platform is a process-wide setting, so it is put in place before anything is bound or
    // created and undone in the destructor, or later tests would run as an iPhone.
    IdfaTest()
    {
        engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        m_analytics.Install(m_container);
        m_container.Bind<engine::IKeyValueStore>().FromInstance(&m_store);
        m_container.Bind<sdk::TrackingConsentDialog>().FromInstance(&m_dialog);
        m_container.Bind<IdfaController>().AsSingle();
        m_container.Start();
        m_analytics.Start();
        m_controller = m_container.Resolve<IdfaController>();
    }
    ~IdfaTest() override { engine::Device::Reset(); }

    // Declaration order matters: the sink writes to the base fixture's journal, the analytics take
    // the sink, and the container comes after the objects it points to, so it is destroyed before
    // them.
    Orvex::Core::Ads::testing::JournalAnalyticsSink m_sink{m_journal};
    Pinfray::testing::SinkAnalytics m_analytics{m_sink};
    engine::MemoryKeyValueStore m_store;
    sdk::TrackingConsentDialog m_dialog;
    engine::DiContainer m_container;
    IdfaController* m_controller = nullptr;
};

// Completion does not depend on the answer: all four finish the step, and only Denied and
// Authorized leave an event. The journal is cleared for each one because they share a controller.
TEST_F(IdfaTest, OnlyADenialOrAnApprovalIsReported)
{
    const std::pair<Status, std::vector<std::string>> answers[] = {
        {Status::NotDetermined, {}},
        {Status::Restricted, {}},
        {Status::Denied, {R"(analytics popup_idfa_deny {"popup_type":"native"})"}},
        {Status::Authorized, {R"(analytics popup_idfa_allow {"popup_type":"native"})"}},
    };
    for (const auto& [status, events] : answers) {
        m_journal.clear();
        m_controller->OnAuthorizationRequestDone(status);
        EXPECT_EQ(m_journal, events) << static_cast<int>(status);
        EXPECT_TRUE(m_controller->Completed().Value());
    }
}

// The request is asynchronous: Completed is still false right after ShowRequest and turns true
// during the three-second wait, when the answer is reported and the store remembers the showing.
TEST_F(IdfaTest, TheDialogIsShownOncePerInstallationOnRecentIos)
{
    m_dialog.SetAnswer(Status::Denied);
    m_controller->ShowRequest();
    EXPECT_FALSE(m_controller->Completed().Value());
    Wait(3.0f);
    EXPECT_TRUE(m_controller->Completed().Value());
    EXPECT_THAT(m_journal, ElementsAre(R"(analytics popup_idfa_deny {"popup_type":"native"})"));
    EXPECT_TRUE(IdfaController::IsRequestShowed(m_store));

    // Shown already, or an iOS before 14.5: done at once, no dialog.
    engine::Device::SetOperatingSystem("iOS 14.4");
    EXPECT_FALSE(m_controller->CheckIOSVersion());
    // The third number must not upset the comparison with 14.5: 14.4 is too old, 14.5.1 is recent
    // enough.
    engine::Device::SetOperatingSystem("iOS 14.5.1");
    EXPECT_TRUE(m_controller->CheckIOSVersion());
    // The one call comes from ShowRequest above; checking the version opens no dialog.
    EXPECT_EQ(m_dialog.Calls().size(), 1u);
}

// The platform is set before Install, and each round has its own container, so a binding made for
// one platform cannot show up in the other's check.
TEST(IdfaInstallerTest, AndroidGetsNoTrackingConsentStep)
{
    for (const auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
        engine::Device::SetPlatform(platform);
        engine::DiContainer container;
        container.Install<Orvex::Core::Consent::IdfaInstaller>();
        EXPECT_EQ(container.HasBinding<Orvex::Modules::Core::Loading::IWaiter>(), platform == engine::RuntimePlatform::IPhonePlayer);
    }
    engine::Device::Reset();
}

} // namespace
