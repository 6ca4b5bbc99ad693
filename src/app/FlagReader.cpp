/*
 * Keeps a table of flags and walks the words from left to right, switching on a bool or passing
 * the next word to the flag's Take. The table holds views of the names and pointers or references
 * to the targets, so these must outlive read. Fields set before a refusal stay set, and a repeated
 * flag is simply taken again.
 */
#include "app/FlagReader.h"

#include <utility>

namespace app {

FlagReader& FlagReader::toggle(std::string_view name, bool& on) {
    flags_.push_back({name, &on, {}});
    return *this;
}

FlagReader& FlagReader::text(std::string_view name, std::string& out) {
    return value(name, [&out](std::string_view v, std::string&) {
        out = v;
        return true;
    });
}

FlagReader& FlagReader::value(std::string_view name, Take take) {
    flags_.push_back({name, nullptr, std::move(take)});
    return *this;
}

bool FlagReader::read(int argc, const char* const* argv, std::string& error) const {
    // The first word is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const Flag* flag = find(word);
        if (!flag) {
            error = "unknown flag " + std::string(word);
            return false;
        }
        if (flag->on) {
            *flag->on = true;
            continue;
        }
        if (isMissing(argc, argv, i + 1)) {
            error = std::string(word) + " needs a value";
            return false;
        }
        // The increment steps over the value, so the loop does not look it up as a flag.
        if (!flag->take(argv[++i], error)) return false;
    }
    return true;
}

bool FlagReader::bad(std::string& error, std::string_view flag, std::string_view wants,
                     std::string_view value) {
    error = std::string(flag) + " wants " + std::string(wants) + ", not '" + std::string(value) + "'";
    return false;
}

const FlagReader::Flag* FlagReader::find(std::string_view name) const {
    for (const Flag& flag : flags_)
        if (flag.name == name) return &flag;
    return nullptr;
}

// A flag in place of the value means the value was left out.
bool FlagReader::isMissing(int argc, const char* const* argv, int at) const {
    if (at >= argc) return true;
    const std::string_view word = argv[at];
    // Only two dashes mark a flag here: "-5" passes as a value, and the flag's own check can then
    // name it in the error.
    return word.starts_with("--") || (word.empty() && empty_ == EmptyValue::IsMissing);
}

}  // namespace app
