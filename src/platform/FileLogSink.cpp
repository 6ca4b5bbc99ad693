/*
 * Writes log lines to a stream that all copies of a sink share: a line is first cut to a bounded
 * length, then weighed against the file's size, then written and flushed. The shared Output holds
 * the stream, its paths and its byte count, so a rotation through one copy holds for the others. A
 * null stream drops the line.
 */
#include "platform/FileLogSink.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kCutMark = " ... [cut: ";
// The longest tail: the mark, a length of up to 20 digits, the hash's 16 digits and the words.
constexpr size_t kTailRoom = kCutMark.size() + 20 + 16 + 16;

uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Seeks first, since the position of a file just opened for appending need not be its end.
int64_t sizeOf(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long at = std::ftell(file);
    return at > 0 ? at : 0;
}

}  // namespace

FileLogSink::Output::~Output() {
    if (file && owned) std::fclose(file);
}

FileLogSink::FileLogSink(const std::string& saveDir) : out_(std::make_shared<Output>()) {
    const std::filesystem::path dir(saveDir);
    out_->path = (dir / kFileName).string();
    out_->older = (dir / kOlderFileName).string();
    out_->file = std::fopen(out_->path.c_str(), "a");
    out_->owned = true;
    if (out_->file) out_->written = sizeOf(out_->file);
}

FileLogSink::FileLogSink(std::shared_ptr<Output> out) : out_(std::move(out)) {}

FileLogSink FileLogSink::standardError() {
    auto out = std::make_shared<Output>();
    out->file = stderr;
    return FileLogSink(std::move(out));
}

std::string FileLogSink::bounded(std::string_view line) {
    if (line.size() <= kLongestLine) return std::string(line);
    // The tail room is 11 + 20 + 16 + 16 = 63 bytes, so at most 4033 bytes of the line are kept.
    size_t head = kLongestLine - kTailRoom;
    // line[head] is the first byte dropped: while it continues a character, the cut moves back to
    // that character's lead byte, which is dropped too.
    while (head > 0 && isContinuationByte(line[head]))
        --head;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(line)));
    std::string out(line.substr(0, head));
    out.append(kCutMark).append(std::to_string(line.size())).append(" bytes, hash ").append(hash).append("]");
    return out;
}

void FileLogSink::operator()(std::string_view line) const {
    if (!out_->file) return;
    const std::string text = bounded(line);
    const int64_t bytes = static_cast<int64_t>(text.size()) + 1;
    // An empty file is not rotated. One of 1048570 bytes takes 6 more and stays; 7 more rotate it
    // first.
    if (!out_->path.empty() && out_->written > 0 && out_->written + bytes > kRotateBytes) rotate();
    // Rotation leaves a null file when it cannot reopen the path.
    if (!out_->file) return;
    std::fwrite(text.data(), 1, text.size(), out_->file);
    std::fputc('\n', out_->file);
    std::fflush(out_->file);
    out_->written += bytes;
}

// The full file becomes the older one; should it not move, it is emptied rather than left to grow.
void FileLogSink::rotate() const {
    std::fclose(out_->file);
    std::error_code ignored;
    std::filesystem::rename(out_->path, out_->older, ignored);
    out_->file = std::fopen(out_->path.c_str(), "w");
    out_->written = 0;
}

}  // namespace platform
