#pragma once

#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The phone the game runs on: its screen, safe area, orientation and language. There is one per
// process, as there is one phone; the program and tests set it, and Reset brings back the default
// phone (1080 × 1920 portrait, 420 dpi, no notch, English). Tests that change it reset it when done.
class Device {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 420.0f;

    static int ScreenWidth();
    static int ScreenHeight();
    static glm::vec2 ScreenSize();
    // The safe area becomes the whole new screen: call SetSafeArea afterwards for a notch.
    // False (and no change) for a size that is not positive.
    static bool SetScreenSize(int width, int height);

    // In screen pixels, y up from the bottom edge.
    static Rect SafeArea();
    // False (and no change) when the rectangle is empty or reaches outside the screen.
    static bool SetSafeArea(const Rect& area);

    static float Dpi();
    static void SetDpi(float dpi);

    static DeviceOrientation Orientation();
    static void SetOrientation(DeviceOrientation orientation);

    // The language the phone is set to, by its English name ("English", "Russian", ...).
    static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);

    static void Reset();
};

} // namespace engine
