#pragma once

#include "modules/core/PrefabModuleInstaller.h"
#include "modules/core/references/ComponentReference.h"

namespace Orvex::Modules::Core::Loading {

// A module template.
using ModuleAssetReference = ComponentReference<PrefabModuleInstaller>;

} // namespace Orvex::Modules::Core::Loading
