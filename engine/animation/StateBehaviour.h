#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/IInjectable.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class Animator;
class DiContainer;

// Logic attached to a state of an animator graph. Each animator owns its own instance for each
// state that names the behaviour's type; the callbacks run inside the animator's evaluation.
class StateBehaviour : public IInjectable {
public:
    void Inject(Injector&) override {}
    // Binds this instance under its own type and interfaces into the container of the scene or
    // template its animator belongs to, so that the scene's services can reach it. The C++ type
    // system cannot list a class's interfaces, so each behaviour that is to be found says so here.
    virtual void BindInstance(DiContainer& /*container*/) {}

    // Takes the field values the graph authored for this behaviour; false with a reason rejects
    // the graph. By default a behaviour has no fields.
    virtual bool ReadFields(const nlohmann::ordered_json& fields, std::string& error);

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Once per evaluation while the state is current, before the state's transitions are checked.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace engine
