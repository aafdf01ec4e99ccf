#pragma once

#include "engine/core/CallbackList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset;

enum class AssetStatus { None, Succeeded, Failed };

using AssetCallbackId = std::uint64_t;

namespace detail {

// The shared state behind every handle of one load. The store owns the counting; handles only read.
class AssetOperation {
public:
    explicit AssetOperation(std::string key)
        : m_key(std::move(key))
    {
    }

    const std::string& Key() const { return m_key; }
    bool IsReleased() const { return m_released; }
    bool IsDone() const { return m_done; }
    AssetStatus Status() const { return m_status; }
    const std::string& Error() const { return m_error; }
    const std::shared_ptr<Asset>& Result() const { return m_asset; }

    // Runs at once when the load is already done; nothing happens once it is released.
    Connection AddCallback(std::function<void()> callback);
    void RemoveCallback(AssetCallbackId id) { m_callbacks.Remove(id); }

    void Complete(std::shared_ptr<Asset> asset);
    void Fail(std::string error);

    void AddReference() { ++m_references; }
    // True when that was the last one: then, as after Abandon, the operation is released.
    bool DropReference();
    // Released whatever the count: the asset is dropped and waiting callbacks are forgotten.
    void Abandon();

private:
    void Finish(AssetStatus status);

    std::string m_key;
    AssetStatus m_status = AssetStatus::None;
    bool m_done = false;
    bool m_released = false;
    int m_references = 1;
    std::string m_error;
    std::shared_ptr<Asset> m_asset;
    CallbackList<std::function<void()>> m_callbacks;
};

} // namespace detail
} // namespace engine
