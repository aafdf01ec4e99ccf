#pragma once

#include "game/flow/levels/LevelConfig.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <type_traits>

namespace Orvex::GameCore {

template <class T = void>
class LevelInfo;

// The behaviour at the root of a level: the loader initialises it with the level's config (none
// for a template) when it is shown and de-initialises it when it is hidden.
template <>
class LevelInfo<void> : public engine::Behaviour {
public:
    // The config belongs to the loaded level asset, which outlives the shown level.
    virtual void Initialize(LevelConfig* config) { BaseLevelConfig = config; }
    virtual void DeInitialize() { BaseLevelConfig = nullptr; }
    // The loader never calls it; levels that need a tick drive it themselves.
    virtual void Tick() {}

protected:
    LevelConfig* BaseLevelConfig = nullptr;
};

// A level that works with one config type T.
template <class T>
class LevelInfo : public LevelInfo<> {
    static_assert(std::is_base_of_v<GameCore::LevelConfig, T>, "a level's config type derives from LevelConfig");

public:
    // A config of another type is refused (after logging) and leaves LevelConfig empty.
    void Initialize(GameCore::LevelConfig* config) override
    {
        LevelInfo<>::Initialize(config);
        LevelConfig = dynamic_cast<T*>(config);
        if (config && !LevelConfig)
            engine::Log::Error("{} was given a level config that is not a {}", engine::FullTypeNameOf(*this), engine::FullTypeName(typeid(T)));
    }
    void DeInitialize() override
    {
        LevelConfig = nullptr;
        LevelInfo<>::DeInitialize();
    }

protected:
    T* LevelConfig = nullptr;
};

} // namespace Orvex::GameCore
