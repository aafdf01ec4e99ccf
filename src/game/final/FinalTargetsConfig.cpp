#include "game/final/FinalTargetsConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

// Shell: the final-target work fills these in.
namespace Game {

using namespace Orvex::Core::RemoteConfigs;

std::string FinalTargetsConfig::ThrowPowerItem::ToString() const { return {}; }

const engine::FieldTable<FinalTargetsConfig::ThrowPowerItem>& FinalTargetsConfig::ThrowPowerItem::Fields()
{
    static const engine::FieldTable<ThrowPowerItem> table;
    return table;
}

const engine::FieldTable<FinalTargetsConfig::Announcer>& FinalTargetsConfig::Announcer::Fields()
{
    static const engine::FieldTable<Announcer> table;
    return table;
}

const engine::FieldTable<FinalTargetsConfig::SettingUITargetReference>& FinalTargetsConfig::SettingUITargetReference::Fields()
{
    static const engine::FieldTable<SettingUITargetReference> table;
    return table;
}

const std::vector<FinalTargetsConfig::ThrowPowerItem>& FinalTargetsConfig::SortedThrowPowerItems() { return m_sortedThrowPowerItems; }
const std::vector<FinalTargetsConfig::Announcer>& FinalTargetsConfig::AnnouncerProgresses() { return m_announcerProgresses; }
const FinalTargetsConfig::ThrowPowerItem* FinalTargetsConfig::GetThrowPowerItem(float) { return nullptr; }
const FinalTargetsConfig::Announcer* FinalTargetsConfig::GetAnnouncer(AnnouncerName) { return nullptr; }

const RemoteFieldList& FinalTargetsConfig::RemoteFields() const
{
    static const auto table = RemoteFieldTable<FinalTargetsConfig>(Fields());
    return table;
}

const engine::FieldTable<FinalTargetsConfig>& FinalTargetsConfig::Fields()
{
    static const engine::FieldTable<FinalTargetsConfig> table;
    return table;
}

} // namespace Game
