/*
 * Maps a throw's power to the band that describes its outcome, picks announcers by name, and lists
 * the settings for loading and for remote configuration. A power lookup goes through a sorted copy
 * of the configured bands, in which each lower bound is derived from the band before it. That copy
 * and the announcer copy are built on first use and then kept while they are not empty, so the
 * configured values have to be in place before the first lookup.
 */
#include "game/final/FinalTargetsConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

#include "engine/log/Log.h"
#include "engine/math/VectorMath.h"
#include "engine/serialization/codecs/AnimationCurveCodec.h"
#include "engine/serialization/codecs/ColorCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

using namespace Orvex::Core::RemoteConfigs;

namespace {

int ColorByte(float channel)
{
    // Clamping comes first because a channel above 1 would exceed 255 and need more than two hex
    // digits. Rounding is to the nearest value: 0.5 gives 127.5 and becomes 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string HexRgba(const engine::Color& color)
{
    // Two digits per channel with zero padding keep the text at eight characters: (1, 0.5, 0, 1)
    // becomes FF8000FF.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a));
}

std::string ColorValueText(const engine::Color& color)
{
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

bool AtMost(float value, float limit)
{
    // The tolerance keeps a ratio that float rounding puts just past a bound inside its band,
    // instead of letting it fall between two bands.
    return value < limit || engine::VectorMath::Approximately(value, limit);
}

} // namespace

std::string FinalTargetsConfig::ThrowPowerItem::ToString() const
{
    // The colour is written twice: as hex in the tag, which tints the text where rich text is
    // shown, and as readable channel values inside it. The lower bound is the derived one only for
    // items of the sorted list.
    return fmt::format("[ThrowPowerItem PowerRatio=[{}, {}] DestroyPartsCount={} BarSectorColor=<color=#{}>{}</color>]",
        MinPowerRatio, MaxPowerRatio, DestroyPartsCount, HexRgba(BarSectorColor), ColorValueText(BarSectorColor));
}

const engine::FieldTable<FinalTargetsConfig::ThrowPowerItem>& FinalTargetsConfig::ThrowPowerItem::Fields()
{
    // MinPowerRatio can be loaded like the rest, but a loaded value only counts for the lowest
    // band; SortedThrowPowerItems replaces it in the others.
    static const auto table = engine::FieldTable<ThrowPowerItem>{}
                                  .Add("MaxPowerRatio", &ThrowPowerItem::MaxPowerRatio)
                                  .Add("DestroyPartsCount", &ThrowPowerItem::DestroyPartsCount)
                                  .Add("BarSectorColor", &ThrowPowerItem::BarSectorColor)
                                  .Add("FlyDuration", &ThrowPowerItem::FlyDuration)
                                  .Add("FlyMaxOffsetY", &ThrowPowerItem::FlyMaxOffsetY)
                                  .Add("FlyOffsetCurve", &ThrowPowerItem::FlyOffsetCurve)
                                  .Add("FlyFX", &ThrowPowerItem::FlyFX)
                                  .Add("AnnouncerKey", &ThrowPowerItem::AnnouncerKey)
                                  .Add("AnnouncerColor", &ThrowPowerItem::AnnouncerColor)
                                  .Add("MinPowerRatio", &ThrowPowerItem::MinPowerRatio);
    return table;
}

const engine::FieldTable<FinalTargetsConfig::Announcer>& FinalTargetsConfig::Announcer::Fields()
{
    static const auto table = engine::FieldTable<Announcer>{}
                                  .Add("AnnouncerKey", &Announcer::AnnouncerKey)
                                  .Add("AnnouncerColor", &Announcer::AnnouncerColor);
    return table;
}

const engine::FieldTable<FinalTargetsConfig::SettingUITargetReference>& FinalTargetsConfig::SettingUITargetReference::Fields()
{
    static const auto table = engine::FieldTable<SettingUITargetReference>{}
                                  .Add("Posiiton", &SettingUITargetReference::Posiiton)
                                  .Add("Rotation", &SettingUITargetReference::Rotation)
                                  .Add("ScaleFactor", &SettingUITargetReference::ScaleFactor);
    return table;
}

const std::vector<FinalTargetsConfig::ThrowPowerItem>& FinalTargetsConfig::SortedThrowPowerItems()
{
    // Built once, which also keeps the pointers given out by GetThrowPowerItem valid between
    // lookups. An empty configuration passes through here again each time and yields an empty
    // list.
    if (!m_sortedThrowPowerItems.empty()) return m_sortedThrowPowerItems;
    m_sortedThrowPowerItems = m_throwPowerItems;
    // Bands may be configured in any order. The stable sort keeps the configured order of bands
    // with equal upper bounds.
    std::stable_sort(m_sortedThrowPowerItems.begin(), m_sortedThrowPowerItems.end(),
        [](const ThrowPowerItem& a, const ThrowPowerItem& b) { return a.MaxPowerRatio < b.MaxPowerRatio; });
    // Chains the bands without gaps: upper bounds 0.3, 1.0 and 0.6 sort to 0.3, 0.6 and 1.0, and
    // the second and third then start at 0.3 and 0.6. The loop begins at 1 because the first band
    // has no predecessor and keeps its own lower bound.
    for (std::size_t i = 1; i < m_sortedThrowPowerItems.size(); ++i)
        m_sortedThrowPowerItems[i].MinPowerRatio = m_sortedThrowPowerItems[i - 1].MaxPowerRatio;
    return m_sortedThrowPowerItems;
}

const std::vector<FinalTargetsConfig::Announcer>& FinalTargetsConfig::AnnouncerProgresses()
{
    // Copied in configured order without sorting, since GetAnnouncer finds entries by position.
    if (m_announcerProgresses.empty()) m_announcerProgresses = m_announcerProgress;
    return m_announcerProgresses;
}

const FinalTargetsConfig::ThrowPowerItem* FinalTargetsConfig::GetThrowPowerItem(float powerRatio)
{
    // Powers outside the range count as its ends, so 1.2 is looked up as 1.
    const float ratio = std::clamp(powerRatio, 0.0f, 1.0f);
    // Both bounds are inclusive, so a ratio on a shared border fits two bands and the lower one
    // wins: with bands ending at 0.3 and 0.6, exactly 0.3 returns the first.
    for (const ThrowPowerItem& item : SortedThrowPowerItems())
        if (AtMost(item.MinPowerRatio, ratio) && AtMost(ratio, item.MaxPowerRatio)) return &item;
    // Reached when there are no bands, or when the ratio lies below the first lower bound or above
    // the last upper bound. Callers have to handle the null result.
    engine::Log::Error("ERROR: FinalTargetsConfig: GetThrowPowerItem(powerRatio={}): ThrowPowerItem does not found!", ratio);
    return nullptr;
}

const FinalTargetsConfig::Announcer* FinalTargetsConfig::GetAnnouncer(AnnouncerName announcerName)
{
    // The enum value is the position in the configured list, so the two orders must match. A
    // negative value turns into a huge index and fails the range check, as does a name the list is
    // too short for.
    const auto index = static_cast<std::size_t>(announcerName);
    const std::vector<Announcer>& announcers = AnnouncerProgresses();
    return index < announcers.size() ? &announcers[index] : nullptr;
}

const RemoteFieldList& FinalTargetsConfig::RemoteFields() const
{
    // Derived from Fields, so loading and remote configuration work from one list of settings. It
    // is built on the first call and shared by all instances.
    static const auto table = RemoteFieldTable<FinalTargetsConfig>(Fields());
    return table;
}

const engine::FieldTable<FinalTargetsConfig>& FinalTargetsConfig::Fields()
{
    // Holds the configured source lists only. The sorted bands and the announcer copy are left out
    // because they are computed from these.
    static const auto table = engine::FieldTable<FinalTargetsConfig>{}
                                  .Add("m_minLevel", &FinalTargetsConfig::m_minLevel)
                                  .Add("m_hideAimBarDelay", &FinalTargetsConfig::m_hideAimBarDelay)
                                  .Add("m_throwPowerItems", &FinalTargetsConfig::m_throwPowerItems)
                                  .Add("m_destroySlowMo", &FinalTargetsConfig::m_destroySlowMo)
                                  .Add("m_destroySlowMoSmoothDurationIn", &FinalTargetsConfig::m_destroySlowMoSmoothDurationIn)
                                  .Add("m_destroySlowMoSmoothDurationOut", &FinalTargetsConfig::m_destroySlowMoSmoothDurationOut)
                                  .Add("m_destroySlowMoDuration", &FinalTargetsConfig::m_destroySlowMoDuration)
                                  .Add("m_destroySlowMoEaseCurve", &FinalTargetsConfig::m_destroySlowMoEaseCurve)
                                  .Add("m_finalFinishDelay", &FinalTargetsConfig::m_finalFinishDelay)
                                  .Add("m_softMoneyMultiplier", &FinalTargetsConfig::m_softMoneyMultiplier)
                                  .Add("m_targetsAssetReferences", &FinalTargetsConfig::m_targetsAssetReferences)
                                  .Add("m_settingUITargetReference", &FinalTargetsConfig::m_settingUITargetReference)
                                  .Add("m_durationHighLighting", &FinalTargetsConfig::m_durationHighLighting)
                                  .Add("m_easeHighLighting", &FinalTargetsConfig::m_easeHighLighting)
                                  .Add("m_announcerProgress", &FinalTargetsConfig::m_announcerProgress);
    return table;
}

} // namespace Game
