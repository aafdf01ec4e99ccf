#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace DevTools::Common {

namespace BehaviourExtension {

// Stops the routine held in `handle`, if any, and clears the handle.
inline void TryStopCoroutine(engine::Behaviour& behaviour, engine::RoutineHandle& handle)
{
    if (handle) behaviour.StopRoutine(handle);
}

} // namespace BehaviourExtension

namespace ActionExtention {

inline void SafeInvoke(const std::function<void()>& action)
{
    if (action) action();
}

template <class T>
void SafeInvoke(const std::function<void(T)>& action, T argument)
{
    if (action) action(std::move(argument));
}

} // namespace ActionExtention

} // namespace DevTools::Common
