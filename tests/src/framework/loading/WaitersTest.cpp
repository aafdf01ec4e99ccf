/*
 * Drives the loading sequence and the sub-loaders with stub commands whose results the tests
 * choose. The container hands all bound waiters to the controller, which sorts them and chains
 * them into one command; the tests run that command and step the engine to move from one waiter to
 * the next. A journal records which waiters started, and the results list records how the whole
 * command ended.
 */
#include "framework/commands/MacroCommandsFactory.h"
#include "framework/loading/AbstractWaiter.h"
#include "framework/loading/AppSubLoadersController.h"
#include "framework/loading/WaitersController.h"

#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvex::Modules::Core::Loading;
using namespace Modules::Core::Modules::Scripts::Commands;
using Orvex::Core::Commands::AbstractCommand;
using Orvex::Core::Commands::ICommand;
using Orvex::Core::Commands::custom::ActionCommand;
using ::testing::ElementsAre;

namespace {

// Completes with its result inside Execute, or when told to.
class StepWaiter : public AbstractWaiter {
public:
    // An empty result leaves the waiter pending after Execute until Finish is called.
    StepWaiter(int order, std::vector<int>* journal, std::optional<bool> result)
        : m_order(order)
        , m_journal(journal)
        , m_resultAtOnce(result)
    {
    }
    int Order() const override { return m_order; }
    void Finish(bool result) { Complete(result); }

protected:
    void Execute() override
    {
        // Written before completing, so the journal shows the start order even where completion
        // happens inside this call.
        m_journal->push_back(m_order);
        if (m_resultAtOnce) Complete(*m_resultAtOnce);
    }

private:
    int m_order;
    std::vector<int>* m_journal;
    std::optional<bool> m_resultAtOnce;
};

class StubSubLoader : public IAppSubLoader {
public:
    explicit StubSubLoader(bool hasWork)
        : m_hasWork(hasWork)
    {
    }
    const engine::ReadOnlyReactiveProperty<float>& LoadingProgress() const override { return progress; }
    // Gives null when there is no work, which a caller has to accept. Otherwise the command only
    // stores its completion callback on Execute, so finish is empty until the command has been
    // run.
    std::shared_ptr<AbstractCommand> GetLoader() override
    {
        return m_hasWork ? std::make_shared<ActionCommand>([this](std::function<void(bool)> done) { finish = done; }) : nullptr;
    }

    engine::ReactiveProperty<float> progress{0.0f};
    std::function<void(bool)> finish;

private:
    bool m_hasWork;
};

// Binds what the controllers need to build their commands, with automatic start switched off so
// that a test decides when the sequence is first built.
class WaitersTest : public ::testing::Test {
protected:
    WaitersTest()
    {
        container.Bind<SequenceCommand::Factory>().AsSingle();
        container.Bind<ParallelCommand::Factory>().AsSingle();
        container.Bind<ActionCommand::Factory>().AsSingle();
        container.Bind<MacroCommandsFactory>().AsSingle();
        container.Bind<bool>().WithId(WaitersController::AUTO_START_WAITERS_ID).FromInstance(std::make_shared<bool>(false));
    }

    std::shared_ptr<AbstractCommand> Run(const std::shared_ptr<AbstractCommand>& command)
    {
        // The handler is added before Execute because a command may complete inside that call, and
        // its result would then be missed.
        command->AddCompleted([this](ICommand&, bool result) { results.push_back(result); });
        command->Execute();
        return command;
    }

    void BindWaiter(int order, std::optional<bool> result)
    {
        // Repeated calls add further bindings for the same interface, and the controller gets them
        // all.
        container.Bind<IWaiter>().To<StepWaiter>(order, &journal, result).AsCached();
    }

    // The waiters hold a pointer to this journal. It stands above the container because members
    // are destroyed in reverse order, so the container goes first.
    std::vector<int> journal;
    std::vector<bool> results;
    engine::LogCapture log;
    engine::Engine engine;
    engine::DiContainer container;
};

TEST_F(WaitersTest, NoWaitersGiveAnEmptySequenceThatSucceedsAtOnce)
{
    container.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    auto* controller = container.Resolve<IWaitersController>();
    auto loader = Run(controller->GetWaitersLoader());
    EXPECT_THAT(results, ElementsAre(true));

    // The sequence is built once. A second request returns the same command, even after it has
    // finished, and says so in the log.
    EXPECT_EQ(controller->GetWaitersLoader(), loader);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "Return existing waiter"));
}

