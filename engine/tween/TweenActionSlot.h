#pragma once

#include "engine/tween/TweenAction.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// Holds a tween's action inside the tween's own record when it is small (the usual property and
// field actions), so stepping a tween reads no second heap block; larger actions live on the heap.
class TweenActionSlot {
public:
    static constexpr std::size_t InlineBytes = 80;
    // Pointer alignment lets the slot follow the tween's own fields with no gap.
    static constexpr std::size_t InlineAlign = alignof(void*);

    TweenActionSlot() = default;
    TweenActionSlot(const TweenActionSlot&) = delete;
    TweenActionSlot& operator=(const TweenActionSlot&) = delete;
    ~TweenActionSlot() { Reset(); }

    template <class Action, class... Args>
    void Emplace(Args&&... args)
    {
        Reset();
        if constexpr (sizeof(Action) <= InlineBytes && alignof(Action) <= InlineAlign) {
            m_action = ::new (static_cast<void*>(m_buffer)) Action(std::forward<Args>(args)...);
            m_inline = true;
        } else {
            m_action = new Action(std::forward<Args>(args)...);
        }
    }

    void Adopt(std::unique_ptr<TweenAction> action)
    {
        Reset();
        m_action = action.release();
    }

    void Reset()
    {
        if (!m_action) return;
        // Cleared first: the action's destructor may run code that looks at this tween.
        TweenAction* action = std::exchange(m_action, nullptr);
        if (std::exchange(m_inline, false)) std::destroy_at(action);
        else delete action;
    }

    explicit operator bool() const { return m_action != nullptr; }
    TweenAction* operator->() const { return m_action; }

private:
    TweenAction* m_action = nullptr;
    bool m_inline = false;
    alignas(InlineAlign) std::byte m_buffer[InlineBytes];
};

} // namespace engine
