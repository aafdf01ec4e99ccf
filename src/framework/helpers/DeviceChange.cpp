/*
 * A routine started with the object compares the screen size and orientation with the last known
 * values and raises an event when they differ. Those values and the events are static, so all
 * instances share them, and a change picked up by one is not announced again by another.
 */
#include "framework/helpers/DeviceChange.h"

#include <cmath>

namespace Orvex::Core::Utils {
namespace {

bool IsUpright(engine::DeviceOrientation orientation)
{
    using engine::DeviceOrientation;
    return orientation != DeviceOrientation::Unknown && orientation != DeviceOrientation::FaceUp && orientation != DeviceOrientation::FaceDown;
}

} // namespace

engine::Event<const glm::vec2&>& DeviceChange::OnResolutionChange()
{
    // Built on first use, so listeners can subscribe before any DeviceChange exists.
    static engine::Event<const glm::vec2&> event;
    return event;
}

engine::Event<engine::DeviceOrientation>& DeviceChange::OnOrientationChange()
{
    static engine::Event<engine::DeviceOrientation> event;
    return event;
}

void DeviceChange::Start()
{
    StartRoutine(Poll());
}

engine::Routine DeviceChange::Poll()
{
    // The starting values are read without raising anything; listeners that need them must ask the
    // device themselves.
    s_resolution = engine::Device::ScreenSize();
    s_orientation = engine::Device::Orientation();
    while (true) {
        // The stored size is rounded up to compare with whole pixels, so a width of 1079.5 matches
        // 1080 and is not taken for a change.
        if (static_cast<int>(std::ceil(s_resolution.x)) != engine::Device::ScreenWidth() ||
            static_cast<int>(std::ceil(s_resolution.y)) != engine::Device::ScreenHeight()) {
            s_resolution = engine::Device::ScreenSize();
            OnResolutionChange().Raise(s_resolution);
        }
        const engine::DeviceOrientation orientation = engine::Device::Orientation();
        // Flat and unknown readings leave s_orientation alone, so turning the device face up and
        // back to the same orientation raises nothing.
        if (IsUpright(orientation) && orientation != s_orientation) {
            s_orientation = orientation;
            OnOrientationChange().Raise(s_orientation);
        }
        co_await engine::Seconds{CheckDelay};
    }
}

} // namespace Orvex::Core::Utils
