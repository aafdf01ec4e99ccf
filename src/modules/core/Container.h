#pragma once

#include "engine/core/Object.h"

namespace Orvex::Modules::Core {

class Module;
class ModuleViewBase;
namespace UI {
class DependedUiBase;
}

// The parts of one registered module.
struct Container {
    engine::Ref<Orvex::Modules::Core::Module> Module;
    // None when the module has no view part.
    engine::Ref<ModuleViewBase> View;
    // None when the module has no UI part.
    engine::Ref<UI::DependedUiBase> Ui;
};

} // namespace Orvex::Modules::Core
