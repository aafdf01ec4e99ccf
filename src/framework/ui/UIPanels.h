/*
 * Keeps the panel ids in one macro list and generates code from it by expanding that list with
 * different entry macros. Here each entry becomes a string constant; GetConstants expands the same
 * list into a table that can be walked. Adding or removing a line in the list therefore changes
 * both together.
 */
#pragma once

#include "framework/ui/AssetPathProviderAttribute.h"

#include <span>
#include <string_view>

// The framework's panels: each constant is named after the panel and holds its template's id.
#define ORVEX_FRAMEWORK_UI_PANELS(PANEL)                                      \
    PANEL(BaseTutorialPanel, "9a373a01979e643c58f6aea9e644afca")              \
    PANEL(BonusProgressGiftPanel, "4b2a6d868f9cf4312880843119589477")         \
    PANEL(ConfirmPopupPanel, "f596e10b517dd461e96f2d4e2f628701")              \
    PANEL(DialoguePopupPanel, "c59612a4b57a248d1949fb36d2cc7bc8")             \
    PANEL(NotificationPopupPanel, "9d201451a9181403ebca3eb043459198")         \
    PANEL(FortuneWheelPanel, "dba243e1826734b4bb7e7b299df7e416")              \
    PANEL(LosePanel, "b7d00f8abd0d2405786e0a6bb215ad2c")                      \
    PANEL(MenuPanel, "d4876a922262b4097803be66e6f555fa")                      \
    PANEL(GiftsPanel, "3448d6e2511b841458b44b37a2e719bd")                     \
    PANEL(LevelMapPanel, "616bbd98feb964c30a84b191451b2674")                  \
    PANEL(LootboxPanel, "dfa58d9ff43864a0fbbf0ed8c105f4ce")                   \
    PANEL(CoinsPanel, "15d617a8cbbb645e5bd1aa43a77f8057")                     \
    PANEL(ResultPanel, "007c4070b9869462dacbaf6f0a04eaed")                    \
    PANEL(ShopPanel, "f9f96188361c546bcb2aeb68379510af")                      \
    PANEL(RestartPanel, "603a8a9e241c2415d883616a60e41ce7")                   \
    PANEL(LoadingPanel, "6047015e28a30406eb835efa486bfb5d")                   \
    PANEL(SettingsPanel, "2b38aa7e0953e47cb8de6ff426a62d4e")                  \
    PANEL(SubscriptionPanel, "995e3d6a5f9db4b0eb260fe55e0c1dd3")              \
    PANEL(SubscriptionPopupPanel, "d3becbbe5e7304bb9977461c528ecfc8")

namespace Orvex::Core::UI {

// Each entry turns into a static member, so UIPanels::MenuPanel is the id given in the MenuPanel
// line. A name must be a valid identifier and appear once, or the struct does not compile.
struct UIPanels {
// The views point at string literals, which live as long as the program. The macro is undefined
// after use to keep it out of the files that include this one.
#define ORVEX_PANEL_CONSTANT(name, id) static constexpr std::string_view name = id;
    ORVEX_FRAMEWORK_UI_PANELS(ORVEX_PANEL_CONSTANT)
#undef ORVEX_PANEL_CONSTANT

    static std::span<const AssetPathConstant> GetConstants();
};

} // namespace Orvex::Core::UI
