#pragma once

#include "modules/model/common/DataModel.h"
#include "modules/model/common/IAutoBindDataModel.h"

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace Modules::Core::Modules::Scripts::Model::Common {

// The models marked IAutoBindDataModel. C++ cannot find them by scanning, so each adds itself
// once, at namespace scope in its own source file (which the game links since it uses the model):
//     const bool autoBound = AutoBindDataModels::Add<GameDataModel>();
class AutoBindDataModels {
public:
    using Binder = void (*)(engine::DiContainer& container);

    template <class Model>
        requires(std::derived_from<Model, IAutoBindDataModel> && std::derived_from<Model, DataModel<>> && !std::is_abstract_v<Model>)
    static bool Add()
    {
        return Add(engine::FullTypeName(typeid(Model)), [](engine::DiContainer& container) { DataModel<>::BindData<Model>(container); });
    }

    // BindData for every added model, by full type name: a stable order whatever the link order.
    static void BindAll(engine::DiContainer& container);

private:
    static bool Add(std::string fullName, Binder binder);
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
