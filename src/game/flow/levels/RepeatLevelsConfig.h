#pragma once

#include "game/flow/levels/CatalogueLevel.h"

#include "framework/remoteconfig/RemoteConfig.h"

namespace engine {
class Injector;
}

namespace Orvex::GameCore {

// A policy that picks the level to play for an index at or past the end of the catalogue.
class RepeatLevelsConfig : public Orvex::Core::RemoteConfigs::RemoteConfig {
public:
    // None (after logging) when no level can be picked.
    virtual const CatalogueLevel* GetRepeatLevel(int level, const CatalogueLevels& levels) = 0;
    // The pick for showing or reporting, which never draws: a policy that keeps state answers
    // only for indexes it has already picked for. The stateless ones answer as GetRepeatLevel.
    virtual const CatalogueLevel* PeekRepeatLevel(int level, const CatalogueLevels& levels) { return GetRepeatLevel(level, levels); }

    virtual void Inject(engine::Injector&) {}

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
};

} // namespace Orvex::GameCore
