/*
 * Exercises the action, sequence and parallel commands and the factories that create them. Step
 * supplies the children: each one writes its name to the journal when it starts and reports its
 * result at once or when the test calls finish. Watched creates a composite whose results are
 * collected in completions. Comparing the two lists after each action shows what has started and
 * what has been reported, and LogCapture shows which failures were logged.
 */
#include "framework/commands/ActionCommand.h"
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/commands/ParallelCommand.h"
#include "framework/commands/SequenceCommand.h"

#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Modules::Core::Modules::Scripts::Commands;
using Orvex::Core::Commands::custom::ActionCommand;
using ::testing::ElementsAre;

namespace {

// A child that records when it runs and completes as told: at once, or later through Finish.
struct Step {
    std::string name;
    std::vector<std::string>* journal;
    // Empty until the command has run; calling it before that would throw.
    std::function<void(bool)> finish;

    std::shared_ptr<ActionCommand> Command(std::optional<bool> immediateResult)
    {
        // The action keeps a pointer to this Step, so the Step must stay in place and outlive the
        // command.
        return std::make_shared<ActionCommand>([this, immediateResult](std::function<void(bool)> done) {
            journal->push_back(name);
            finish = done;
            // Tests whether a result was given, not what it is: false still completes at once, as
            // a failure, and only nullopt leaves the command pending.
            if (immediateResult) done(*immediateResult);
        });
    }
};

class CommandsTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    std::vector<bool> completions;
    engine::LogCapture log;

    template <class Command>
    std::shared_ptr<Command> Watched()
    {
        auto command = std::make_shared<Command>();
        // Subscribes before the command is handed out, so a completion inside Execute is not
        // missed.
        command->AddCompleted([this](ICommand&, bool result) { completions.push_back(result); });
        return command;
    }
};

TEST_F(CommandsTest, EmptyCompositesSucceedInsideExecute)
{
    // No step or callback follows, so both results must have been reported before Execute
    // returned.
    Watched<SequenceCommand>()->Execute();
    Watched<ParallelCommand>()->Execute();
    EXPECT_THAT(completions, ElementsAre(true, true));
}

TEST_F(CommandsTest, SequenceRunsChildrenInOrderAndGoesOnSynchronously)
{
    Step a{"a", &journal, {}};
    Step b{"b", &journal, {}};
    auto sequence = Watched<SequenceCommand>();
    sequence->Add(a.Command(true));
    sequence->Add(b.Command(std::nullopt));
    sequence->Execute();
    // Because a finished at once, b was started within the same Execute. The sequence now waits
    // for b.
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    EXPECT_TRUE(completions.empty());
    b.finish(true);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_TRUE(sequence->IsCompleted());
}

TEST_F(CommandsTest, FailingSequenceChildStopsTheRestAndResumesOnTheNextExecute)
{
    Step a{"a", &journal, {}};
    Step b{"b", &journal, {}};
    Step c{"c", &journal, {}};
    auto sequence = Watched<SequenceCommand>();
    sequence->Add(a.Command(true));
    sequence->Add(b.Command(false));
    sequence->Add(c.Command(true));

    sequence->Execute();
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_THAT(log.Messages(engine::Log::Level::Error),
        ElementsAre("Error on execute command Orvex.Core.Commands.custom.ActionCommand. Sequence command failed."));

    // Goes on after the failed child: neither a nor b is run again, so only c is added to the
    // journal.
    sequence->Execute();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
    EXPECT_THAT(completions, ElementsAre(false, true));
}

TEST_F(CommandsTest, ParallelStartsAllAndReportsEveryFailure)
{
    Step a{"a", &journal, {}};
    Step b{"b", &journal, {}};
    Step c{"c", &journal, {}};
    auto parallel = Watched<ParallelCommand>();
    parallel->Add(a.Command(std::nullopt));
    parallel->Add(b.Command(std::nullopt));
    parallel->Add(c.Command(true));
    parallel->Execute();
    // Unlike in a sequence, b and c start although a is still pending.
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
    EXPECT_TRUE(completions.empty());

    a.finish(false);
    b.finish(false);
    // Each failing child is reported on its own, so one Execute can complete more than once and
    // listeners must cope with repeated calls.
    EXPECT_THAT(completions, ElementsAre(false, false));
    EXPECT_EQ(log.Count(engine::Log::Level::Error,
                  "Error on execute command Orvex.Core.Commands.custom.ActionCommand. Parallel command failed."),
        2);
}

TEST_F(CommandsTest, ParallelSucceedsWhenTheLastChildDoes)
{
    Step a{"a", &journal, {}};
    Step b{"b", &journal, {}};
    auto parallel = Watched<ParallelCommand>();
    parallel->Add(a.Command(std::nullopt));
    parallel->Add(b.Command(std::nullopt));
    parallel->Execute();
    b.finish(true);
    // One child is still pending, so no success is reported yet. The children finish in reverse
    // order to show that the order of adding does not matter.
    EXPECT_TRUE(completions.empty());
    a.finish(true);
    EXPECT_THAT(completions, ElementsAre(true));
}

TEST_F(CommandsTest, ActionCommandCompletesOnEveryCallAndNeverWithoutAnAction)
{
    std::function<void(bool)> done;
    auto action = std::make_shared<ActionCommand>([&](std::function<void(bool)> callback) { done = callback; });
    action->AddCompleted([this](ICommand&, bool result) { completions.push_back(result); });
    action->Execute();
    done(true);
    // The command does not guard against a second call: each one is passed on as a completion of
    // its own.
    done(false);
    EXPECT_THAT(completions, ElementsAre(true, false));

    auto empty = std::make_shared<ActionCommand>(nullptr);
    // Without an action there is nobody to report a result, so the command starts but stays
    // incomplete.
    empty->Execute();
    EXPECT_FALSE(empty->IsCompleted());

    // A callback that outlives its command does nothing.
    action.reset();
    done(true);
    EXPECT_EQ(completions.size(), 2u);
}

TEST_F(CommandsTest, FactoriesComeFromTheContainer)
{
    engine::DiContainer container;
    container.Bind<SequenceCommand::Factory>().AsSingle();
    container.Bind<ParallelCommand::Factory>().AsSingle();
    container.Bind<ActionCommand::Factory>().AsSingle();
    container.Bind<MacroCommandsFactory>().AsSingle();

    auto* macros = container.Resolve<MacroCommandsFactory>();
    ASSERT_NE(macros, nullptr);
    EXPECT_NE(dynamic_cast<SequenceCommand*>(macros->Create(MacroCommandType::Sequence).get()), nullptr);
    EXPECT_NE(dynamic_cast<ParallelCommand*>(macros->Create(MacroCommandType::Parallel).get()), nullptr);
    // A value the factory has no command for gives null, so callers with unchecked values must
    // test the result.
    EXPECT_EQ(macros->Create(static_cast<MacroCommandType>(7)), nullptr);

    bool ran = false;
    auto action = container.Resolve<ActionCommand::Factory>()->Create([&](std::function<void(bool)> done) {
        ran = true;
        done(true);
    });
    action->Execute();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(action->IsCompleted());
}

} // namespace
