/*
 * Holds the simulated phone as one state object for the whole process, which the static getters
 * and setters read and write. Some setters touch more than their own value: a new screen size
 * replaces the safe area and a new platform replaces the system version, so set the size and
 * platform first and the details after.
 */
#include "engine/ui/Device.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string DefaultOperatingSystem(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::Android: return "Android OS 11";
    case RuntimePlatform::IPhonePlayer: return "iOS 15.0";
    case RuntimePlatform::Editor: break;
    }
    return "Linux";
}

// The member defaults are the default phone, and Reset relies on them: a field added here needs
// its own default to be reset properly.
struct DeviceState {
    int width = Device::DefaultWidth;
    int height = Device::DefaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Device::DefaultWidth), static_cast<float>(Device::DefaultHeight)};
    float dpi = Device::DefaultDpi;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    std::string language = "English";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string operatingSystem = DefaultOperatingSystem(RuntimePlatform::Android);
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Built on first use, so code running during static initialisation can already call Device.
DeviceState& State()
{
    static DeviceState state;
    return state;
}

} // namespace

int Device::ScreenWidth()
{
    return State().width;
}

int Device::ScreenHeight()
{
    return State().height;
}

glm::vec2 Device::ScreenSize()
{
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}

bool Device::SetScreenSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        // Logged before any write, so the message shows the size that stays in force.
        Log::Error("Screen size {} x {} is not positive; the screen stays {} x {}", width, height, State().width,
            State().height);
        return false;
    }
    State().width = width;
    State().height = height;
    // A safe area kept from the old size could reach outside the new screen.
    State().safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    return true;
}

Rect Device::SafeArea()
{
    return State().safeArea;
}

bool Device::SetSafeArea(const Rect& area)
{
    const glm::vec2 screen = ScreenSize();
    // Edges may touch the screen's: on 1080 x 1920, an area at y 100 with height 1820 ends at 1920
    // and fits.
    const bool inside = area.x >= 0.0f && area.y >= 0.0f && area.Max().x <= screen.x && area.Max().y <= screen.y;
    if (area.width <= 0.0f || area.height <= 0.0f || !inside) {
        Log::Error("Safe area ({}, {}, {} x {}) does not fit the {} x {} screen", area.x, area.y, area.width,
            area.height, State().width, State().height);
        return false;
    }
    State().safeArea = area;
    return true;
}

float Device::Dpi()
{
    return State().dpi;
}

void Device::SetDpi(float dpi)
{
    State().dpi = dpi;
}

DeviceOrientation Device::Orientation()
{
    return State().orientation;
}

void Device::SetOrientation(DeviceOrientation orientation)
{
    State().orientation = orientation;
}

const std::string& Device::SystemLanguage()
{
    return State().language;
}

void Device::SetSystemLanguage(std::string language)
{
    State().language = std::move(language);
}

// Assigns over the same object, so references handed out by SystemLanguage and OperatingSystem
// stay valid but read the default text.
void Device::Reset()
{
    State() = DeviceState{};
}

RuntimePlatform Device::Platform()
{
    return State().platform;
}

void Device::SetPlatform(RuntimePlatform platform)
{
    State().platform = platform;
    // Overwrites a version set earlier through SetOperatingSystem.
    State().operatingSystem = DefaultOperatingSystem(platform);
}

const std::string& Device::OperatingSystem()
{
    return State().operatingSystem;
}

void Device::SetOperatingSystem(std::string version)
{
    State().operatingSystem = std::move(version);
}

NetworkReachability Device::InternetReachability()
{
    return State().reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability)
{
    State().reachability = reachability;
}

} // namespace engine
