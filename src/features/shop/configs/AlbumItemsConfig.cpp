/*
 * Looks up album entries by their OpenIndex and flattens an album to its plain reward configs. The
 * lookups scan m_items from front to back, so list order decides ties and the order of results.
 * The field tables here describe the tab base, one entry and the whole album for serialization.
 */
#include "features/shop/configs/AlbumItemsConfig.h"

namespace Orvex::Modules::Shop::Configs {

const engine::FieldTable<ShopItemsConfigBase>& ShopItemsConfigBase::Fields()
{
    static const auto table = engine::FieldTable<ShopItemsConfigBase>{}.Add("m_isAlbum", &ShopItemsConfigBase::m_isAlbum);
    return table;
}

const engine::FieldTable<Items::AlbumItemConfig>& Items::AlbumItemConfig::Fields()
{
    static const auto table = engine::FieldTable<AlbumItemConfig>{}
                                  .Add("m_shopItemConfig", &AlbumItemConfig::m_shopItemConfig)
                                  .Add("OpenIndex", &AlbumItemConfig::OpenIndex);
    return table;
}

std::vector<std::shared_ptr<Orvex::Modules::Rewards::RewardConfig>> AlbumItemsConfig::Items() const
{
    std::vector<std::shared_ptr<Orvex::Modules::Rewards::RewardConfig>> items;
    items.reserve(m_items.size());
    // An entry without a config is passed on as a null pointer, which keeps positions equal to
    // those in m_items.
    for (const Items::AlbumItemConfig& entry : m_items) items.push_back(entry.m_shopItemConfig);
    return items;
}

// The result points into m_items, so it is valid only while this config lives and its list is
// unchanged.
const Items::AlbumItemConfig* AlbumItemsConfig::GetConfig(int index) const
{
    for (const Items::AlbumItemConfig& entry : m_items)
        if (entry.OpenIndex == index) return &entry;
    return nullptr;
}

std::vector<const Items::AlbumItemConfig*> AlbumItemsConfig::GetAvailableConfigs(int index) const
{
    std::vector<const Items::AlbumItemConfig*> available;
    // For entries with OpenIndex 1, 3, 3 and 5, an index of 3 yields both 3s and the 5, and an
    // index of 6 yields an empty list.
    for (const Items::AlbumItemConfig& entry : m_items)
        if (entry.OpenIndex >= index) available.push_back(&entry);
    return available;
}

const engine::FieldTable<AlbumItemsConfig>& AlbumItemsConfig::Fields()
{
    static const auto table = engine::FieldTable<AlbumItemsConfig>{ShopItemsConfigBase::Fields()}.Add("m_items", &AlbumItemsConfig::m_items);
    return table;
}

} // namespace Orvex::Modules::Shop::Configs
