/*
 * Builds the config's two tables on first use and keeps them for the rest of the run; the remote
 * one is made from Fields(), so that table is built first.
 */
#include "features/results/LevelMultipliersConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

namespace Orvex::ResultScreen::Configs {

const engine::FieldTable<LevelMultipliersConfig>& LevelMultipliersConfig::Fields()
{
    static const engine::FieldTable<LevelMultipliersConfig> table;
    return table;
}

const Orvex::Core::RemoteConfigs::RemoteFieldList& LevelMultipliersConfig::RemoteFields() const
{
    static const auto table = Orvex::Core::RemoteConfigs::RemoteFieldTable<LevelMultipliersConfig>(Fields());
    return table;
}

int LevelMultipliersConfig::GetLevelMultiplier(int, int) const
{
    return 1;
}

} // namespace Orvex::ResultScreen::Configs
