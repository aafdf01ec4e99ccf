/*
 * Maps the stored keys of a scene entry to its members; the table is built on the first call and
 * shared afterwards.
 */
#include "modules/core/loading/SceneLoadingSettings.h"

namespace Orvex::Modules::Core::Loading {

const engine::FieldTable<SceneLoadingSettings>& SceneLoadingSettings::Fields()
{
    static const auto table = engine::FieldTable<SceneLoadingSettings>{}
                                  .Add("m_mode", &SceneLoadingSettings::m_mode)
                                  .Add("m_name", &SceneLoadingSettings::m_name);
    return table;
}

} // namespace Orvex::Modules::Core::Loading
