#pragma once

#include "modules/model/common/DataModel.h"
#include "modules/model/item/IItem.h"
#include "modules/model/user/UserModel.h"

#include "engine/core/Event.h"
#include "engine/reactive/ReactiveProperty.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {

// The player profile: inventory, equipped items and coins over the stored UserModel. Nothing here
// saves except IncAttemptsCount; callers change the profile, then Save.
class User : public Common::DataModel<UserModel> {
public:
    using ItemPtr = std::shared_ptr<Item::IItem>;

    User();
    ~User() override;

    engine::Event<const ItemPtr&> EventItemEquiped;
    // With the inventory entry of the unequipped id, or none when the inventory has none.
    engine::Event<const ItemPtr&> EventItemUnequiped;
    // (replaced, new)
    engine::Event<const ItemPtr&, const ItemPtr&> EventEquipedItemChanged;

    // The coins entry's amount (0 before the first load has made the entry).
    double CoinsCount() const;
    void SetCoinsCount(double value);
    // Lives as long as the profile, across record replacements.
    const engine::ReadOnlyReactiveProperty<double>& CoinsCountReactive() const { return m_coinsCountReactive; }

    ItemPtr GetItem(std::string_view itemId) const;
    // Items of exactly class T, not of its subclasses.
    template <class T>
    std::shared_ptr<T> GetItem() const;
    template <class T>
    std::vector<std::shared_ptr<T>> GetItems() const;
    template <class T>
    std::shared_ptr<T> GetOrCreateItem();
    bool IsEquippedItem(const Item::IItem& item) const;
    template <class T>
    std::shared_ptr<T> GetEquippedItem() const;

    // Merges into the inventory entry with the same id (of any class), else appends; returns the
    // entry that holds the amount.
    ItemPtr AddItem(ItemPtr addItem, bool autoEquip, bool autoUnequip);
    // Lowers the entry of the same id and the same class as addItem; no lower bound.
    void DecreaseItem(const Item::IItem& addItem);
    void EquipItem(const ItemPtr& item, bool unequipSameType);
    // A blank id, or one the inventory does not hold, does nothing.
    void EquipItem(std::string_view itemId, bool unequipSameType);
    void UnequipItem(const ItemPtr& item);
    void UnequipItem(std::string_view itemId);
    // Counts an attempt at the current level index and saves.
    void IncAttemptsCount();

    // Every load passes here: the coins entry is made when missing and linked to
    // CoinsCountReactive, and the bonus state is refreshed.
    void SetPersistence(std::shared_ptr<Orvex::Storage::Record> record) override;

private:
    template <class T>
    static bool IsExactly(const ItemPtr& item);
    ItemPtr FindById(const std::optional<std::string>& itemId) const;
    void UnequipById(const std::optional<std::string>& itemId);
    void UnlinkCoins();

    engine::Subscription m_coinsSubscriber;
    engine::ReactiveProperty<double> m_coinsCountReactive{0.0};
};

template <class T>
bool User::IsExactly(const ItemPtr& item)
{
    if (!item) return false;
    const Item::IItem& entry = *item;
    return typeid(entry) == typeid(T);
}

template <class T>
std::shared_ptr<T> User::GetItem() const
{
    for (const auto& item : Data().Items())
        if (IsExactly<T>(item)) return std::static_pointer_cast<T>(item);
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> User::GetItems() const
{
    std::vector<std::shared_ptr<T>> items;
    for (const auto& item : Data().Items())
        if (IsExactly<T>(item)) items.push_back(std::static_pointer_cast<T>(item));
    return items;
}

template <class T>
std::shared_ptr<T> User::GetOrCreateItem()
{
    if (auto found = GetItem<T>()) return found;
    auto created = std::make_shared<T>();
    created->SetValue(0.0);
    AddItem(created, true, true);
    return created;
}

template <class T>
std::shared_ptr<T> User::GetEquippedItem() const
{
    for (const auto& item : Data().EquippedItems())
        if (IsExactly<T>(item)) return std::static_pointer_cast<T>(item);
    return nullptr;
}

} // namespace Modules::Core::Modules::Scripts::Model::User
