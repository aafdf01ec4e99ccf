#pragma once

namespace Modules::Core::Modules::Scripts::Model::Common {

// Marks a data model that is bound and loaded at start-up without an installer naming it;
// the game also lists it among its AutoBindDataModels.
class IAutoBindDataModel {
public:
    virtual ~IAutoBindDataModel() = default;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
