#pragma once

#include "modules/core/ModuleShowValidator.h"

namespace Orvex::GameCore {

// The game-core module may always be shown.
class Validator : public Modules::Core::ModuleShowValidator {
public:
    bool CanShow(const std::shared_ptr<Modules::Core::BaseModule::AbstractArgs>&) override { return true; }
};

} // namespace Orvex::GameCore
