#pragma once

#include "engine/core/Routine.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

#include <cstdint>
#include <functional>

// Sources driven by the frame loop. Each subscription uses the engine current at the time it
// subscribes; timers tick in the Update phase, after the behaviours' update.
namespace engine::Observables {

// Ticks once after this many seconds of scaled time, then completes; never while time is stopped.
Observable<Unit> Timer(float seconds);
// As Timer, but on real time: the time scale does not matter.
Observable<Unit> TimerRealtime(float seconds);
// Counts 0, 1, 2... once every period of scaled time, starting one period after subscribing.
// A period that is not positive is an error and the result never ticks.
Observable<std::int64_t> Interval(float seconds);
// The frame count, once per frame, from the next frame on.
Observable<std::int64_t> EveryUpdate();
// Ticks once in the queue phase of the next frame, then completes.
Observable<Unit> NextFrame();
// Ticks once in the queue phase of this frame (of the next one when that phase is under way), then completes.
Observable<Unit> EndOfFrame();
// Starts the routine, with no owner, on the engine's routine runner; ticks once and completes
// when it ends. Disposing stops it.
Observable<Unit> FromRoutine(std::function<Routine()> start);

} // namespace engine::Observables
