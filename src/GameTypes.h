#pragma once

#include "modules/model/common/AutoBindDataModels.h"

namespace Pinfray {

// Registers every engine and game type that content names by "$type"; call before loading content.
void RegisterGameTypes();

// The data models that start-up binds without an installer naming them.
Modules::Core::Modules::Scripts::Model::Common::AutoBindDataModels AutoBoundDataModels();

} // namespace Pinfray
