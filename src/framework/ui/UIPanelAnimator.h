#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Core::UI {

// Drives one animator of a panel or widget through the panel animator contract: the triggers
// "play_show" and "play_hide", the settings "use_instance", "use_scale", "horizontal_align" and
// "vertical_align", and the end states "ui_panel_anim_show" and "ui_panel_anim_hide".
class UIPanelAnimator {
public:
    enum class MoveHorizontalAlign { Center = 0, Left = 1, Right = 2 };
    enum class MoveVerticalAlign { Center = 0, Top = 1, Bottom = 2 };

    class Config {
    public:
        static const engine::FieldTable<Config>& Fields();

        // Seconds of scaled time after the start of the show or hide before this animator starts.
        float Delay() const { return m_delay; }
        float Speed() const { return m_speed; }
        bool UseInstance() const { return m_useInstance; }
        bool UseScale() const { return m_useScale; }
        MoveHorizontalAlign HorizontalAlign() const { return m_horizontalAlign; }
        MoveVerticalAlign VerticalAlign() const { return m_verticalAlign; }

    private:
        friend class UIPanelAnimator;

        float m_delay = 0.0f;
        float m_speed = 1.0f;
        bool m_useInstance = false;
        bool m_useScale = false;
        MoveHorizontalAlign m_horizontalAlign = MoveHorizontalAlign::Center;
        MoveVerticalAlign m_verticalAlign = MoveVerticalAlign::Center;
    };

    static constexpr const char* ShowTrigger = "play_show";
    static constexpr const char* HideTrigger = "play_hide";
    static constexpr const char* ShowState = "ui_panel_anim_show";
    static constexpr const char* HideState = "ui_panel_anim_hide";

    static const engine::FieldTable<UIPanelAnimator>& Fields();

    engine::Animator* Animator() const { return m_animator.Get(); }
    const Config& ShowConfig() const { return m_showConfig; }
    const Config& HideConfig() const { return m_hideConfig; }

    // An instant play runs the animator at speed 0 with "use_instance" set; without an animator
    // nothing happens.
    void PlayShow(bool instant) const;
    void PlayHide(bool instant) const;
    // Whether layer 0 stands in the end state; false without an animator.
    bool IsShow() const;
    bool IsHide() const;

private:
    void Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger) const;
    bool IsInState(const char* state) const;

    engine::Ref<engine::Animator> m_animator;
    Config m_showConfig;
    Config m_hideConfig;
};

} // namespace Orvex::Core::UI
