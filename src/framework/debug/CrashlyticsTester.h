#pragma once

#include "engine/core/Behaviour.h"

namespace Modules::Core::Modules::Scripts::Debug {

// Reports a test error on its first frame and then on every 61st, for checking crash reports.
class CrashlyticsTester : public engine::Behaviour {
protected:
    void Start() override;
    void Update() override;

private:
    int m_updatesBeforeException = 0;
};

} // namespace Modules::Core::Modules::Scripts::Debug
