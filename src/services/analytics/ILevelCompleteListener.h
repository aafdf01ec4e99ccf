#pragma once

namespace Orvex::Core::Analytics {

// Told the 1-based number of each level the player completes; drives the milestone events.
class ILevelCompleteListener {
public:
    virtual ~ILevelCompleteListener() = default;
    virtual void OnLevelComplete(int levelNumber) = 0;
};

} // namespace Orvex::Core::Analytics
