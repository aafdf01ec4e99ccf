/*
 * Finds a handle's stored local position by name in a plain list, and names the fields the list
 * and its items are serialized under.
 */
#include "game/fighters/posing/DummyPositionConfig.h"

#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {

const DummyPositionConfig::DummyControllerPositionItem* DummyPositionConfig::GetDummyControllerPosition(
    std::string_view dummyControllerName) const
{
    // Scans from the front, so the earliest of several equal names wins. The pointer returned
    // leads into the vector itself and goes stale as soon as the list is replaced.
    for (const DummyControllerPositionItem& item : m_dummyControllerPositions)
        if (item.DummyControllerName == dummyControllerName) return &item;
    return nullptr;
}

const engine::FieldTable<DummyPositionConfig::DummyControllerPositionItem>& DummyPositionConfig::DummyControllerPositionItem::Fields()
{
    static const auto table = engine::FieldTable<DummyControllerPositionItem>{}
                                  .Add("DummyControllerName", &DummyControllerPositionItem::DummyControllerName)
                                  .Add("Position", &DummyControllerPositionItem::Position);
    return table;
}

const engine::FieldTable<DummyPositionConfig>& DummyPositionConfig::Fields()
{
    static const auto table
        = engine::FieldTable<DummyPositionConfig>{}.Add("m_dummyControllerPositions", &DummyPositionConfig::m_dummyControllerPositions);
    return table;
}

} // namespace Game
