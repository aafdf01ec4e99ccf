#pragma once

#include "engine/assets/AssetHandle.h"

#include <functional>
#include <vector>

namespace engine {

// The loads of every asset with one label, followed together.
class AssetBatch {
public:
    AssetBatch() = default;
    explicit AssetBatch(std::vector<AssetHandle<Asset>> handles)
        : m_handles(std::move(handles))
    {
    }

    const std::vector<AssetHandle<Asset>>& Handles() const { return m_handles; }
    // True for an empty batch.
    bool IsDone() const;
    bool Succeeded() const;
    // Called once every load is done, at once when they all are. A load released before it
    // completes never completes, and then neither does the batch.
    void OnCompleted(std::function<void(const AssetBatch&)> callback) const;

private:
    std::vector<AssetHandle<Asset>> m_handles;
};

} // namespace engine
