#pragma once

#include "modules/model/common/DataModel.h"

#include "engine/di/DiContainer.h"

namespace Orvex::Modules::Core::Loading {

// The installer asset of one module: binds the module's services into the application-wide
// container at start-up, so they outlive the module's own parts. Overrides call the base first.
class ScriptableModuleInstaller {
public:
    virtual ~ScriptableModuleInstaller() = default;

    virtual void InstallBindings(engine::DiContainer& container) { Container = &container; }

    // The container of the last InstallBindings.
    engine::DiContainer* Container = nullptr;

protected:
    // A new data model T, bound single under T and the data-model base, so it loads at start-up.
    template <class T>
    std::shared_ptr<T> BindData()
    {
        return ::Modules::Core::Modules::Scripts::Model::Common::DataModel<>::BindData<T>(*Container);
    }
};

} // namespace Orvex::Modules::Core::Loading
