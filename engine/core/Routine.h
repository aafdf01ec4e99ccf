#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineRunner;
struct RoutineTask;

// What a routine can wait for. A wait never ends in the frame it started, except Until with a
// predicate that already holds.
struct NextFrame {};
struct Seconds {
    float seconds;
}; // scaled time: with time scale 0 it never ends
struct RealSeconds {
    float seconds;
}; // unscaled real time
// g++ 12 may copy temporaries of a co_await expression bit for bit and destroy both copies, so
// the predicate must not own anything: capture pointers, references and plain values only.
template <class Predicate>
struct Until {
    static_assert(std::is_trivially_destructible_v<Predicate>,
        "An Until predicate may capture only pointers, references and plain values");
    Predicate predicate;
};
template <class Predicate>
Until(Predicate) -> Until<Predicate>;

// A routine across frames, written as a C++20 coroutine returning Routine. A routine can
// co_await another Routine, which then runs inside it until it ends.
// Take parameters by value: the routine outlives the caller's stack frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }
    Routine(Routine&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine from inside another runs it as a nested step of the same task.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    Handle m_handle;
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(Seconds wait);
    WaitAwaiter await_transform(RealSeconds wait);
    template <class Predicate>
    WaitAwaiter await_transform(Until<Predicate> wait)
    {
        return WaitUntil(std::function<bool()>(wait.predicate));
    }
    WaitAwaiter WaitUntil(std::function<bool()> predicate);
    Routine& await_transform(Routine& nested) { return nested; }
    Routine&& await_transform(Routine&& nested) { return std::move(nested); }
};

// Names one started routine; reads as not running once it ends or is stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

} // namespace engine
