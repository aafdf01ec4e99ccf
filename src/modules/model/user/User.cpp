/*
 * Operates on the inventory, the equipped list and the coin balance inside the record that Data()
 * returns. Adding merges by id, equipping appends a shared item to the second list and raises
 * events, and the balance is simply the value of one inventory entry. SetPersistence has to drop
 * the coin link to the old entry before the record is swapped and then link the new one, so the
 * reactive count follows the current record.
 */
#include "modules/model/user/User.h"

#include "modules/model/item/ItemTypes.h"
#include "modules/model/item/currency/CoinsCurrency.h"

#include <algorithm>
#include <cctype>

namespace Modules::Core::Modules::Scripts::Model::User {
namespace {

using Item::Currency::CoinsCurrency;

bool IsBlank(std::string_view text)
{
    // Empty text counts as blank. The lambda takes unsigned char because std::isspace is undefined
    // for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

User::User()
{
    Item::ItemTypes::Register();
}

User::~User()
{
    UnlinkCoins();
}

double User::CoinsCount() const
{
    const auto coins = GetItem<CoinsCurrency>();
    return coins ? coins->Value() : 0.0;
}

void User::SetCoinsCount(double value)
{
    GetOrCreateItem<CoinsCurrency>()->SetValue(value);
}

User::ItemPtr User::GetItem(std::string_view itemId) const
{
    for (const auto& item : Data().Items())
        if (item->Id() && *item->Id() == itemId) return item;
    return nullptr;
}

bool User::IsEquippedItem(const Item::IItem& item) const
{
    const auto& equipped = Data().EquippedItems();
    // Compared by id, since equipped entries are copies after a load and their pointers would not
    // match.
    return std::any_of(equipped.begin(), equipped.end(), [&](const ItemPtr& entry) { return entry->Id() == item.Id(); });
}

User::ItemPtr User::AddItem(ItemPtr addItem, bool autoEquip, bool autoUnequip)
{
    if (!addItem) return nullptr;
    ItemPtr result = FindById(addItem->Id());
    // Adding 5 to an entry that holds 10 calls SetValue(15) on that entry, and the passed object
    // does not join the list, so callers must go on with the returned pointer.
    if (result) result->SetValue(result->Value() + addItem->Value());
    else Data().Items().push_back(result = std::move(addItem));
    if (autoEquip && result->IsEquipable()) EquipItem(result, autoUnequip);
    return result;
}

void User::DecreaseItem(const Item::IItem& addItem)
{
    for (const auto& item : Data().Items()) {
        const Item::IItem& entry = *item;
        if (typeid(entry) != typeid(addItem) || entry.Id() != addItem.Id()) continue;
        item->SetValue(item->Value() - addItem.Value());
        return;
    }
}

void User::EquipItem(const ItemPtr& item, bool unequipSameType)
{
    if (!item) return;
    const Item::IItem& equipping = *item;
    ItemPtr replaced;
    if (unequipSameType) {
        const auto& equipped = Data().EquippedItems();
        const auto same = std::find_if(equipped.begin(), equipped.end(), [&](const ItemPtr& entry) {
            const Item::IItem& other = *entry;
            return typeid(other) == typeid(equipping);
        });
        if (same != equipped.end()) {
            // This copy keeps the old item alive after the erase, which also invalidates the
            // iterator, so the change event can still pass it.
            replaced = *same;
            UnequipById(replaced->Id());
        }
    }
    Data().EquippedItems().push_back(item);
    // On a replacement, listeners get the unequip event first, then this one, then the change
    // event.
    EventItemEquiped.Raise(item);
    if (replaced) EventEquipedItemChanged.Raise(replaced, item);
}

void User::EquipItem(std::string_view itemId, bool unequipSameType)
{
    if (IsBlank(itemId)) return;
    EquipItem(GetItem(itemId), unequipSameType);
}

void User::UnequipItem(const ItemPtr& item)
{
    if (item) UnequipById(item->Id());
}

void User::UnequipItem(std::string_view itemId)
{
    UnequipById(std::string(itemId));
}

void User::IncAttemptsCount()
{
    UserModel& user = Data();
    const int levelIndex = user.CurrentLevelIndex.Value();
    // AttemptsLevel starts at -1, so the first attempt at index 0 sets the count to 1 and a second
    // makes it 2; moving to index 1 starts again at 1.
    if (user.AttemptsLevel == levelIndex) {
        ++user.AttemptsCount;
    } else {
        user.AttemptsLevel = levelIndex;
        user.AttemptsCount = 1;
    }
    Save();
}

void User::SetPersistence(std::shared_ptr<Orvex::Storage::Record> record)
{
    UnlinkCoins();
    DataModel<UserModel>::SetPersistence(std::move(record));
    m_coinsSubscriber = GetOrCreateItem<CoinsCurrency>()->ReactiveValue().Subscribe(
        [this](const double& coins) { m_coinsCountReactive.SetValue(coins); });
    Data().AfterLoad();
}

User::ItemPtr User::FindById(const std::optional<std::string>& itemId) const
{
    // Two empty ids compare equal here, so an item without an id matches the first entry without
    // one.
    for (const auto& item : Data().Items())
        if (item->Id() == itemId) return item;
    return nullptr;
}

void User::UnequipById(const std::optional<std::string>& itemId)
{
    std::erase_if(Data().EquippedItems(), [&](const ItemPtr& entry) { return entry->Id() == itemId; });
    EventItemUnequiped.Raise(FindById(itemId));
}

void User::UnlinkCoins()
{
    if (!m_coinsSubscriber) return;
    const engine::Subscription link = std::move(m_coinsSubscriber);
    link->Dispose();
}

} // namespace Modules::Core::Modules::Scripts::Model::User
