/*
 * Carries one load from waiting to its end. Complete and Fail both pass through Finish, which runs
 * the waiting callbacks, while Abandon drops them without running them.
 */
#include "engine/assets/AssetOperation.h"

#include "engine/assets/Asset.h"


namespace engine::detail {

Connection AssetOperation::AddCallback(std::function<void()> callback)
{
    if (m_released || !callback) return {};
    if (!m_done) return m_callbacks.Add(std::move(callback));
    callback();
    return {};
}

void AssetOperation::Complete(std::shared_ptr<Asset> asset)
{
    // Stored before Finish, because the callbacks it runs read the result.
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
    // Callbacks added from here on run at once; each waiting one runs once.
    m_callbacks.ForEach([](const std::function<void()>& run) { run(); });
    m_callbacks.Clear();
}

bool AssetOperation::DropReference()
{
    // The count starts at 1 for the first load. After a second load, the first release takes it
    // from 2 to 1 and returns false; the next one reaches 0 and abandons the operation.
    if (m_released || --m_references > 0) return false;
    Abandon();
    return true;
}

void AssetOperation::Abandon()
{
    m_released = true;
    m_asset.reset();
    m_callbacks.Clear();
}

} // namespace engine::detail
