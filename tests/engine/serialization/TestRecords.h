/*
 * Defines a small item hierarchy and an inventory that hold the cases a polymorphic serializer has
 * to tell apart: a derived type with extra fields, one without, one whose base sits at an offset,
 * and an abstract one. Each table from Fields is built on first use and shared after that, and
 * Register gives the types the names under which TypeRegistry finds them. A test that needs these
 * types by name calls Register first.
 */
#pragma once

#include "engine/serialization/JsonRecord.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Records shaped like the game's saved data, shared by the serialization tests.
namespace records {

class IItem {
public:
    virtual ~IItem() = default;
};

class SimpleItem : public IItem {
public:
    int id = 0;
    int value = 0;
    int failsCount = 0;

    static const engine::FieldTable<SimpleItem>& Fields()
    {
        static const auto table = engine::FieldTable<SimpleItem>{}
                                      .Add("Id", &SimpleItem::id)
                                      .Add("Value", &SimpleItem::value)
                                      .WriteOnly("FailsCount", &SimpleItem::failsCount);
        return table;
    }
};

// A second polymorphic base listed first, so the SimpleItem part does not start at the object's address.
class ICountable {
public:
    virtual ~ICountable() = default;
    int counted = 0;
};

// A pointer to the SimpleItem part needs an offset to become a CoinsItem pointer, so code that
// reinterprets the address instead of casting reads the wrong bytes.
class CoinsItem : public ICountable, public SimpleItem {
public:
    float amount = 0.0f;

    static const engine::FieldTable<CoinsItem>& Fields()
    {
        // Starts from the base's table, so the inherited fields need not be listed again.
        static const auto table = engine::FieldTable<CoinsItem>{SimpleItem::Fields()}.Add("Amount", &CoinsItem::amount);
        return table;
    }
};

// Adds no fields, so it keeps its base's table.
class GemItem : public SimpleItem {};

// Use stays pure virtual, so no object of this type can be created although its name is
// registered.
class AbstractItem : public IItem {
public:
    virtual void Use() = 0;
};

struct Inventory {
    std::string name;
    std::vector<std::shared_ptr<IItem>> items;
    std::shared_ptr<SimpleItem> favourite;

    static const engine::FieldTable<Inventory>& Fields()
    {
        static const auto table = engine::FieldTable<Inventory>{}
                                      .Add("Name", &Inventory::name)
                                      .Add("Items", &Inventory::items)
                                      .Add("Favourite", &Inventory::favourite);
        return table;
    }
};

// The results are dropped, so a refused registration shows only in the log and in later look-ups.
inline void Register()
{
    auto& registry = engine::TypeRegistry::Global();
    registry.Register<SimpleItem, IItem>("Tests.Records.SimpleItem", "Tests");
    registry.Register<CoinsItem, SimpleItem>("Tests.Records.CoinsItem", "Tests");
    registry.Register<GemItem, SimpleItem>("Tests.Records.GemItem", "Tests");
    registry.Register<AbstractItem, IItem>("Tests.Records.AbstractItem", "Tests");
    registry.Register<Inventory>("Tests.Records.Inventory", "Tests");
}

inline std::shared_ptr<SimpleItem> MakeSimple(int id, int value)
{
    auto item = std::make_shared<SimpleItem>();
    item->id = id;
    item->value = value;
    return item;
}

inline std::shared_ptr<CoinsItem> MakeCoins(int id, int value, float amount)
{
    auto coins = std::make_shared<CoinsItem>();
    coins->id = id;
    coins->value = value;
    coins->amount = amount;
    return coins;
}

} // namespace records
