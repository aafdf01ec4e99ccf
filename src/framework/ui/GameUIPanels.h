/*
 * Holds the panel ids in a single macro list that is expanded once per use, with the caller's
 * macro deciding what each entry becomes. UIPanels turns the entries into string constants, and
 * GetConstants() turns the same entries into name and value pairs, so the two cannot drift apart.
 * A new panel needs one PANEL line here and nothing else in either place. Every line of the list
 * but the last must end in a backslash, and a line comment inside it would swallow the entries
 * after it.
 */
#pragma once

#include "framework/ui/AssetPathProviderAttribute.h"

#include <span>
#include <string_view>

// The game's panels; where the framework's table names a panel too, the id is the same.
#define PINFRAY_GAME_UI_PANELS(PANEL)                                         \
    PANEL(BonusProgressGiftPanel, "4b2a6d868f9cf4312880843119589477")         \
    PANEL(ConfirmPopupPanel, "f596e10b517dd461e96f2d4e2f628701")              \
    PANEL(DialoguePopupPanel, "c59612a4b57a248d1949fb36d2cc7bc8")             \
    PANEL(NotificationPopupPanel, "9d201451a9181403ebca3eb043459198")         \
    PANEL(FortuneWheelPanel, "dba243e1826734b4bb7e7b299df7e416")              \
    PANEL(LosePanel, "b7d00f8abd0d2405786e0a6bb215ad2c")                      \
    PANEL(MenuPanel, "d4876a922262b4097803be66e6f555fa")                      \
    PANEL(CoinsPanel, "15d617a8cbbb645e5bd1aa43a77f8057")                     \
    PANEL(ResultPanel, "007c4070b9869462dacbaf6f0a04eaed")                    \
    PANEL(ShopPanel, "f9f96188361c546bcb2aeb68379510af")                      \
    PANEL(RestartPanel, "603a8a9e241c2415d883616a60e41ce7")                   \
    PANEL(LoadingPanel, "6047015e28a30406eb835efa486bfb5d")                   \
    PANEL(GamePanel, "d57116520a1b74982b6e6f20b9474047")                      \
    PANEL(TransactPanel, "c49b849c140271949aa3f1bf38ee7b9f")                  \
    PANEL(LoseFinalPanel, "b861a4422ffdb43de832e68faba97562")                 \
    PANEL(WeaponSetRandomPanel, "17dfc491a5f5a414ebc30f6ba6f5f7ee")           \
    PANEL(BonusLevelGiftPanel, "098a67e3251464b7a98dd84ed4a3b91e")            \
    PANEL(PersonSkinRandomPanel, "c12e3e8c3f43c493784ac576ec65bbf8")          \
    PANEL(GameEventStartPanel, "13d142cf18f3c45b1b096d07225db376")            \
    PANEL(GameEventGamePanel, "630a4e04a056d45ddbad333211e4bab4")             \
    PANEL(GameEventResultPanel, "c9e744ed571f44f439c4dfe17abc3dd1")           \
    PANEL(GameEventMapPanel, "879e8e849538a4483a7a2b8ed69e94cb")              \
    PANEL(GameEventLevelGiftPanel, "381fcb82c857e4aa08e71a95e464f4a0")        \
    PANEL(GameEventLosePanel, "1b5ec7e56c877439ba0474ab8f62791c")             \
    PANEL(GameEventReviewPanel, "392ef49cf8de24ceaa0440e2c2659d9e")           \
    PANEL(CustomFortuneWheelPanel, "8dd1c84b4c49646e6b918b89c63d18b2")

namespace Game {

// Each entry becomes a member, so its name must be a valid identifier and appear once.
// GetConstants() returns the pairs in list order and has the form
// AssetPathProviderAttribute::Mark<T>() calls.
struct UIPanels {
// The helper macro exists only for this expansion and is undefined right after, so it does not
// leak into including files.
#define PINFRAY_PANEL_CONSTANT(name, id) static constexpr std::string_view name = id;
    PINFRAY_GAME_UI_PANELS(PINFRAY_PANEL_CONSTANT)
#undef PINFRAY_PANEL_CONSTANT

    static std::span<const Orvex::Core::UI::AssetPathConstant> GetConstants();
};

} // namespace Game
