/*
 * Checks a session record that keeps one args object per widget type: created on request, found by
 * type or by a registered base type, and wiped in place by Clear. The suite first registers the
 * two title types with their bases in the global type registry. CoinsData stays unregistered and
 * is looked up only as itself.
 */
#include "game/flow/session/MainDataModel.h"
#include "game/flow/session/SessionArgs.h"

#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

using Orvex::GameCore::SessionArgs;

namespace {

struct TitleData : Orvex::Core::UI::UIPanelData {};
struct WinTitleData : TitleData {};
struct CoinsData : Orvex::Core::UI::UIPanelData {
    int coins = 0;
};

class SessionArgsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& types = engine::TypeRegistry::Global();
        types.Register<TitleData, Orvex::Core::UI::UIPanelData>("Tests.Session.TitleData", "Tests");
        types.Register<WinTitleData, TitleData>("Tests.Session.WinTitleData", "Tests");
    }
};

TEST_F(SessionArgsTest, LookupsMatchTheTypeOrOneOfItsBasesInInsertionOrder)
{
    SessionArgs session;
    const auto title = session.GetOrCreateWidgetArgs<TitleData>();
    const auto coins = session.GetOrCreateWidgetArgs<CoinsData>();

    EXPECT_EQ(session.GetWidgetArgs(typeid(TitleData)), title);
    EXPECT_EQ(session.GetWidgetArgs(typeid(WinTitleData)), title) << "an entry of a base type matches";
    EXPECT_EQ(session.GetWidgetArgs<WinTitleData>(), nullptr) << "but it is not a WinTitleData";
    EXPECT_EQ(session.GetWidgetArgs<CoinsData>(), coins);

    const auto winTitle = session.GetOrCreateWidgetArgs<WinTitleData>();
    ASSERT_NE(winTitle, nullptr);
    // Title, coins and win title make three: the TitleData entry did not satisfy a request for
    // WinTitleData, so a new object was made beside it.
    EXPECT_EQ(session.WidgetArgs().size(), 3u);
    EXPECT_EQ(session.GetWidgetArgs(typeid(TitleData)), title) << "a derived entry does not match its base";
    EXPECT_EQ(session.GetOrCreateWidgetArgs<CoinsData>(), coins) << "an existing entry is not made again";
}

TEST_F(SessionArgsTest, ClearEmptiesTheOneRecordTheModelHolds)
{
    Orvex::GameCore::Main::DataModel model;
    const std::shared_ptr<SessionArgs> session = model.LastSessionData();
    session->IsWin = true;
    session->RestartsCount = 2;
    session->GetOrCreateWidgetArgs<CoinsData>()->coins = 5;

    session->Clear();
    // The model must go on handing out the same object, because a holder of the shared pointer
    // would otherwise keep reading a stale record.
    EXPECT_EQ(model.LastSessionData(), session);
    EXPECT_FALSE(session->IsWin);
    EXPECT_EQ(session->RestartsCount, 0);
    EXPECT_TRUE(session->WidgetArgs().empty());
    EXPECT_EQ(session->GetWidgetArgs<CoinsData>(), nullptr);
}

} // namespace
