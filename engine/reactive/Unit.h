#pragma once

namespace engine {

// The value of sources that only say "now": timers, the next frame, a routine that ended.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

} // namespace engine
