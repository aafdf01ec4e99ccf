/*
 * Keeps an item's number twice, as a plain value and as a reactive mirror, and lists both among
 * the stored fields.
 */
#include "modules/model/item/Item.h"

#include "engine/reactive/ReactivePropertyJson.h"

namespace Modules::Core::Modules::Scripts::Model::Item {

void Item::SetValue(double value)
{
    // The plain value is set first, so a subscriber notified by the mirror already reads the new
    // number from Value().
    _value = value;
    m_reactiveValue.SetValue(value);
}

const engine::FieldTable<Item>& Item::Fields()
{
    static const auto table = engine::FieldTable<Item>{}
                                  .Add("Id", &Item::m_id)
                                  .Add("IsEquipable", &Item::m_isEquipable)
                                  .Add("ReactiveValue", &Item::m_reactiveValue)
                                  .Add("Value", &Item::_value);
    return table;
}

} // namespace Modules::Core::Modules::Scripts::Model::Item
