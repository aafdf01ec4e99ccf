#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/IDisposable.h"

#include <functional>
#include <memory>

namespace engine {

// A subscription lasts until it is disposed: dropping the handle leaves it running, so the
// game can keep handles in containers and end them when it chooses. Disposing twice, or after
// the source is gone, does nothing.
using Subscription = std::shared_ptr<IDisposable>;

namespace Disposable {

// Runs the action on the first Dispose only.
Subscription Create(std::function<void()> onDispose);
// Releases the connection on the first Dispose.
Subscription FromConnection(Connection connection);
// For sources that have nothing left to stop.
Subscription Empty();

} // namespace Disposable

} // namespace engine
