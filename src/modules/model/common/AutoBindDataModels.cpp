#include "modules/model/common/AutoBindDataModels.h"

#include <map>

namespace Modules::Core::Modules::Scripts::Model::Common {
namespace {

// Filled while static objects are constructed, so it is made on first use.
std::map<std::string, AutoBindDataModels::Binder>& Binders()
{
    static std::map<std::string, AutoBindDataModels::Binder> binders;
    return binders;
}

} // namespace

void AutoBindDataModels::BindAll(engine::DiContainer& container)
{
    for (const auto& [name, bind] : Binders()) bind(container);
}

bool AutoBindDataModels::Add(std::string fullName, Binder binder)
{
    return Binders().emplace(std::move(fullName), binder).second;
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
