#pragma once

namespace engine {

// Implemented by behaviours on a humanoid animator's object that set its IK goals: called in
// each IK pass, after the pose is reset to the animation's and before the solver runs.
class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layer) = 0;
};

} // namespace engine
