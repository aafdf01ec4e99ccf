/*
 * Checks that the container can inject a component it knows only as a Behaviour: the virtual
 * Inject override of the derived class has to run and receive the bound instance.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Score {
    int points = 7;
};

class ScoreLabel : public Behaviour {
public:
    Score* score = nullptr;
    void Inject(Injector& in) override { in.Get(score); }
};

TEST(BehaviourInjectionTest, ComponentsAreInjectedThroughTheirBase)
{
    Engine engine;
    DiContainer container;
    Score score;
    // Binds the address of a local, so the test can compare pointers.
    container.Bind<Score>().FromInstance(&score);
    Behaviour* label = SceneObject::Create("label")->AddComponent<ScoreLabel>();

    container.Inject(*label);

    EXPECT_EQ(static_cast<ScoreLabel*>(label)->score, &score);
}

} // namespace
