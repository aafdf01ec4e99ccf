/*
 * Answers for a group of loads by asking each handle in turn, so the answers follow the loads as
 * they progress. A completion callback is served by a countdown that callbacks on the unfinished
 * loads share.
 */
#include "engine/assets/AssetBatch.h"

#include <algorithm>
#include <memory>

namespace engine {

bool AssetBatch::IsDone() const
{
    return std::all_of(m_handles.begin(), m_handles.end(), [](const AssetHandle<Asset>& h) { return h.IsDone(); });
}

bool AssetBatch::Succeeded() const
{
    return std::all_of(m_handles.begin(), m_handles.end(), [](const AssetHandle<Asset>& h) { return h.Status() == AssetStatus::Succeeded; });
}

void AssetBatch::OnCompleted(std::function<void(const AssetBatch&)> callback) const
{
    struct Waiting {
        AssetBatch batch;
        std::function<void(const AssetBatch&)> callback;
        std::size_t remaining;
    };
    const auto pending = std::count_if(m_handles.begin(), m_handles.end(), [](const AssetHandle<Asset>& h) { return !h.IsDone(); });
    if (pending == 0) {
        callback(*this);
        return;
    }
    // Holds its own copy of the batch, so the one this was called on may be gone by then. With
    // three loads and one done, remaining starts at 2 and the second completion runs the callback.
    auto waiting = std::make_shared<Waiting>(Waiting{*this, std::move(callback), static_cast<std::size_t>(pending)});
    for (AssetHandle<Asset> handle : m_handles) {
        if (handle.IsDone()) continue;
        handle.AddCompleted([waiting](const AssetHandle<Asset>&) {
            if (--waiting->remaining == 0) waiting->callback(waiting->batch);
        });
    }
}

} // namespace engine
