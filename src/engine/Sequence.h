#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// Awaitables of a timed sequence.
struct WaitForSeconds {
    float seconds;  // scaled game time: stands still while the time scale is 0
};
struct WaitForEndOfFrame {};  // after rendering; runs also while the time scale is 0
struct WaitForNextFrame {};   // after the next frame's updates

// A timed sequence: a coroutine that waits with `co_await WaitForSeconds{0.5f}` and the like.
// Write it as a member function of a behaviour and start it with Behaviour::startSequence; captures
// of lambda coroutines do not outlive the first wait, so pass values as parameters instead.
class Sequence {
public:
    enum class Wait : uint8_t { None, Seconds, EndOfFrame, NextFrame };

    struct promise_type {
        Wait wait = Wait::None;
        float waitSeconds = 0.0f;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w) {
            wait = Wait::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitForEndOfFrame) {
            wait = Wait::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitForNextFrame) {
            wait = Wait::NextFrame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Names one started sequence; 0 is none.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
