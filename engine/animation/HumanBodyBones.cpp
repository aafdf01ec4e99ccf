/*
 * Maps bones to their words and back through one table indexed by enum value, so both directions
 * agree as long as its order follows HumanBodyBones.
 */
#include "engine/animation/HumanBodyBones.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<int>(HumanBodyBones::Count)> Names{"Hips", "LeftUpperLeg",
    "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine", "Chest", "Neck", "Head",
    "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand",
    "RightHand", "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw", "UpperChest"};

} // namespace

std::string_view ToString(HumanBodyBones bone)
{
    const auto index = static_cast<std::size_t>(bone);
    // Count and values outside the enum fall past the table and give an empty view.
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<HumanBodyBones> HumanBodyBoneNamed(std::string_view name)
{
    // The match is exact and case-sensitive, so "hips" finds nothing.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}

} // namespace engine
