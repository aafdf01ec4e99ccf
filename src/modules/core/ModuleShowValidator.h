#pragma once

#include "modules/core/BaseModule.h"

#include "engine/core/IInjectable.h"

#include <memory>

namespace Orvex::Modules::Core {

// Asked before every show of a module whose loading config names it. A config asset; its
// config queues it for injection, so a validator can take services.
class ModuleShowValidator : public engine::IInjectable {
public:
    void Inject(engine::Injector& /*injector*/) override {}
    virtual bool CanShow(const std::shared_ptr<BaseModule::AbstractArgs>& args) = 0;
};

} // namespace Orvex::Modules::Core
