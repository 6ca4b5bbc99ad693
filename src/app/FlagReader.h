#pragma once

#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Reads a command line against a list of flags, the executables' one way to do it: switches, and
// flags whose value is the next word. An unknown flag or a value left out (the next word missing or a
// flag, or empty where empty means missing) stops the reading with the reason; each flag's own check
// gives the reason for a bad value.
class FlagReader {
public:
    // Takes a flag's value: true when taken, or false with `error` set.
    using Take = std::function<bool(std::string_view value, std::string& error)>;

    enum class EmptyValue { IsMissing, IsAValue };

    explicit FlagReader(EmptyValue empty) : empty_(empty) {}

    FlagReader& toggle(std::string_view name, bool& on);
    FlagReader& text(std::string_view name, std::string& out);
    FlagReader& value(std::string_view name, Take take);

    // False with `error` set at the first word it cannot take.
    bool read(int argc, const char* const* argv, std::string& error) const;

    // Sets `error` to "FLAG wants WANTS, not 'VALUE'"; false, to be returned by a Take.
    static bool bad(std::string& error, std::string_view flag, std::string_view wants,
                    std::string_view value);
    // An executable's command line read into `options` (by its parse, help and usage): the exit code
    // when the program stops here: 2 after a refusal (the reason and the usage on stderr), 0 after
    // --help (the usage on stdout); none when it goes on.
    template <class Options>
    static std::optional<int> readOrExit(const char* program, Options& options, int argc,
                                         const char* const* argv) {
        std::string error;
        if (!options.parse(argc, argv, error)) {
            std::fprintf(stderr, "%s: %s\n%s\n", program, error.c_str(), Options::usage());
            return 2;
        }
        if (!options.help) return std::nullopt;
        std::printf("%s\n", Options::usage());
        return 0;
    }
    // The whole of `text` as a number of type T.
    template <class T>
    static bool number(std::string_view text, T& out) {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }

private:
    struct Flag {
        std::string_view name;
        bool* on;  // a switch; null for a flag with a value
        Take take;
    };

    const Flag* find(std::string_view name) const;
    bool isMissing(int argc, const char* const* argv, int at) const;

    EmptyValue empty_;
    std::vector<Flag> flags_;
};

}  // namespace app
