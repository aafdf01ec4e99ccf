#pragma once

namespace Game {

// The fighters, their skins, hand items and posing rig, the shop items they wear, and the
// layers they live on, by the names content uses for them.
void RegisterFighterTypes();

// The layers fights use: "Voxel" for loose pieces, "Dummy" for pose handles.
struct FightLayers {
    static constexpr int Voxel = 8;
    static constexpr int Dummy = 9;
};

} // namespace Game
