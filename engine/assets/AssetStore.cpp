/*
 * Loads assets by id or address, with one counted operation shared by all loads of an asset. Load
 * finds or creates the operation and queues the reading for the next frame, Read completes or
 * fails it, and Release takes it out of the map when the last load is given back. Queued work
 * holds only a weak pointer to m_self, which tells it whether the store still exists. Loading
 * therefore needs a current Engine.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

namespace engine {

// The readers keep the address of the catalogue, which is still empty here and is filled in the
// body. If that fails the store remains usable, but each Load by key ends in a failure.
AssetStore::AssetStore(std::filesystem::path contentRoot)
    : m_root(std::move(contentRoot))
    , m_reader(m_root, &m_catalogue)
    , m_resources(m_root / ResourcesFolder, &m_catalogue)
    , m_self(std::make_shared<AssetStore*>(this))
{
    m_catalogue.Load(m_root);
}

AssetStore::AssetStore(Engine&)
    : AssetStore(ContentFolder::Default())
{
}

// Handles may outlive the store and keep their operations in memory; abandoning those makes the
// handles invalid and lets go of the assets.
AssetStore::~AssetStore()
{
    // The assets go with the store; loads still waiting for their frame never complete.
    for (auto& [id, operation] : m_operations) operation->Abandon();
}

// A new load never completes inside this call, so the caller has time to add callbacks. A repeated
// load may return a handle that is already done.
AssetHandle<Asset> AssetStore::Load(std::string_view key)
{
    const AssetEntry* entry = m_catalogue.Find(key);
    if (!entry) {
        // Kept out of the map, so each load of an unknown key gets its own operation and its own
        // failure.
        auto failed = std::make_shared<Operation>(std::string(key));
        Engine::Current().RunNextFrame([self = std::weak_ptr(m_self), failed] {
            if (failed->IsReleased()) return;
            std::string error = fmt::format("Asset not loaded: no asset has the id or address '{}'", failed->Key());
            // The failure is still logged and delivered when the store is gone, only without its
            // error handler.
            if (const auto store = self.lock()) (*store)->ReportFailure(error);
            else Log::Error("{}", error);
            failed->Fail(std::move(error));
        });
        return AssetHandle<Asset>(std::move(failed));
    }
    // Looked up by id, not by the key given, so loads by address and by id share one operation.
    // Each of them must be released.
    if (const auto found = m_operations.find(entry->id); found != m_operations.end()) {
        found->second->AddReference();
        return AssetHandle<Asset>(found->second);
    }
    auto operation = std::make_shared<Operation>(entry->id);
    m_operations.emplace(entry->id, operation);
    Engine::Current().RunNextFrame([self = std::weak_ptr(m_self), operation, id = entry->id] {
        const auto store = self.lock();
        // An asset released and loaded again before the frame comes has two tasks queued; the
        // first stops here and the second reads the file.
        if (!store || operation->IsReleased()) return;
        // Looked up again: the catalogue entry is only borrowed while the store lives.
        (*store)->Read(operation, *(*store)->m_catalogue.FindById(id));
    });
    return AssetHandle<Asset>(std::move(operation));
}

void AssetStore::Read(const std::shared_ptr<Operation>& operation, const AssetEntry& entry)
{
    std::string error;
    std::shared_ptr<Asset> asset = m_reader.Read(entry.file, entry.kind, error);
    if (asset) {
        operation->Complete(std::move(asset));
        return;
    }
    // Forgotten first, so a load asked for from a callback tries afresh.
    if (const auto found = m_operations.find(entry.id); found != m_operations.end() && found->second == operation) m_operations.erase(found);
    error = fmt::format("Asset '{}' not loaded: {}", entry.file, error);
    // The error handler hears of the failure before the load's own callbacks do.
    ReportFailure(error);
    operation->Fail(std::move(error));
}

void AssetStore::ReportFailure(const std::string& error) const
{
    Log::Error("{}", error);
    // A copy: the handler may put another in its place.
    if (const LoadErrorHandler handler = m_loadErrorHandler) handler(error);
}

void AssetStore::GetDownloadSize(std::string_view key, DownloadSizeCallback callback)
{
    // The key is copied because the view may not last until the next frame. The callback is
    // dropped if the store is gone by then.
    Engine::Current().RunNextFrame([self = std::weak_ptr(m_self), key = std::string(key), callback = std::move(callback)] {
        const auto store = self.lock();
        if (!store) return;
        const AssetEntry* entry = (*store)->m_catalogue.Find(key);
        std::error_code ignored;
        if (entry && std::filesystem::is_regular_file((*store)->m_root / entry->file, ignored)) {
            // Content is read from the local folder, so a file that is present has nothing left to
            // download. An unknown key or a missing file gives nullopt instead.
            if (callback) callback(0);
            return;
        }
        (*store)->ReportFailure(entry ? fmt::format("Download size unknown: the file '{}' of asset '{}' is missing", entry->file, key)
                                      : fmt::format("Download size unknown: no asset has the id or address '{}'", key));
        if (callback) callback(std::nullopt);
    });
}

// Returns the previous handler, so a caller can put it back later.
AssetStore::LoadErrorHandler AssetStore::SetLoadErrorHandler(LoadErrorHandler handler)
{
    return std::exchange(m_loadErrorHandler, std::move(handler));
}

// Counts as one load of each asset, to be matched by one release of the batch. A label nobody uses
// gives an empty batch.
AssetBatch AssetStore::LoadByLabel(std::string_view label)
{
    std::vector<AssetHandle<Asset>> handles;
    for (const AssetEntry* entry : m_catalogue.WithLabel(label)) handles.push_back(Load(entry->id));
    return AssetBatch(std::move(handles));
}

void AssetStore::Release(const AssetBatch& batch)
{
    for (const AssetHandle<Asset>& handle : batch.Handles()) Release(handle);
}

void AssetStore::Release(const std::shared_ptr<Operation>& operation)
{
    if (!operation) return;
    if (operation->IsReleased()) {
        Log::Warning("Asset '{}' is released more often than it was loaded", operation->Key());
        return;
    }
    if (!operation->DropReference()) return;
    // The id may by now belong to another operation: after a failed load and a new attempt,
    // releasing the failed handle must not remove the new one.
    if (const auto found = m_operations.find(operation->Key()); found != m_operations.end() && found->second == operation)
        m_operations.erase(found);
}

// Reads at once and shares nothing: each call reads the file again and returns a separate asset,
// which lives as long as its pointers and is not passed to Release.
std::shared_ptr<Asset> AssetStore::LoadResource(std::string_view name) const
{
    std::string error;
    std::shared_ptr<Asset> asset = m_resources.ReadJsonAsset(name, error);
    if (!asset) Log::Error("Resource '{}' not loaded: {}", name, error);
    return asset;
}

} // namespace engine
