#include "framework/debug/CrashlyticsTester.h"

#include "engine/log/Log.h"

namespace Modules::Core::Modules::Scripts::Debug {

void CrashlyticsTester::Start()
{
    m_updatesBeforeException = 0;
}

void CrashlyticsTester::Update()
{
    if (m_updatesBeforeException >= 1) {
        --m_updatesBeforeException;
        return;
    }
    m_updatesBeforeException = 60;
    // Nothing is thrown into the frame loop here; the error goes where an unhandled one would.
    engine::Log::Error("test exception please ignore");
}

} // namespace Modules::Core::Modules::Scripts::Debug
