/*
 * Pads the stamp so columns line up: frame 7 at 0.1167 s gives "[frame     7 |    0.117 s]".
 */
#include "Transcript.h"

#include <fmt/format.h>

namespace app {

Transcript::Transcript(std::ostream& out, const engine::Time& time)
    : m_out(out)
    , m_time(time)
{
}

void Transcript::Line(std::string_view text)
{
    m_out << fmt::format("[frame {:>5} | {:>8.3f} s] {}\n", m_time.FrameCount(), m_time.Elapsed(), text);
}

} // namespace app
