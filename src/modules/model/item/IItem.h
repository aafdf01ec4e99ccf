#pragma once

#include "engine/reactive/ReadOnlyReactiveProperty.h"

#include <optional>
#include <string>

namespace Modules::Core::Modules::Scripts::Model::Item {

// One entry of the player's inventory. Entries are told apart by Id (string equality), never by
// object identity: the equipped list holds copies after a load.
class IItem {
public:
    virtual ~IItem() = default;

    // Follows Value.
    virtual const engine::ReadOnlyReactiveProperty<double>& ReactiveValue() const = 0;
    virtual const std::optional<std::string>& Id() const = 0;
    virtual void SetId(std::optional<std::string> id) = 0;
    virtual double Value() const = 0;
    virtual void SetValue(double value) = 0;
    virtual bool IsEquipable() const = 0;
};

} // namespace Modules::Core::Modules::Scripts::Model::Item

#include "modules/model/item/ItemListJson.h"
