#pragma once

#include "engine/core/CallbackList.h"

#include <cstdint>
#include <functional>

namespace engine {

// The stages of one frame, in the order Engine::Step runs them. The stages from FixedUpdate to
// Contacts run once per fixed step, 0 or more times a frame as scaled time accumulates; the
// others run once a frame. After LateUpdate the frame ends with the next-frame and end-of-frame
// queues, then the deferred destroys.
enum class FrameStage {
    Input,             // injected input becomes this frame's
    FixedUpdate,       // behaviours' FixedUpdate, then fixed-time tweens
    PhysicsSync,       // transforms moved since the last step are pushed into the physics world
    PhysicsStep,       // one physics step of exactly the fixed step
    PhysicsWriteBack,  // simulated poses are written back to the transforms
    Contacts,          // collision and trigger events of that step are delivered
    Update,            // behaviours' Update, tweens, reactive timers
    Routines,          // routines waiting on frames, time or conditions resume
    Animation,         // animators evaluate and call their state behaviours
    InverseKinematics, // IK rigs pose the bones the animators left
    LateUpdate,        // behaviours' LateUpdate, then canvas layout
    Count
};

// Where the engine's own systems sit inside their stage. A system that must run before or after
// one of them takes an order below or above it. Systems of equal order run in the order they
// were added, so two systems whose order between them matters take distinct orders.
namespace StageOrder {
inline constexpr int Input = 0;      // Input: the input of the frame
inline constexpr int Behaviours = 0; // FixedUpdate, Update, LateUpdate: the behaviours' callback
inline constexpr int Tweens = 100;   // FixedUpdate: fixed-time tweens; Update: the others
inline constexpr int Timers = 200;   // Update: reactive timers and per-frame ticks
inline constexpr int Routines = 0;   // Routines: every running routine
inline constexpr int Animators = 0;  // Animation: every enabled animator
inline constexpr int Cameras = 50;   // LateUpdate: target groups, virtual cameras, camera brains
inline constexpr int Canvases = 100; // LateUpdate: layout of dirty canvases
} // namespace StageOrder

using StageEntryId = std::uint64_t;

// The systems registered into each stage, run by the engine in stage order, lower orders first.
// A system added while its stage runs first runs the next time that stage does; a system
// removed while its stage runs is not called again. A physics world, for one, registers once:
//
//     m_stepEntry = engine.Stages().Add(FrameStage::PhysicsStep, 0, [this] { Step(time.FixedStep()); });
//
// and removes the entry with Remove(m_stepEntry) when it goes before the engine does.
class FrameStages {
public:
    StageEntryId Add(FrameStage stage, int order, std::function<void()> system);
    // The same entry as a connection, to release or tie to an owner.
    Connection Connect(FrameStage stage, int order, std::function<void()> system);
    // Unknown or already removed ids are ignored.
    void Remove(StageEntryId id);

private:
    friend class Engine;

    void Run(FrameStage stage);
    // Runs `first` to `last` inclusive, in order.
    void RunRange(FrameStage first, FrameStage last);

    CallbackList<std::function<void()>> m_stages[static_cast<int>(FrameStage::Count)];
};

} // namespace engine
