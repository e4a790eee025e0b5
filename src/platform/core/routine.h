#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ruvi {

using RoutineId = std::uint64_t;

// A timed routine: a C++20 coroutine that waits with `co_await WaitSeconds{3}`,
// `co_await WaitFrame{}` or `co_await WaitUntil{condition}` and is driven by the scene once per
// frame (after Update). A wait that begins in a frame starts counting with the next frame, so
// WaitFrame resumes in the following frame and WaitSeconds{s} in the first frame by which s
// seconds of game time have passed. Paused game time holds WaitSeconds; WaitFrame goes on.
//
//   Routine Hud::LoadAds() {
//       co_await WaitSeconds{3};
//       for (;;) { ads.LoadRewarded(); co_await WaitSeconds{10}; }
//   }
//   ... StartRoutine(LoadAds());
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0;
        int waitFrames = 0;
        std::function<bool()> waitUntil;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the runner, which then owns it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitFrames = 1; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) { h.promise().waitUntil = std::move(condition); }
    void await_resume() const noexcept {}
};

}  // namespace ruvi
