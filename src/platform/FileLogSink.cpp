/*
 * Writes lines to a stdio stream held by a shared pointer, whose deleter settles what happens when
 * the last copy of the sink goes: an opened file is closed, standard error stays open.
 */
#include "platform/FileLogSink.h"

#include <filesystem>

namespace platform {

namespace {

std::shared_ptr<std::FILE> openForAppend(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return nullptr;
    return std::shared_ptr<std::FILE>(file, [](std::FILE* f) { std::fclose(f); });
}

}  // namespace

// Delegates without a file first, so that path_ is set before it is used for opening.
FileLogSink::FileLogSink(const std::string& saveDir)
    : FileLogSink(nullptr, (std::filesystem::path(saveDir) / "log.txt").string()) {
    file_ = openForAppend(path_);
}

FileLogSink::FileLogSink(std::shared_ptr<std::FILE> file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

FileLogSink FileLogSink::standardError() {
    // Not ours to close.
    return FileLogSink(std::shared_ptr<std::FILE>(stderr, [](std::FILE*) {}), "<stderr>");
}

void FileLogSink::operator()(std::string_view line) const {
    if (!file_) return;
    std::fwrite(line.data(), 1, line.size(), file_.get());
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
}

}  // namespace platform
