#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBatch.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Engine;

// The game's assets, listed in <contentRoot>/catalogue.json and loaded by id or address.
// A load completes on a later frame: the file is read in the queue phase of the next frame
// (Engine::RunNextFrame), so a load asked for between two Step calls is done when the next
// Step returns. Every load of one asset shares one operation and counts one reference; the
// asset is unloaded when as many releases have come. A failure (unknown key, unreadable file,
// bad value) is logged with the file and JSON pointer and completes the load as Failed; the
// next load of that asset tries again. Needs a running engine.
class AssetStore {
public:
    static constexpr std::string_view ResourcesFolder = "resources";

    // Told the error of every failed load or download-size query, after it is logged.
    using LoadErrorHandler = std::function<void(const std::string& error)>;
    // With the bytes still to download, or none after a failure.
    using DownloadSizeCallback = std::function<void(std::optional<std::int64_t> bytes)>;

    explicit AssetStore(std::filesystem::path contentRoot);
    // The engine's own store over the default content folder: Engine::Extension<AssetStore>().
    explicit AssetStore(Engine& engine);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const std::filesystem::path& ContentRoot() const { return m_root; }
    const AssetCatalogue& Catalogue() const { return m_catalogue; }

    AssetHandle<Asset> Load(std::string_view key);
    // Also logs when the loaded asset turns out not to be a T.
    template <class T>
    AssetHandle<T> Load(std::string_view key);
    // Every asset with the label, each counted as one load.
    AssetBatch LoadByLabel(std::string_view label);

    template <class T>
    void Release(const AssetHandle<T>& handle)
    {
        Release(handle.m_operation);
    }
    void Release(const AssetBatch& batch);

    // Answers on a later frame, as a load would: 0 for an asset whose file is in the content
    // folder, which has nothing to download; a failure for an unknown key or a missing file.
    // Nothing is loaded.
    void GetDownloadSize(std::string_view key, DownloadSizeCallback callback);

    // Replaces the handler every failure reaches; returns the one it replaces, to put back.
    LoadErrorHandler SetLoadErrorHandler(LoadErrorHandler handler);

    // A built-in resource: <contentRoot>/resources/<name>.json, a config when it names a "$type",
    // else a template. Read at once, not counted: it lives while the caller holds it. nullptr
    // (after logging) when it is missing or bad.
    std::shared_ptr<Asset> LoadResource(std::string_view name) const;
    // For resources a game may leave out.
    bool HasResource(std::string_view name) const { return m_resources.HasJsonAsset(name); }
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view name) const;

private:
    using Operation = detail::AssetOperation;

    void Release(const std::shared_ptr<Operation>& operation);
    void Read(const std::shared_ptr<Operation>& operation, const AssetEntry& entry);
    // Logs the error and tells the load-error handler.
    void ReportFailure(const std::string& error) const;

    std::filesystem::path m_root;
    AssetCatalogue m_catalogue;
    AssetReader m_reader;
    AssetReader m_resources;
    std::map<std::string, std::shared_ptr<Operation>, std::less<>> m_operations; // by asset id
    LoadErrorHandler m_loadErrorHandler;
    // Queued reads look at this, so a store destroyed first is left alone.
    std::shared_ptr<AssetStore*> m_self;
};

template <class T>
AssetHandle<T> AssetStore::Load(std::string_view key)
{
    AssetHandle<Asset> handle = Load(key);
    if constexpr (!std::is_same_v<T, Asset>) {
        handle.AddCompleted([](const AssetHandle<Asset>& loaded) {
            if (loaded.Status() == AssetStatus::Succeeded && !loaded.Result()->template As<T>())
                Log::Error("Asset not loaded as wanted: {}", loaded.template As<T>().Error());
        });
    }
    return handle.As<T>();
}

template <class T>
std::shared_ptr<T> AssetStore::LoadResource(std::string_view name) const
{
    std::shared_ptr<Asset> asset = LoadResource(name);
    if (!asset) return nullptr;
    T* object = asset->As<T>();
    if (!object) {
        Log::Error("Resource '{}' is a {}, not a {}", name, AssetKindName(asset->Kind()), TypeRegistry::Global().NameOf(typeid(T)));
        return nullptr;
    }
    return std::shared_ptr<T>(std::move(asset), object);
}

} // namespace engine
