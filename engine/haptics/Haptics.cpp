/*
 * Appends each requested impact to a list that nothing here trims, stamped with the engine's frame
 * count at that moment; Count scans the whole list at each call.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Haptics::Haptics(Engine& engine)
    : m_engine(engine)
{
}

Haptics& Haptics::Current()
{
    return Engine::Current().Extension<Haptics>();
}

int Haptics::Count(HapticImpact kind) const
{
    return static_cast<int>(std::count_if(m_impacts.begin(), m_impacts.end(), [&](const Impact& impact) { return impact.kind == kind; }));
}

void Haptics::Record(HapticImpact kind)
{
    m_impacts.push_back({kind, m_engine.Time().FrameCount()});
}

} // namespace engine
