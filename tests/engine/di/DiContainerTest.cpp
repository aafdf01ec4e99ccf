/*
 * Exercises the dependency injection container from binding to disposal. A test binds contracts to
 * types, instances or methods, may choose a scope, id or condition, then resolves and compares
 * pointers, names and creation counts. Small service classes do the recording: Ads counts
 * constructions, Service logs its lifecycle to a shared list, and consumers such as CoreLoader
 * receive pointers in Inject. Lookup starts in the container asked and moves up to its parents. A
 * failed Resolve gives null and an error in the log, which LogCapture lets the tests read.
 */
#include "engine/di/DiContainer.h"
#include "engine/di/IInitializable.h"
#include "engine/di/SignalBus.h"
#include "engine/log/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::DiContainer;
using engine::Injector;
using engine::LogCapture;
using engine::Log::Level;
using testing::ElementsAre;

namespace {

// What the services below did, in order.
std::vector<std::string> events;

class IAds {
public:
    virtual ~IAds() = default;
    virtual std::string Name() const = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    virtual int Coins() const = 0;
};

// Data before each base moves the bases away from the start of the object, so a wrong
// cast shows up as a wrong answer.
class Ads : public IAds, public IStore {
public:
    // Both constructors count, so created is the number of objects built since SetUp reset it.
    Ads() { ++created; }
    explicit Ads(std::string name, int coins = 0)
        : m_name(std::move(name))
        , m_coins(coins)
    {
        ++created;
    }
    std::string Name() const override { return m_name; }
    int Coins() const override { return m_coins; }

    static inline int created = 0;

private:
    // Defaults that tests rely on: ads and 7 mean the constructor without arguments ran.
    std::string m_name = "ads";
    int m_coins = 7;
};

class OtherAds : public IAds {
public:
    std::string Name() const override { return "other"; }
};

class CoreLoader {
public:
    // CoreLoader has no injectable base; a member function of this name is enough for the
    // container to call it. A missing required service is logged, a missing optional one leaves
    // null without a word.
    void Inject(Injector& injector)
    {
        injector.Get(m_ads);
        injector.GetOptional(m_store);
    }

    IAds* m_ads = nullptr;
    IStore* m_store = nullptr;
};

class Shop {
public:
    void Inject(Injector& injector) { injector.Get(m_ads); }
    IAds* m_ads = nullptr;
};

class DiContainerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both are static and would carry over from one test to the next.
        events.clear();
        Ads::created = 0;
    }
};

TEST_F(DiContainerTest, BindingsAreLazyUnlessNonLazy)
{
    DiContainer container;
    container.Bind<IAds>().To<Ads>().AsSingle();
    // The constructor arguments are given now but used when the object is built, which NonLazy
    // moves to Start.
    container.Bind<IStore>().To<Ads>("eager", 3).AsCached().NonLazy();
    EXPECT_EQ(Ads::created, 0);

    container.Start();
    EXPECT_EQ(Ads::created, 1);
    EXPECT_EQ(container.Resolve<IStore>()->Coins(), 3);
    EXPECT_EQ(Ads::created, 1);

    EXPECT_EQ(container.Resolve<IAds>()->Name(), "ads");
    // Not shared with the store above: that one belongs to a cached binding, this one to the
    // single scope.
    EXPECT_EQ(Ads::created, 2);
}

TEST_F(DiContainerTest, ScopesDecideHowManyInstancesExist)
{
    DiContainer container;
    container.Bind<IAds>().To<Ads>().AsSingle();
    container.Bind<IStore>().To<Ads>().AsSingle();
    container.Bind<Ads>().AsCached();
    container.Bind<OtherAds>().AsTransient();

    // Single: one Ads for every To<Ads> single binding; cached: one for its binding.
    IAds* ads = container.Resolve<IAds>();
    EXPECT_EQ(ads, container.Resolve<IAds>());
    // The two interfaces sit at different addresses inside one Ads, so the store is cast to the
    // full object and then to IAds before comparing.
    EXPECT_EQ(static_cast<IAds*>(dynamic_cast<Ads*>(container.Resolve<IStore>())), ads);
    Ads* cached = container.Resolve<Ads>();
    EXPECT_EQ(cached, container.Resolve<Ads>());
    EXPECT_NE(static_cast<IAds*>(cached), ads);
    EXPECT_EQ(Ads::created, 2);

    EXPECT_NE(container.Resolve<OtherAds>(), container.Resolve<OtherAds>());
}

