#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A log sink for engine::Application::addLogSink: each line plus '\n', flushed at once so that the
// last lines survive a crash. Copies share one open file.
class FileLogSink {
public:
    // Appends to log.txt in `saveDir`; a sink whose file could not be opened drops every line.
    explicit FileLogSink(const std::string& saveDir);
    static FileLogSink standardError();

    void operator()(std::string_view line) const;
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    FileLogSink(std::shared_ptr<std::FILE> file, std::string path);

    std::shared_ptr<std::FILE> file_;
    std::string path_;
};

}  // namespace platform
