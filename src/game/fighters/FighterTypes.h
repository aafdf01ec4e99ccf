#pragma once

namespace Game {

// The fighters, their skins, hand items and posing rig, the shop items they wear, and the
// layers they live on, by the names content uses for them.
void RegisterFighterTypes();

// The layers fights use: "Voxel" for loose pieces, "Dummy" for pose handles, "DamagingObject"
// for the level's ownerless hazards.
struct FightLayers {
    static constexpr int Voxel = 8;
    static constexpr int Dummy = 9;
    static constexpr int DamagingObject = 11;
};

} // namespace Game
