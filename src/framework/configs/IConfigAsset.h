#pragma once

#include "engine/di/DiContainer.h"

#include <memory>

namespace Orvex::Core::Configs {

// A config asset that installers bind into a container by itself: under its own class and
// the interfaces it serves, then injected when that container starts.
class IConfigAsset {
public:
    virtual ~IConfigAsset() = default;
    virtual void BindInstance(engine::DiContainer& container, const std::shared_ptr<IConfigAsset>& self) = 0;
};

// Derive config assets from this, naming what the asset is found under besides its own class.
template <class Self, class... Interfaces>
class ConfigAssetOf : public IConfigAsset {
public:
    void BindInstance(engine::DiContainer& container, const std::shared_ptr<IConfigAsset>& self) override
    {
        auto instance = std::static_pointer_cast<Self>(self);
        container.Bind<Self, Interfaces...>().FromInstance(instance);
        if constexpr (engine::Injectable<Self>) container.QueueForInject(*instance);
    }
};

} // namespace Orvex::Core::Configs
