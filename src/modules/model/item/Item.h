#pragma once

#include "modules/model/item/IItem.h"

#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"

#include <optional>
#include <string>

namespace Modules::Core::Modules::Scripts::Model::Item {

// The stored part every item class shares, written in this order before the class's own members.
// Whether an item can be equipped is a plain stored flag here; the item classes set it.
class Item : public IItem {
public:
    const engine::ReadOnlyReactiveProperty<double>& ReactiveValue() const override { return m_reactiveValue; }
    const std::optional<std::string>& Id() const override { return m_id; }
    void SetId(std::optional<std::string> id) override { m_id = std::move(id); }
    double Value() const override { return _value; }
    void SetValue(double value) override;
    bool IsEquipable() const override { return m_isEquipable; }
    virtual void SetIsEquipable(bool value) { m_isEquipable = value; }

    static const engine::FieldTable<Item>& Fields();

protected:
    Item() = default;

private:
    std::optional<std::string> m_id;
    bool m_isEquipable = false;
    engine::ReactiveProperty<double> m_reactiveValue{0.0};
    double _value = 0.0;
};

} // namespace Modules::Core::Modules::Scripts::Model::Item
