#include "engine/assets/AssetOperation.h"

#include "engine/assets/Asset.h"

#include <algorithm>

namespace engine::detail {

AssetCallbackId AssetOperation::AddCallback(std::function<void()> callback)
{
    if (m_released || !callback) return 0;
    const AssetCallbackId id = m_nextCallbackId++;
    if (m_done) callback();
    else m_callbacks.push_back({id, std::move(callback)});
    return id;
}

void AssetOperation::RemoveCallback(AssetCallbackId id)
{
    // Only cleared, not erased: the list may be being walked by Finish.
    const auto found = std::find_if(m_callbacks.begin(), m_callbacks.end(), [id](const Callback& c) { return c.id == id; });
    if (found != m_callbacks.end()) found->run = nullptr;
}

void AssetOperation::Complete(std::shared_ptr<Asset> asset)
{
    m_asset = std::move(asset);
    Finish(AssetStatus::Succeeded);
}

void AssetOperation::Fail(std::string error)
{
    m_error = std::move(error);
    Finish(AssetStatus::Failed);
}

void AssetOperation::Finish(AssetStatus status)
{
    m_status = status;
    m_done = true;
    // Callbacks added from here on run at once, so the list only shrinks (a release clears it).
    for (std::size_t i = 0; i < m_callbacks.size(); ++i) {
        const std::function<void()> run = std::move(m_callbacks[i].run);
        if (run) run();
    }
    m_callbacks.clear();
}

bool AssetOperation::DropReference()
{
    if (m_released || --m_references > 0) return false;
    Abandon();
    return true;
}

void AssetOperation::Abandon()
{
    m_released = true;
    m_asset.reset();
    m_callbacks.clear();
}

} // namespace engine::detail
