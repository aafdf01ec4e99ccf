#include "game/fighters/posing/DummyPositionConfig.h"

#include "engine/serialization/codecs/GlmCodecs.h"

namespace Game {

const DummyPositionConfig::Item* DummyPositionConfig::GetDummyControllerPosition(std::string_view dummyControllerName) const
{
    for (const Item& item : m_items)
        if (item.Name == dummyControllerName) return &item;
    return nullptr;
}

const engine::FieldTable<DummyPositionConfig::Item>& DummyPositionConfig::Item::Fields()
{
    static const auto table = engine::FieldTable<Item>{}.Add("Name", &Item::Name).Add("Position", &Item::Position);
    return table;
}

const engine::FieldTable<DummyPositionConfig>& DummyPositionConfig::Fields()
{
    static const auto table = engine::FieldTable<DummyPositionConfig>{}.Add("m_items", &DummyPositionConfig::m_items);
    return table;
}

} // namespace Game
