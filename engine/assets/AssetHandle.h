#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetOperation.h"
#include "engine/serialization/TypeRegistry.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class AssetStore;

// A view of one asset load as a T (Asset for any kind). Every load of the same asset shares one
// operation, so handles compare equal when they came from loads of the same asset. Copying a
// handle does not count as a load; release through the store as often as you loaded.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;

    // False for a default handle and once the asset's last load has been released.
    bool IsValid() const { return m_operation && !m_operation->IsReleased(); }
    bool IsDone() const { return IsValid() && m_operation->IsDone(); }
    // Succeeded only when the loaded asset is a T.
    AssetStatus Status() const
    {
        if (!IsDone()) return AssetStatus::None;
        return Result() ? AssetStatus::Succeeded : AssetStatus::Failed;
    }
    // Why the load failed, or that the asset is not a T; empty otherwise.
    std::string Error() const
    {
        if (!IsDone()) return {};
        if (m_operation->Status() == AssetStatus::Failed) return m_operation->Error();
        if (Result()) return {};
        return fmt::format("asset '{}' is a {}, not a {}", m_operation->Result()->File(), AssetKindName(m_operation->Result()->Kind()),
            TypeRegistry::Global().NameOf(typeid(T)));
    }
    // Until the asset is released; nullptr while loading, after a failure, or when it is not a T.
    T* Result() const
    {
        if (!IsDone() || !m_operation->Result()) return nullptr;
        if constexpr (std::is_same_v<T, Asset>) return m_operation->Result().get();
        else return m_operation->Result()->template As<T>();
    }
    // The asset's id, or the key asked for when no asset has it.
    const std::string& Key() const
    {
        static const std::string none;
        return m_operation ? m_operation->Key() : none;
    }

    // Called once when the load completes, at once when it already has; never after a release.
    // The id is 0 when the callback already ran or will never run.
    AssetCallbackId AddCompleted(std::function<void(const AssetHandle&)> callback) const
    {
        return CallbackListBase::IdOf(ConnectCompleted(std::move(callback)));
    }
    // The same, as a connection to release or tie to an owner.
    Connection ConnectCompleted(std::function<void(const AssetHandle&)> callback) const
    {
        if (!m_operation || !callback) return {};
        return m_operation->AddCallback([operation = std::weak_ptr(m_operation), callback = std::move(callback)] {
            callback(AssetHandle(operation.lock()));
        });
    }
    void RemoveCompleted(AssetCallbackId id) const
    {
        if (m_operation) m_operation->RemoveCallback(id);
    }

    // The same load seen as another type.
    template <class U>
    AssetHandle<U> As() const
    {
        return AssetHandle<U>(m_operation);
    }

    template <class U>
    bool operator==(const AssetHandle<U>& other) const
    {
        return m_operation == other.m_operation;
    }

private:
    template <class>
    friend class AssetHandle;
    friend class AssetStore;

    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation)
        : m_operation(std::move(operation))
    {
    }

    std::shared_ptr<detail::AssetOperation> m_operation;
};

} // namespace engine
