/*
 * Cuts the running count of levels into zones by adding up zone lengths in list order, so the
 * order of the list decides each zone's range. The look-ups by level and by position write that
 * range into the zone they answer and return a pointer into the list. Such a pointer holds only
 * while the list is left alone, and a later look-up may rewrite the range behind it. The field
 * tables describe the data for serialization, and the remote table adds JSON overrides on top of
 * them.
 */
#include "game/ui/zones/ZonesConfig.h"

#include "modules/model/user/User.h"

#include "framework/helpers/ColorExtension.h"
#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/serialization/codecs/GradientCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Game::UI {

std::string ZonesConfig::ZoneItem::ToString() const
{
    // Samples the gradient at 0, 0.1 and so on up to 0.9, so the colour at the very end, 1.0, is
    // not part of the text.
    std::string gradient;
    for (int j = 0; j < 10; ++j)
        gradient += fmt::format("<color=#{}>{}</color>", Orvex::Core::Utils::ColorExtension::ToHexRGBA(CellBgGradient.Evaluate(j * 0.1f)), "i");
    return fmt::format("[ZoneItem LevelsCount={} MinLevelIndex={} MaxLevelIndex={} CellBgGradient={}]", LevelsCount, MinLevelIndex, MaxLevelIndex, gradient);
}

const engine::FieldTable<ZonesConfig::ZoneItem>& ZonesConfig::ZoneItem::Fields()
{
    static const auto table = engine::FieldTable<ZoneItem>{}
                                  .Add("IsEndless", &ZoneItem::IsEndless)
                                  .Add("LevelsCount", &ZoneItem::LevelsCount)
                                  .Add("PrevIconSprite", &ZoneItem::PrevIconSprite)
                                  .Add("NextIconSprite", &ZoneItem::NextIconSprite)
                                  .Add("CellBgGradient", &ZoneItem::CellBgGradient)
                                  .Add("EnvironmentSceneName", &ZoneItem::EnvironmentSceneName)
                                  .Add("MinLevelIndex", &ZoneItem::MinLevelIndex)
                                  .Add("MaxLevelIndex", &ZoneItem::MaxLevelIndex);
    return table;
}

const engine::FieldTable<ZonesConfig::ZoneFlag>& ZonesConfig::ZoneFlag::Fields()
{
    static const auto table = engine::FieldTable<ZoneFlag>{}.Add("LevelId", &ZoneFlag::LevelId).Add("SpriteFlag", &ZoneFlag::SpriteFlag);
    return table;
}

ZonesConfig::ZoneItem* ZonesConfig::GetZoneItem(int levelIndex)
{
    if (m_zoneItems.empty()) {
        engine::Log::Error("ZonesConfig: GetZoneItem: m_zoneItems is NULL!");
        return nullptr;
    }
    // Walks the zones with start as the index of each one's first level. With lengths 5 and 10,
    // level 7 is not below 5, so start becomes 5; 7 is below 15, and the second zone answers with
    // the range 5 to 14, both ends included.
    int start = 0;
    for (ZoneItem& zone : m_zoneItems) {
        // An endless zone is as long as the level asked for plus 10, which passes that level from
        // any start of 0 or more, so the walk ends there and zones listed after it are not
        // reached. Starting at 15 and asked for level 20, it is 30 long and its range is 15 to 44.
        const int length = zone.LengthFor(levelIndex);
        if (levelIndex < start + length) {
            zone.MinLevelIndex = start;
            zone.MaxLevelIndex = start + length - 1;
            return &zone;
        }
        start += length;
    }
    engine::Log::Error("ZonesConfig: GetZoneItem: result is NULL! lvlIndex={}", levelIndex);
    return nullptr;
}

ZonesConfig::ZoneItem* ZonesConfig::GetNextZoneItem(int levelIndex)
{
    // A failed look-up passes null on, which matches no entry, so the answer is then the first
    // zone, or the last-zone item when the list is empty.
    return GetNextZoneItem(GetZoneItem(levelIndex));
}

