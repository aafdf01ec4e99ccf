/*
 * Runs whole play sessions through the play command and checks their text and exit code. One test
 * compares two sessions of the same seed, the other removes the fight controls from the content
 * and expects the run to give up.
 */
#include "PlayCommand.h"

#include "tests/engine/storage/ScratchDirectory.h"
#include "tests/src/game/flow/GameLoopFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/ui/Device.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

using engine::testing::ScratchDirectory;

// One run's output, with the wall time held apart because it differs between runs and would spoil
// a line for line comparison.
struct Session {
    std::string transcript;
    std::string wallTime;
    int exitCode = 0;
};

class PlayTest : public ::testing::Test {
protected:
    ~PlayTest() override { engine::Device::Reset(); }

    // A fresh session of `levels` levels, its last line (the wall time) apart.
    Session Play(int levels, std::uint32_t seed)
    {
        app::PlayOptions options;
        options.dataDir = directory.Path();
        options.fresh = true;
        options.seed = seed;
        options.levels = levels;
        std::ostringstream out;
        Session run;
        run.exitCode = app::Play(options, out);
        // Device state is reset after each run, so a second session in the same test does not
        // start from what the first one left.
        engine::Device::Reset();
        run.transcript = out.str();
        // The search starts before the final line break, so it finds the one that ends the line
        // before. For "a\nb\n" it starts at index 2 and finds index 1, leaving "a\n" as transcript
        // and "b\n" as wall time.
        const auto last = run.transcript.rfind('\n', run.transcript.size() - 2);
        run.wallTime = run.transcript.substr(last + 1);
        run.transcript.erase(last + 1);
        return run;
    }

    ScratchDirectory directory;
    engine::LogCapture log;
};

TEST_F(PlayTest, TheSameSeedPlaysTheSameSessionLineForLine)
{
    const Session first = Play(3, 7);
    const Session second = Play(3, 7);
    EXPECT_EQ(first.exitCode, 0) << first.transcript;
    EXPECT_NE(first.transcript.find("3 levels played"), std::string::npos) << first.transcript;
    EXPECT_EQ(first.transcript, second.transcript);
    // Contact decides both ways in this session: a fight won by the player's blade, one lost to the bot's.
    for (const char* line : {"your sword kills the bot", "fight 1 won", "the bot's sword kills you", "fight 1 lost"})
        EXPECT_NE(first.transcript.find(line), std::string::npos) << line;
    EXPECT_TRUE(std::regex_match(first.wallTime, std::regex(R"(wall time: [0-9.]+ ms for [0-9.]+ s of game time\n)"))) << first.wallTime;
}

TEST_F(PlayTest, ALoopThatNoLongerMovesOnEndsTheRunNamingWhereItStuck)
{
    // A fight HUD without its weapon row and buttons: the fight can never start.
    Orvex::GameCore::testing::ContentCopy content;
    // The replacement panel keeps only its rectangle and panel component. The content copy has to
    // stay alive until Play returns.
    content.Write("panels/GamePanel.json", nlohmann::ordered_json::parse(R"({"name": "GamePanel", "layer": "UI", "components": [
        {"$type": "Engine.UI.RectTransform, Engine", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
        {"$type": "Orvex.Core.UI.UIPanel, Pinfray", "m_layerOrder": 5}]})"));
    const Session run = Play(1, 3);
    EXPECT_EQ(run.exitCode, 1);
    const std::string stuck = "stuck for 120 s in a fight (Orvex.GameCore.CustomSubLevelStartState); stopping\n";
    // Guards the subtraction below, which would wrap round for a transcript shorter than the
    // expected ending.
    ASSERT_GE(run.transcript.size(), stuck.size());
    EXPECT_EQ(run.transcript.substr(run.transcript.size() - stuck.size()), stuck) << run.transcript;
}

} // namespace
