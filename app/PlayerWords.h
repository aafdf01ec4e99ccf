#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

// How the transcript names what the player sees, from the names the content gives things.
namespace app::PlayerWords {

// A weapon set, from its id ("WeaponSetShopItemConfig_SwordShield") or its icon's picture
// ("icon_sword_shield"): "sword and shield", "two swords".
std::string WeaponSet(std::string_view idOrIcon);
// A hand item, from its object's name ("Sword", "Axe (clone)"): "sword", "axe".
std::string HandItem(std::string_view objectName);
// A pose handle, from its object's name ("LeftHandDummy"): "left hand".
std::string PoseHandle(std::string_view objectName);
// Which way a finger moved on the screen (y up): "up and to the left", "down".
std::string Direction(const glm::vec2& moved);
// "the first bot" ... for one of several bots, "the bot" for the only one.
std::string Bot(int index, int bots);

} // namespace app::PlayerWords