TEST_F(WaitersTest, WaitersRunInAscendingOrderAndEachTakesAFrame)
{
    // Bound in mixed order, so the journal shows sorting by order and not by binding.
    BindWaiter(0, true);
    BindWaiter(-100, true);
    BindWaiter(-40, true);
    container.Bind<IWaitersController>().To<WaitersController>().AsSingle();

    Run(container.Resolve<IWaitersController>()->GetWaitersLoader());
    // The first waiter starts inside Execute. Each later one needs a step, although every waiter
    // here completes at once.
    EXPECT_THAT(journal, ElementsAre(-100));
    engine.Step();
    EXPECT_THAT(journal, ElementsAre(-100, -40));
    // One step starts the last waiter and another lets the sequence report its end.
    engine.StepFrames(2);
    EXPECT_THAT(journal, ElementsAre(-100, -40, 0));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(WaitersTest, AFailingWaiterEndsTheSequence)
{
    BindWaiter(-60, false);
    BindWaiter(-45, true);
    container.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    Run(container.Resolve<IWaitersController>()->GetWaitersLoader());
    // More frames than two waiters need, so the second would have shown up in the journal if the
    // failure had not stopped the sequence.
    engine.StepFrames(5);
    EXPECT_THAT(journal, ElementsAre(-60));
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(WaitersTest, AutoStartBuildsTheSequenceAtInjectionOnlyWhenOn)
{
    container.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    container.Resolve<IWaitersController>()->GetWaitersLoader();
    // Nothing was built at injection, so the first request creates the sequence and logs no reuse.
    EXPECT_FALSE(log.Contains(engine::Log::Level::Info, "Return existing waiter"));

    // This container has no binding for the automatic start flag, which counts as on. The sequence
    // then exists before the first request, and that request logs the reuse.
    engine::DiContainer autoStarting;
    autoStarting.Bind<MacroCommandsFactory>().AsSingle();
    autoStarting.Bind<SequenceCommand::Factory>().AsSingle();
    autoStarting.Bind<ParallelCommand::Factory>().AsSingle();
    autoStarting.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    autoStarting.Resolve<IWaitersController>()->GetWaitersLoader();
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "Return existing waiter"));
}

TEST_F(WaitersTest, SubLoadersShareOneParallelCommandAndAMeanProgress)
{
    StubSubLoader half(true);
    StubSubLoader full(true);
    StubSubLoader idle(false);
    container.Bind<IAppSubLoader>().FromInstance(&half);
    // Bound between the other two, so a null loader in the middle must be skipped without
    // upsetting its neighbours.
    container.Bind<IAppSubLoader>().FromInstance(&idle);
    container.Bind<IAppSubLoader>().FromInstance(&full);
    container.Bind<AppSubLoadersController>().AsSingle();
    auto* controller = container.Resolve<AppSubLoadersController>();

    const auto loader = Run(controller->GetLoader());
    half.progress.SetValue(0.5f);
    full.progress.SetValue(1.0f);
    // The mean covers only loaders with work: (0.5 + 1.0) / 2 = 0.75. Counting the idle one at 0
    // would give 0.5.
    EXPECT_FLOAT_EQ(controller->LoadingProgress().Value(), 0.75f);

    half.finish(true);
    // One of the two parts is still open, so the parallel command has not completed.
    EXPECT_TRUE(results.empty());
    full.finish(true);
    EXPECT_THAT(results, ElementsAre(true));

    controller->Dispose();
    // After Dispose the controller no longer follows its sub-loaders. If it did, the mean would
    // fall to (0 + 1.0) / 2 = 0.5.
    half.progress.SetValue(0.0f);
    EXPECT_FLOAT_EQ(controller->LoadingProgress().Value(), 0.75f);
}

} // namespace
