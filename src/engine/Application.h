#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Application settings and the debug log. The platform reads the settings and adds log sinks.
class Application {
public:
    static constexpr int kNeverSleep = -1;

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    // Ends the run after this frame; a non-zero code tells the shell that start-up failed.
    void quit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode_ == 0) exitCode_ = exitCode;
    }
    bool isQuitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // One plain line of what the game does (the design's log lines); every sink but a quiet one gets it.
    void log(std::string_view line) const;
    // One plain line of something wrong: a failure, data that could not be used; every sink gets it.
    void warn(std::string_view line) const;
    using LogSink = std::function<void(std::string_view)>;
    // Which lines a sink takes: all, or (a quiet one, the terminal's) the warnings alone unless the app
    // is verbose.
    enum class SinkKind { Everything, WarningsUnlessVerbose };
    void addLogSink(LogSink sink, SinkKind kind = SinkKind::Everything) {
        sinks_.push_back({std::move(sink), kind});
    }
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool isVerbose() const { return verbose_; }

    // What the platform says of the app's life: it went to the background (a phone's home button, a
    // minimised window), came back, or the system runs short of memory. The scene hands them to its
    // behaviours at the start of the next frame.
    enum class LifeEvent { EnteredBackground, EnteredForeground, LowMemory };
    // A move to the state the app is already in is dropped: a device that says both "will" and "did",
    // or a window restored that was never minimised, is heard once or not at all.
    void post(LifeEvent event);
    // The events posted since the last call, oldest first.
    std::vector<LifeEvent> takeLifeEvents();
    // The same, left in place.
    const std::vector<LifeEvent>& pendingLifeEvents() const { return lifeEvents_; }
    bool isInBackground() const { return inBackground_; }

private:
    int targetFrameRate_ = 60;
    int sleepTimeout_ = 0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    struct Sink {
        LogSink write;
        SinkKind kind;
    };
    std::vector<Sink> sinks_;
    bool verbose_ = false;
    bool inBackground_ = false;
    std::vector<LifeEvent> lifeEvents_;
};

}  // namespace engine
