/*
 * Hands one container to each stored binder in turn; with no models listed it does nothing.
 */
#include "modules/model/common/AutoBindDataModels.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

void AutoBindDataModels::BindAll(engine::DiContainer& container) const
{
    for (const auto& [name, bind] : m_binders) bind(container);
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
