#pragma once

namespace Game {

// The game's camera behaviours, by the names content uses for them, and the layer of the aim
// lines that enemy previews show.
void RegisterCameraTypes();

struct CameraLayers {
    static constexpr int TrajectoryLine = 10;
};

} // namespace Game
