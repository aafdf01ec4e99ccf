/*
 * Describes the config's one field for serialization and answers a request for a runnable with an
 * error in the log and nullptr, so a caller must check the result.
 */
#include "modules/model/common/LoadDataConfig.h"

#include "engine/log/Log.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

std::shared_ptr<Orvex::Core::Commands::AbstractCommand> LoadDataConfig::GetRunnable()
{
    engine::Log::Error("LoadDataConfig: GetRunnable() is not implemented (module '{}')", moduleName);
    return nullptr;
}

const engine::FieldTable<LoadDataConfig>& LoadDataConfig::Fields()
{
    static const auto table = engine::FieldTable<LoadDataConfig>{}.Add("moduleName", &LoadDataConfig::moduleName);
    return table;
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
