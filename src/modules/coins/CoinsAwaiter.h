#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>

namespace Orvex::Modules::Coins {

// Fired by a screen just before it adds coins: the open coin panel flies the next rise of the
// balance from `Tag` to its counter and then calls back.
struct CoinsAwaiter {
    // For information; the flight shows the real change of the balance.
    double PreparedCoins = 0.0;
    engine::Ref<engine::Transform> Tag;
    // Called once the coins have arrived, or when the panel drops the announcement.
    std::function<void()> Callback;
};

} // namespace Orvex::Modules::Coins
