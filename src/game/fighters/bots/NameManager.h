#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Game {

// Nicknames of the player and the bots.
class NameManager {
public:
    static constexpr int NICKNAME_LENGTH_MAX = 12;
    static constexpr const char* NICKNAME_USER_DAFAULT = "you";
    static const char* const LIST_NAME;

    // "you" for a blank nickname.
    static std::string GetPlayerName(std::string_view currentUserNickname);
    // One name of the list not in `ignoreNames`, cut to `maxLength`; when every name is
    // ignored, one of the whole list.
    static std::string GetRandomName(int maxLength, const std::set<std::string>* ignoreNames);
};

} // namespace Game
