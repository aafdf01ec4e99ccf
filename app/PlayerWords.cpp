/*
 * Turns ids, object names, movements and bot indices into phrases for the player. The name
 * functions share one path: trim what the player should not read, split the rest with Words, then
 * join the words again, with a stock phrase when none are left. Nothing here keeps state between
 * calls.
 */
#include "PlayerWords.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace app::PlayerWords {
namespace {

// Words of a name written in CamelCase, snake_case or both, lower-cased.
std::vector<std::string> Words(std::string_view name)
{
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is cleared before the next word.
        word.clear();
    };
    for (const char c : name) {
        // The cctype functions are undefined for negative values, which a plain char may hold.
        const auto letter = static_cast<unsigned char>(c);
        if (!std::isalnum(letter)) {
            flush();
            continue;
        }
        // Every capital starts a word: "TwoSwords" gives "two", "swords", but "HPBar" gives "h",
        // "p", "bar".
        if (std::isupper(letter)) flush();
        word += static_cast<char>(std::tolower(letter));
    }
    flush();
    return words;
}

bool IsCount(const std::string& word)
{
    static constexpr std::array counts{"two", "three", "four", "double", "twin", "pair"};
    for (const char* count : counts)
        if (word == count) return true;
    return false;
}

// The part after the last '_' of an id, else the whole name.
std::string_view Tail(std::string_view name)
{
    const auto underscore = name.rfind('_');
    return underscore == std::string_view::npos ? name : name.substr(underscore + 1);
}

} // namespace

std::string WeaponSet(std::string_view idOrIcon)
{
    constexpr std::string_view IconPrefix = "icon_";
    // An icon name keeps all that follows its prefix, while an id keeps only its last part:
    // "icon_two_swords" gives "two swords", "set_SwordShield" gives "sword and shield".
    const std::string_view name = idOrIcon.starts_with(IconPrefix) ? idOrIcon.substr(IconPrefix.size()) : Tail(idOrIcon);
    const std::vector<std::string> words = Words(name);
    std::string named;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // "two swords" reads as one thing; "sword shield" as two.
        const char* joint = i == 0 ? "" : (IsCount(words[i - 1]) ? " " : " and ");
        named += joint + words[i];
    }
    return named.empty() ? "a weapon set" : named;
}

std::string HandItem(std::string_view objectName)
{
    // Cuts at the first space or bracket, so "Sword(Clone)" gives "sword"; with neither, the whole
    // name is used.
    const auto clone = objectName.find_first_of(" (");
    const std::vector<std::string> words = Words(objectName.substr(0, clone));
    std::string named;
    for (const std::string& word : words) named += (named.empty() ? "" : " ") + word;
    return named.empty() ? "weapon" : named;
}

std::string PoseHandle(std::string_view objectName)
{
    std::vector<std::string> words = Words(objectName);
    // Only one closing "dummy" is dropped: "LeftHand_Dummy" gives "left hand".
    if (!words.empty() && words.back() == "dummy") words.pop_back();
    std::string named;
    for (const std::string& word : words) named += (named.empty() ? "" : " ") + word;
    return named.empty() ? "a handle" : named;
}

std::string Direction(const glm::vec2& moved)
{
    // A move counts along an axis when it is at least half as long as along the other.
    const float x = std::abs(moved.x);
    const float y = std::abs(moved.y);
    if (x == 0.0f && y == 0.0f) return "nowhere";
    // For (3, 1), 1 is below 1.5, so only "to the right" is told; (2, 1) gives "up and to the
    // right".
    const char* vertical = y >= x * 0.5f ? (moved.y > 0.0f ? "up" : "down") : nullptr;
    const char* horizontal = x >= y * 0.5f ? (moved.x > 0.0f ? "to the right" : "to the left") : nullptr;
    if (vertical && horizontal) return fmt::format("{} and {}", vertical, horizontal);
    return vertical ? vertical : horizontal;
}

std::string Bot(int index, int bots)
{
    static constexpr std::array ordinals{"first", "second", "third", "fourth", "fifth"};
    if (bots <= 1 || index < 0) return "the bot";
    // The index counts from 0: 0 is "the first bot", and 5, past the ordinals, is "bot 6".
    if (index < static_cast<int>(ordinals.size())) return fmt::format("the {} bot", ordinals[static_cast<std::size_t>(index)]);
    return fmt::format("bot {}", index + 1);
}

} // namespace app::PlayerWords
