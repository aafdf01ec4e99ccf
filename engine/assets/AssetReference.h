#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetStore.h"
#include "engine/serialization/JsonCodec.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace engine {

// A field naming one asset by id, stored {"asset": "<32 hex>"}, with the load it started.
// A copy carries the same load; release it once, from one of them.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string id)
        : m_id(std::move(id))
    {
    }

    const std::string& Id() const { return m_id; }
    // The id has the form of one; whether the catalogue has it is checked when content is read.
    bool IsValid() const { return AssetCatalogue::IsAssetId(m_id); }

    // Starts this reference's own load on the first call; until it is released, later calls
    // return that same load.
    template <class T = Asset>
    AssetHandle<T> Load(AssetStore& store)
    {
        if (!m_handle.IsValid()) m_handle = store.Load(m_id);
        return m_handle.As<T>();
    }
    // This reference's own load; not valid before Load or after Release.
    const AssetHandle<Asset>& Handle() const { return m_handle; }
    void Release(AssetStore& store)
    {
        if (m_handle.IsValid()) store.Release(m_handle);
        m_handle = {};
    }

    friend bool operator==(const AssetReference& a, const AssetReference& b) { return a.m_id == b.m_id; }

private:
    std::string m_id;
    AssetHandle<Asset> m_handle;
};

template <>
struct JsonCodec<AssetReference> {
    static void Write(const AssetReference& value, nlohmann::ordered_json& out);
    // Inside a read that has a catalogue, the id must be listed in it.
    static bool Read(const nlohmann::ordered_json& in, AssetReference& value, JsonReadContext& context);
};

} // namespace engine
