#pragma once

namespace Orvex::GameCore {

// Base of the typed configs a level asset may be instead of a template: the loader then shows
// the scene's own level object with it.
class LevelConfig {
public:
    virtual ~LevelConfig() = default;
};

} // namespace Orvex::GameCore
