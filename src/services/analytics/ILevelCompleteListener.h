#pragma once

namespace Orvex::Core::Analytics {

// Told the 1-based number of each level the player completes.
class ILevelCompleteListener {
public:
    virtual ~ILevelCompleteListener() = default;
    virtual void OnLevelComplete(int levelNumber) = 0;
};

} // namespace Orvex::Core::Analytics