ZonesConfig::ZoneItem* ZonesConfig::GetNextZoneItem(const ZoneItem* currentZoneItem)
{
    if (m_zoneItems.empty()) return &m_lastZoneItem;
    // Compares addresses, not contents: a copy of a zone counts as one that is not in the list.
    const auto found = std::find_if(m_zoneItems.begin(), m_zoneItems.end(), [currentZoneItem](const ZoneItem& zone) { return &zone == currentZoneItem; });
    const auto next = found == m_zoneItems.end() ? 0 : found - m_zoneItems.begin() + 1;
    // With three zones, the one at position 2 gives 3, which is past the end and wraps to 0.
    return GetZoneByIndex(next < static_cast<std::ptrdiff_t>(m_zoneItems.size()) ? static_cast<int>(next) : 0);
}

ZonesConfig::ZoneItem* ZonesConfig::GetZoneByIndex(int zoneIndex)
{
    if (zoneIndex < 0 || static_cast<std::size_t>(zoneIndex) >= m_zoneItems.size()) {
        engine::Log::Error("ZonesConfig: GetZoneByIndex: no zone at zoneIndex={}", zoneIndex);
        return nullptr;
    }
    int start = 0;
    // Zones of 5, 10 and 8 levels asked for position 2 give a start of 15 and a range of 15 to 22.
    for (int i = 0; i < zoneIndex; ++i) start += m_zoneItems[static_cast<std::size_t>(i)].LevelsCount;
    ZoneItem& zone = m_zoneItems[static_cast<std::size_t>(zoneIndex)];
    zone.MinLevelIndex = start;
    zone.MaxLevelIndex = start + zone.LevelsCount - 1;
    return &zone;
}

const ZonesConfig::ZoneFlag* ZonesConfig::FindZoneFlag(const std::string& levelId) const
{
    const auto found = std::find_if(m_zoneFlag.begin(), m_zoneFlag.end(), [&levelId](const ZoneFlag& flag) { return flag.LevelId == levelId; });
    return found == m_zoneFlag.end() ? nullptr : &*found;
}

int ZonesConfig::SumLevels()
{
    if (m_sumLevels == 0)
        for (const ZoneItem& zone : m_zoneItems) m_sumLevels += zone.LevelsCount;
    return m_sumLevels;
}

const std::string* ZonesConfig::GetEnvironmentSceneName()
{
    // Goes through the look-up by level, so it also rewrites that zone's range. The string stays
    // owned by the zone in the list.
    const ZoneItem* zone = m_user ? GetZoneItem(m_user->Data().CurrentLevelIndex.Value()) : nullptr;
    return zone ? &zone->EnvironmentSceneName : nullptr;
}

void ZonesConfig::Inject(engine::Injector& injector)
{
    injector.Get(m_user);
}

const Orvex::Core::RemoteConfigs::RemoteFieldList& ZonesConfig::RemoteFields() const
{
    using namespace Orvex::Core::RemoteConfigs;
    // Starts from the plain field table and ties only the two lists to remote keys; the last-zone
    // item gets none here.
    static const auto table = RemoteFieldTable<ZonesConfig>(Fields())
                                  .Add("m_zoneItems", std::make_shared<Attributes::RemoteJSONField<std::vector<ZoneItem>>>(ZoneItemsRemoteKey))
                                  .Add("m_zoneFlag", std::make_shared<Attributes::RemoteJSONField<std::vector<ZoneFlag>>>(ZoneFlagsRemoteKey));
    return table;
}

const engine::FieldTable<ZonesConfig>& ZonesConfig::Fields()
{
    static const auto table = engine::FieldTable<ZonesConfig>{}
                                  .Add("m_lastZoneItem", &ZonesConfig::m_lastZoneItem)
                                  .Add("m_zoneItems", &ZonesConfig::m_zoneItems)
                                  .Add("m_zoneFlag", &ZonesConfig::m_zoneFlag);
    return table;
}

} // namespace Game::UI
