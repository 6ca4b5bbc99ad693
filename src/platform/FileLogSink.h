#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A log sink for engine::Application::addLogSink: each line plus '\n', flushed at once so that the
// last lines survive a crash. Copies share one open file.
//
// A phone's storage must not fill from the log: a line longer than kLongestLine bytes is cut and ends
// with its length and a hash, so that two long lines still differ; a file that would pass
// kRotateBytes becomes the one older file (log.1.txt, replacing any before it) and a new one starts.
class FileLogSink {
public:
    static constexpr size_t kLongestLine = 4096;      // bytes of one written line, without its '\n'
    static constexpr int64_t kRotateBytes = 1 << 20;  // bytes of log.txt before it is rotated
    static constexpr std::string_view kFileName = "log.txt";
    static constexpr std::string_view kOlderFileName = "log.1.txt";

    // Appends to log.txt in `saveDir`; a sink whose file could not be opened drops every line.
    explicit FileLogSink(const std::string& saveDir);
    // The terminal's sink: lines are cut the same way; there is nothing to rotate.
    static FileLogSink standardError();

    void operator()(std::string_view line) const;
    bool isOpen() const { return out_->file != nullptr; }
    const std::string& path() const { return out_->path; }

    // `line` as it is written: whole up to kLongestLine bytes; else its head, cut where no UTF-8
    // character is split, and " ... [cut: N bytes, hash H]" with H its 64-bit FNV-1a in hex.
    static std::string bounded(std::string_view line);

private:
    struct Output {
        std::FILE* file = nullptr;
        bool owned = false;   // stderr is not ours to close
        std::string path;     // empty: never rotated
        std::string older;    // where a full file goes
        int64_t written = 0;  // bytes in the file now
        ~Output();
    };

    explicit FileLogSink(std::shared_ptr<Output> out);
    void rotate() const;

    std::shared_ptr<Output> out_;
};

}  // namespace platform
