#pragma once

#include "engine/core/Time.h"

#include <ostream>
#include <string_view>

namespace app {

// What the player would see, one line per event, stamped with the frame and the simulated time.
class Transcript {
public:
    Transcript(std::ostream& out, const engine::Time& time);

    void Line(std::string_view text);

private:
    std::ostream& m_out;
    const engine::Time& m_time;
};

} // namespace app
