#pragma once

#include "modules/model/item/IItem.h"

#include "framework/storage/Record.h"

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/FieldTable.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {

// The player profile's stored record: progress through the level chain, the inventory and the
// equipped items, a few settings and a timed bonus.
class UserModel final : public Orvex::Storage::Record {
public:
    using ItemList = std::vector<std::shared_ptr<Item::IItem>>;
    // 100-nanosecond units, as the stored bonus end counts them (from 1 January of year 1, UTC).
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    struct BonusTime {
        float AddPercentes = 0.0f;
        std::int64_t EndTime = 0;

        static const engine::FieldTable<BonusTime>& Fields();
    };

    UserModel() = default;
    // The bonus timer points back at its record.
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;
    ~UserModel() override;

    // The inventory; the coin balance is its entry "Coins".
    ItemList& Items() { return m_items; }
    const ItemList& Items() const { return m_items; }
    // Copies of inventory entries after a load: look amounts up in Items by id.
    ItemList& EquippedItems() { return m_equippedItems; }
    const ItemList& EquippedItems() const { return m_equippedItems; }
    int FailsCount() const { return m_failsCount; }
    const engine::ReadOnlyReactiveProperty<bool>& IsBonusTimeActive() const { return m_isBonusTimeActive; }

    // Shown to the player; the level index + 1 from the start of a level on.
    int CurrentLevelNumber = 1;
    engine::ReactiveProperty<int> CurrentLevelIndex{0};
    engine::ReactiveProperty<int> CurrentSubLevel{0};
    // The level index the attempt counter refers to.
    int AttemptsLevel = -1;
    int AttemptsCount = 0;
    std::optional<std::string> Id;
    float PlayTime = 0.0f;
    bool FirstBonusTimeReceived = false;
    bool SoundEnabled = true;
    bool VibrationEnabled = true;

    void SetBonusTime(float multiplierPercents, float durationSeconds);
    bool GetIsBonusTimeActive() const;
    Ticks GetBonusTimeLeft() const;
    float GetTotalBonusTime(float gameTime) const;
    float GetBonusTime(float gameTime) const;
    // 1 while no bonus runs, so it can always be multiplied by.
    float GetBonusMultiplier() const;
    // Recomputes the bonus state after a load and keeps it current once a second while it lasts.
    void AfterLoad();

    static const engine::FieldTable<UserModel>& Fields();

private:
    void RefreshBonusState();
    void StartBonusTimer();
    void StopBonusTimer();

    ItemList m_items;
    ItemList m_equippedItems;
    int m_failsCount = 0;
    BonusTime CurrentTimeBonus;
    engine::Subscription m_activeBonusWaiter;
    engine::ReactiveProperty<bool> m_isBonusTimeActive{false};
};

} // namespace Modules::Core::Modules::Scripts::Model::User
