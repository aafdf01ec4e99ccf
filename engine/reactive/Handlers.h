#pragma once

#include <functional>

namespace engine {

// What an observer is told: each value, and, for sources that end, that no more will come.
// Either handler may be empty.
template <class T>
using NextHandler = std::function<void(const T&)>;
using CompletedHandler = std::function<void()>;

} // namespace engine