TEST_F(DiContainerTest, OneBindingAnswersSeveralContracts)
{
    DiContainer container;
    container.Bind<IAds, IStore>().To<Ads>("multi", 11).AsCached();
    // The id holds for both contracts of this binding, and keeps its IAds apart from the one
    // above.
    container.BindInterfacesAndSelfTo<OtherAds, IAds>().AsSingle().WithId("other");

    IAds* ads = container.Resolve<IAds>();
    IStore* store = container.Resolve<IStore>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ads->Name(), "multi");
    EXPECT_EQ(store->Coins(), 11);
    EXPECT_EQ(dynamic_cast<Ads*>(ads), dynamic_cast<Ads*>(store));
    EXPECT_EQ(Ads::created, 1);

    EXPECT_EQ(static_cast<IAds*>(container.ResolveId<OtherAds>("other")), container.ResolveId<IAds>("other"));
}

TEST_F(DiContainerTest, IdsSelectBindings)
{
    struct Banner {
        void Inject(Injector& injector)
        {
            injector.GetId(m_main, "main");
            // Asking without an id matches the binding that has none, so main does not make this
            // ambiguous.
            injector.Get(m_plain);
        }
        IAds* m_main = nullptr;
        IAds* m_plain = nullptr;
    };

    DiContainer container;
    container.Bind<IAds>().To<Ads>("main").AsCached().WithId("main");
    container.Bind<IAds>().To<Ads>("plain").AsCached();

    EXPECT_EQ(container.ResolveId<IAds>("main")->Name(), "main");
    EXPECT_EQ(container.Resolve<IAds>()->Name(), "plain");
    // Banner is not bound; Instantiate builds and injects it all the same.
    auto banner = container.Instantiate<Banner>();
    EXPECT_EQ(banner->m_main->Name(), "main");
    EXPECT_EQ(banner->m_plain->Name(), "plain");

    LogCapture log;
    EXPECT_EQ(container.ResolveId<IAds>("missing"), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Unable to resolve 'IAds' with id 'missing'"));
}

TEST_F(DiContainerTest, InstancesAndMethodsAsTargets)
{
    Ads owned("given", 1);
    auto shared = std::make_shared<Ads>("shared", 2);
    int methodCalls = 0;

    DiContainer container;
    // The container must not delete an instance given by raw pointer: this one is a local
    // variable.
    container.Bind<IAds>().FromInstance(&owned);
    container.Bind<IStore>().FromInstance(shared);
    container.Bind<OtherAds>()
        .FromMethod([&methodCalls](Injector&) {
            ++methodCalls;
            return std::make_shared<OtherAds>();
        })
        .AsCached();
    // No scope is chosen, which means transient, so the method runs again for the second Resolve
    // below.
    container.Bind<CoreLoader>().FromMethod([](Injector& injector) {
        auto* loader = new CoreLoader;
        loader->Inject(injector);
        return std::shared_ptr<CoreLoader>(loader);
    });

    EXPECT_EQ(container.Resolve<IAds>(), &owned);
    EXPECT_EQ(container.Resolve<IStore>(), shared.get());
    OtherAds* other = container.Resolve<OtherAds>();
    EXPECT_EQ(other, container.Resolve<OtherAds>());
    EXPECT_EQ(methodCalls, 1);
    CoreLoader* loader = container.Resolve<CoreLoader>();
    EXPECT_EQ(loader->m_ads, &owned);
    EXPECT_EQ(loader->m_store, shared.get());
    EXPECT_NE(loader, container.Resolve<CoreLoader>());
}

TEST_F(DiContainerTest, InjectsInstantiatedExistingAndPolymorphicObjects)
{
    class Widget : public engine::IInjectable {
    public:
        // Collects bindings without an id, which leaves out OtherAds and gives one entry.
        void Inject(Injector& injector) override { injector.GetAll(m_ads); }
        std::vector<IAds*> m_ads;
    };

    DiContainer container;
    container.Bind<IAds>().To<Ads>().AsSingle();
    container.Bind<IAds>().To<OtherAds>().AsSingle().WithId("other");

    auto loader = container.Instantiate<CoreLoader>();
    EXPECT_EQ(loader->m_ads, container.Resolve<IAds>());
    EXPECT_EQ(loader->m_store, nullptr);

    Shop shop;
    container.Inject(shop);
    EXPECT_EQ(shop.m_ads, loader->m_ads);

    Widget widget;
    engine::IInjectable& asBase = widget;
    container.Inject(asBase);
    ASSERT_EQ(widget.m_ads.size(), 1u);
    EXPECT_EQ(widget.m_ads[0], loader->m_ads);

    Shop queued;
    // Queued objects are filled at Start, so this one must stay alive until then.
    container.QueueForInject(queued);
    EXPECT_EQ(queued.m_ads, nullptr);
    container.Start();
    EXPECT_EQ(queued.m_ads, loader->m_ads);
}

// Injected through its base, as scene components are.
class Hud : public engine::IInjectable {
public:
    void Inject(Injector& injector) override { injector.Get(m_ads); }
    IAds* m_ads = nullptr;
};

TEST_F(DiContainerTest, MissingBindingNamesTheTypeAndTheConsumer)
{
    DiContainer container;
    LogCapture log;
    // The object is still built when a dependency is missing. The whole log is compared, which
    // also proves that the optional store raised no error.
    auto loader = container.Instantiate<CoreLoader>();
    EXPECT_EQ(loader->m_ads, nullptr);
    EXPECT_EQ(log.Messages(Level::Error), std::vector<std::string>{"Unable to resolve 'IAds' while injecting 'CoreLoader'"});

    Hud hud;
    // The message names the actual class, although the argument is typed as its base.
    container.Inject(static_cast<engine::IInjectable&>(hud));
    EXPECT_TRUE(log.Contains(Level::Error, "Unable to resolve 'IAds' while injecting 'Hud'"));

    log.Clear();
    EXPECT_EQ(container.Resolve<IAds>(), nullptr);
    EXPECT_EQ(log.Messages(Level::Error), std::vector<std::string>{"Unable to resolve 'IAds'"});
    log.Clear();
    // Asking whether something exists is not a failure, so neither call may log.
    EXPECT_EQ(container.TryResolve<IAds>(), nullptr);
    EXPECT_FALSE(container.HasBinding<IAds>());
    EXPECT_TRUE(log.Entries().empty());
}

class Egg;
class Chicken {
public:
    void Inject(Injector& injector) { injector.Get(m_egg); }
    Egg* m_egg = nullptr;
};
class Egg {
public:
    void Inject(Injector& injector) { injector.Get(m_chicken); }
    Chicken* m_chicken = nullptr;
};

TEST_F(DiContainerTest, CircularDependenciesAreReported)
{
    using engine::BindingScope;
    for (BindingScope scope : {BindingScope::Transient, BindingScope::Cached, BindingScope::Single}) {
        SCOPED_TRACE(static_cast<int>(scope));
        DiContainer container;
        auto chicken = container.Bind<Chicken>();
        auto egg = container.Bind<Egg>();
        if (scope == BindingScope::Transient) {
            chicken.AsTransient();
            egg.AsTransient();
        } else if (scope == BindingScope::Cached) {
            chicken.AsCached();
            egg.AsCached();
        } else {
            chicken.AsSingle();
            egg.AsSingle();
        }
        LogCapture log;
        Chicken* resolved = container.Resolve<Chicken>();
        ASSERT_NE(resolved, nullptr);
        ASSERT_NE(resolved->m_egg, nullptr);
        // The chain is cut where Chicken would be needed a second time: the egg exists but its
        // chicken stays null. Without the cut the two would keep requesting each other.
        EXPECT_EQ(resolved->m_egg->m_chicken, nullptr);
        EXPECT_EQ(log.Messages(Level::Error), std::vector<std::string>{"Circular dependency: 'Chicken' -> 'Egg' -> 'Chicken'"});
    }
}

TEST_F(DiContainerTest, ConditionsPickTheBindingByConsumer)
{
    DiContainer container;
    container.Bind<IAds>().To<Ads>().AsSingle();
    container.Bind<IAds>().To<OtherAds>().AsSingle().WhenInjectedInto<Shop>();
    container.Bind<IStore>().To<Ads>("for loader", 5).AsCached().When([](const engine::InjectContext& context) {
        return context.consumer == engine::TypeId::Of<CoreLoader>();
    });

    auto shop = container.Instantiate<Shop>();
    auto loader = container.Instantiate<CoreLoader>();
    // Both IAds bindings fit Shop, and the conditional one wins over the unconditional one instead
    // of being ambiguous.
    EXPECT_EQ(shop->m_ads->Name(), "other");
    EXPECT_EQ(loader->m_ads->Name(), "ads");
    ASSERT_NE(loader->m_store, nullptr);
    EXPECT_EQ(loader->m_store->Coins(), 5);
    // A direct Resolve has no consumer, so conditional bindings do not match. IAds falls to the
    // plain binding, and IStore below finds none.
    EXPECT_EQ(container.Resolve<IAds>()->Name(), "ads");

    LogCapture log;
    EXPECT_EQ(container.Resolve<IStore>(), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Unable to resolve 'IStore'"));
}

TEST_F(DiContainerTest, SeveralUnconditionalMatchesAreAmbiguous)
{
    DiContainer container;
    container.Bind<IAds>().To<Ads>();
    container.Bind<IAds>().To<OtherAds>();
    LogCapture log;
    // Neither binding is preferred by order; with two equal candidates Resolve gives null, while
    // ResolveAll takes both.
    EXPECT_EQ(container.Resolve<IAds>(), nullptr);
    EXPECT_TRUE(log.Contains(Level::Error, "Unable to resolve 'IAds': 2 bindings match"));
    EXPECT_EQ(container.ResolveAll<IAds>().size(), 2u);
}

TEST_F(DiContainerTest, ChildFallsBackToItsParentAndShadowsIt)
{
    DiContainer parent;
    parent.Bind<IAds>().To<Ads>("parent").AsSingle();
    parent.Bind<IStore>().To<Ads>("parent store", 1).AsCached();
    auto child = parent.CreateSubContainer();
    child->Bind<IStore>().To<Ads>("child store", 2).AsCached();
    child->Bind<CoreLoader>().AsCached();
    auto grandchild = child->CreateSubContainer();

    // The grandchild has no bindings of its own. CoreLoader comes from the child, its IAds from
    // the parent, and its IStore from the child, whose binding with 2 coins hides the parent's
    // with 1.
    CoreLoader* loader = grandchild->Resolve<CoreLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->m_ads, parent.Resolve<IAds>());
    EXPECT_EQ(loader->m_store->Coins(), 2);
    EXPECT_EQ(parent.Resolve<IStore>()->Coins(), 1);
    EXPECT_TRUE(grandchild->HasBinding<IAds>());
    EXPECT_FALSE(parent.HasBinding<CoreLoader>());
}

TEST_F(DiContainerTest, ResolveAllListsOwnBindingsBeforeTheParents)
{
    DiContainer parent;
    parent.Bind<IAds>().To<Ads>("p1").AsCached();
    parent.Bind<IAds>().To<Ads>("p2").AsCached();
    parent.Bind<IAds>().To<Ads>("p-id").AsCached().WithId("id");
    auto child = parent.CreateSubContainer();
    child->Bind<IAds>().To<Ads>("c1").AsCached();
    child->Bind<IAds>().To<Ads>("c2").AsCached().WhenInjectedInto<Shop>();
    child->Bind<IAds>().To<Ads>("c3").AsCached();

    std::vector<std::string> names;
    for (IAds* ads : child->ResolveAll<IAds>()) names.push_back(ads->Name());
    // Each container lists in binding order, and the child's entries add to the parent's instead
    // of hiding them. p-id is left out for its id, and c2 because no Shop is asking.
    EXPECT_THAT(names, ElementsAre("c1", "c3", "p1", "p2"));
}

TEST_F(DiContainerTest, UnbindLetsAnInstallReplaceADefault)
{
    struct DefaultsInstaller : engine::Installer {
        void InstallBindings() override
        {
            Container().Bind<IAds>().To<Ads>().AsSingle();
            // Carries an id, so the Unbind without one in TestInstaller leaves it in place.
            Container().Bind<IAds, IStore>().To<Ads>("both", 9).AsCached().WithId("both");
        }
    };
    struct TestInstaller : engine::Installer {
        // Runs before InstallBindings, which dereferences m_name; the name must therefore be bound
        // before this installer is installed.
        void Inject(Injector& injector) { injector.GetId(m_name, "name"); }
        void InstallBindings() override
        {
            // Without this there would be two plain IAds bindings, and Resolve would report them
            // as ambiguous.
            Container().Unbind<IAds>();
            Container().Bind<IAds>().To<Ads>(*m_name).AsSingle();
        }
        std::string* m_name = nullptr;
    };

    std::string name = "replaced";
    DiContainer container;
    container.Bind<std::string>().FromInstance(&name).WithId("name");
    container.Install<DefaultsInstaller>();
    container.Install<TestInstaller>();
    EXPECT_EQ(container.Resolve<IAds>()->Name(), "replaced");

    EXPECT_TRUE(container.Unbind<IAds>("both"));
    EXPECT_FALSE(container.HasBinding<IAds>("both"));
    // Unbind took away one contract of the shared binding; the other still works.
    EXPECT_EQ(container.ResolveId<IStore>("both")->Coins(), 9);
    // False because the remaining IStore binding has an id and none was given.
    EXPECT_FALSE(container.Unbind<IStore>());
}

// Lifecycle recorder: logs Initialize, Dispose and destruction under its name.
class Service : public engine::IInitializable, public engine::IDisposable {
public:
    explicit Service(std::string name)
        : m_name(std::move(name))
    {
    }
    ~Service() override { events.push_back("~" + m_name); }
    void Initialize() override { events.push_back("init " + m_name); }
    void Dispose() override { events.push_back("dispose " + m_name); }

private:
    std::string m_name;
};

class Dependent : public Service {
public:
    Dependent()
        : Service("dependent")
    {
    }
    // Pulls in base during Start although that binding is lazy.
    void Inject(Injector& injector) { injector.GetId(m_base, "base"); }
    Service* m_base = nullptr;
};

TEST_F(DiContainerTest, InitializeAndDisposeFollowExecutionOrder)
{
    {
        DiContainer container;
        container.Bind<Service>().To<Service>("late").AsCached().WithId("late").WithExecutionOrder(10).NonLazy();
        container.Bind<Dependent>().AsCached().NonLazy();
        container.Bind<Service>().To<Service>("base").AsCached().WithId("base");
        container.Bind<Service>().To<Service>("early").AsCached().WithId("early").WithExecutionOrder(-5).NonLazy();
        container.Bind<Service>().To<Service>("lazy").AsCached().WithId("lazy");

        container.Start();
        // Sorted by execution order: -5, then 0, then 10. At 0 the dependent precedes base, which
        // was bound after it, even though it needs base to be built.
        EXPECT_THAT(events, ElementsAre("init early", "init dependent", "init base", "init late"));

        events.clear();
        // Built after Start has run, so it is initialised as part of this Resolve.
        container.ResolveId<Service>("lazy");
        EXPECT_THAT(events, ElementsAre("init lazy"));

        events.clear();
        container.Dispose();
        // The exact reverse of initialisation, with lazy last among those of order 0 and so first
        // of them here.
        EXPECT_THAT(events, ElementsAre("dispose late", "dispose lazy", "dispose base", "dispose dependent", "dispose early",
            // Destroyed newest first: the dependent before the base it was injected with.
            "~lazy", "~early", "~dependent", "~base", "~late"));
        // Cleared so that the container's destructor can be seen to repeat nothing after Dispose.
        events.clear();
    }
    EXPECT_TRUE(events.empty());
}

class LoggingAds : public IAds {
public:
    LoggingAds() { ++created; }
    // GetDecorated yields the object being wrapped; a plain Get of IAds would ask for the
    // decorated service itself.
    void Inject(Injector& injector) { injector.GetDecorated(m_inner); }
    std::string Name() const override { return "logged " + m_inner->Name(); }
    static inline int created = 0;

private:
    IAds* m_inner = nullptr;
};

class CountingAds : public IAds {
public:
    void Inject(Injector& injector) { injector.GetDecorated(m_inner); }
    std::string Name() const override { return "counted " + m_inner->Name(); }

private:
    IAds* m_inner = nullptr;
};

TEST_F(DiContainerTest, DecoratorWrapsExactlyOneInnerInstance)
{
    // SetUp resets the counter of Ads, not this one.
    LoggingAds::created = 0;
    DiContainer container;
    container.Bind<IAds, IStore>().To<Ads>().AsSingle();
    container.Decorate<IAds>().With<LoggingAds>();

    IAds* first = container.Resolve<IAds>();
    auto loader = container.Instantiate<CoreLoader>();
    EXPECT_EQ(first->Name(), "logged ads");
    // The decorator follows the single scope of what it wraps, so consumers share one pair.
    EXPECT_EQ(loader->m_ads, first);
    EXPECT_EQ(container.Resolve<IAds>(), first);
    EXPECT_EQ(Ads::created, 1);
    EXPECT_EQ(LoggingAds::created, 1);
    // Other contracts of the binding reach the inner object undecorated.
    EXPECT_EQ(loader->m_store->Coins(), 7);
}

TEST_F(DiContainerTest, DecoratorsStackAndFollowTransientInners)
{
    LoggingAds::created = 0;
    DiContainer container;
    container.Bind<IAds>().To<Ads>();
    container.Decorate<IAds>().With<LoggingAds>();
    container.Decorate<IAds>().With<CountingAds>();

    IAds* first = container.Resolve<IAds>();
    IAds* second = container.Resolve<IAds>();
    // The decorator added last is outermost: CountingAds wraps LoggingAds, which wraps Ads.
    EXPECT_EQ(first->Name(), "counted logged ads");
    EXPECT_NE(first, second);
    // The inner binding is transient, so each Resolve builds a fresh inner with a fresh set of
    // decorators.
    EXPECT_EQ(Ads::created, 2);
    EXPECT_EQ(LoggingAds::created, 2);

    LogCapture log;
    // Built directly and not through a decorated binding, it has nothing to wrap.
    auto stray = container.Instantiate<LoggingAds>();
    EXPECT_TRUE(log.Contains(Level::Error, "'LoggingAds' asks for a decorated 'IAds' but is not a decorator"));
}

TEST_F(DiContainerTest, SignalBusIsAnOrdinaryService)
{
    struct Listener {
        void Inject(Injector& injector)
        {
            injector.Get(m_bus);
            // The handler keeps this, so the listener must not move or die while the bus may still
            // fire.
            m_bus->Subscribe<int>([this](int value) { m_total += value; });
        }
        engine::SignalBus* m_bus = nullptr;
        int m_total = 0;
    };

    DiContainer container;
    container.Bind<engine::SignalBus>().AsSingle();
    auto* bus = container.Resolve<engine::SignalBus>();
    bus->DeclareSignal<int>();
    auto listener = container.Instantiate<Listener>();
    bus->Fire(4);
    EXPECT_EQ(listener->m_total, 4);
}

// What an object made through a container asks for to make more objects itself.
class Maker {
public:
    void Inject(Injector& injector) { injector.Get(m_container); }
    DiContainer* m_container = nullptr;
};

TEST_F(DiContainerTest, EveryContainerAnswersForItselfAsTheNearestOne)
{
    LogCapture log;
    DiContainer parent;
    auto child = parent.CreateSubContainer();
    child->Bind<Maker>().AsCached();

    // Nobody bound DiContainer: each container offers itself without a binding, and HasBinding
    // agrees.
    EXPECT_EQ(parent.Resolve<DiContainer>(), &parent);
    EXPECT_EQ(child->Resolve<DiContainer>(), child.get());
    EXPECT_EQ(child->Resolve<Maker>()->m_container, child.get());
    EXPECT_EQ(parent.Instantiate<Maker>()->m_container, &parent);
    EXPECT_TRUE(parent.HasBinding<DiContainer>());
    EXPECT_FALSE(parent.HasBinding<DiContainer>("other"));

    // A container bound to itself by hand stays one answer, not an ambiguous pair.
    DiContainer bound;
    // Passed by raw pointer, so the container does not come to own itself.
    bound.Bind<DiContainer>().FromInstance(&bound);
    EXPECT_EQ(bound.Resolve<DiContainer>(), &bound);
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

} // namespace
