#pragma once

#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// What the game runs on; the desktop build stands where the engine's editor stood.
enum class RuntimePlatform { Android, IPhonePlayer, Editor };

// What the operating system says of the network; it does not prove that a request would go through.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The phone the game runs on: its screen, safe area, orientation and language. There is one per
// process, as there is one phone; the program and tests set it, and Reset brings back the default
// phone (1080 × 1920 portrait, 420 dpi, no notch, English, Android 11 on a local network). Tests that change it reset it when done.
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

    static RuntimePlatform Platform();
    // Also sets the OS version to that platform's default.
    static void SetPlatform(RuntimePlatform platform);
    // As the operating system names itself, "Android OS 11" or "iOS 15.0".
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string version);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static bool HasNetworkReachability() { return InternetReachability() != NetworkReachability::NotReachable; }

    static void Reset();
};

} // namespace engine
