/*
 * Hands out two function-local static tables, each built once; RemoteFields() derives its table
 * from Fields(), so both describe the same set of fields.
 */
#include "features/results/ResultScreenConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

namespace Orvex::ResultScreen::Configs {

const engine::FieldTable<ResultScreenConfig>& ResultScreenConfig::Fields()
{
    static const engine::FieldTable<ResultScreenConfig> table;
    return table;
}

const Orvex::Core::RemoteConfigs::RemoteFieldList& ResultScreenConfig::RemoteFields() const
{
    static const auto table = Orvex::Core::RemoteConfigs::RemoteFieldTable<ResultScreenConfig>(Fields());
    return table;
}

} // namespace Orvex::ResultScreen::Configs
