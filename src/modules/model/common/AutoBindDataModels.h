#pragma once

#include "modules/model/common/DataModel.h"
#include "modules/model/common/IAutoBindDataModel.h"

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"

#include <concepts>
#include <map>
#include <string>
#include <type_traits>

namespace Modules::Core::Modules::Scripts::Model::Common {

// The models marked IAutoBindDataModel, which start-up binds without an installer naming them.
// C++ cannot find them by scanning, so the game lists them in one place (Pinfray's
// AutoBoundDataModels) and binds the list in the application-wide container, where the module
// framework's core installer finds it. Not by namespace-scope initialisers: the game is a static
// library, and the linker drops an object file nothing else refers to, initialiser and all.
class AutoBindDataModels {
public:
    template <class Model>
        requires(std::derived_from<Model, IAutoBindDataModel> && std::derived_from<Model, DataModel<>> && !std::is_abstract_v<Model>)
    AutoBindDataModels& Add()
    {
        m_binders.emplace(engine::FullTypeName(typeid(Model)), [](engine::DiContainer& container) { DataModel<>::BindData<Model>(container); });
        return *this;
    }

    // BindData for every listed model, by full type name: a stable order whatever the listing order.
    void BindAll(engine::DiContainer& container) const;

private:
    using Binder = void (*)(engine::DiContainer& container);
    std::map<std::string, Binder> m_binders;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
