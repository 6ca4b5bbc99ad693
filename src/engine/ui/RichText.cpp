/*
 * Turns colour markup into runs of text in three passes. tokenize() cuts the source into text and
 * tag tokens, matchPairs() marks the tags that have a partner, and parse() replays the tokens with
 * a stack of colours. Pairing must come first, because an opening tag may only take effect once
 * its closing tag is known to exist. Tokens merely view the source; the runs own copies.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

enum class Kind { Text, Open, Close };

struct Token {
    Kind kind;
    std::string_view text;
    Color color;
    bool matched = false;
};

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> parseHex(std::string_view s) {
    // These two lengths leave whole digit pairs after the '#', so reading s[i + 1] below stays in
    // range.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < s.size(); i += 2, ++b) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128.
        bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Length of the opening tag at the start of `s`, or 0 when there is none.
size_t matchOpen(std::string_view s, Color& color) {
    // `color` is written only on success. A value such as "red" is no hex colour, so it returns 0
    // and the tag stays text.
    if (!startsWithNoCase(s, kOpenPrefix)) return 0;
    size_t end = s.find('>');
    if (end == std::string_view::npos) return 0;
    std::string_view value = s.substr(kOpenPrefix.size(), end - kOpenPrefix.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    std::optional<Color> c = parseHex(value);
    if (!c) return 0;
    color = *c;
    return end + 1;
}

std::vector<Token> tokenize(std::string_view source) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({Kind::Text, source.substr(textStart, end - textStart), {}});
    };
    for (size_t i = 0; i < source.size();) {
        std::string_view rest = source.substr(i);
        Color color;
        size_t length = 0;
        Kind kind = Kind::Text;
        if (rest[0] == '<') {
            if ((length = matchOpen(rest, color)) > 0) {
                kind = Kind::Open;
            } else if (startsWithNoCase(rest, kClose)) {
                length = kClose.size();
                kind = Kind::Close;
            }
        }
        if (kind == Kind::Text) {
            // A '<' that starts no known tag is passed like any letter and stays in the pending
            // text, so a real tag right after it is still found.
            ++i;
            continue;
        }
        flushText(i);
        tokens.push_back({kind, rest.substr(0, length), color});
        i += length;
        textStart = i;
    }
    flushText(source.size());
    return tokens;
}

// Pairs each closing tag with the nearest open one before it; the rest stay plain text.
void matchPairs(std::vector<Token>& tokens) {
    // A stack of indices of unpaired opening tags. With two openings and one closing, the inner
    // one is paired and the outer one stays unmatched.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) open.push_back(i);
        if (tokens[i].kind != Kind::Close || open.empty()) continue;
        tokens[open.back()].matched = true;
        tokens[i].matched = true;
        open.pop_back();
    }
}

void append(std::vector<RichText::Run>& runs, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Joining equal colours keeps neighbours distinct: "a</color>b" arrives as three pieces but
    // ends as one run.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<RichText::Run> RichText::parse(std::string_view source) {
    std::vector<Token> tokens = tokenize(source);
    matchPairs(tokens);
    std::vector<Run> runs;
    std::vector<Color> colors;
    for (const Token& t : tokens) {
        std::optional<Color> current = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        // An unmatched tag is printed in the colour around it and leaves the stack alone.
        if (t.kind == Kind::Text || !t.matched) {
            append(runs, t.text, current);
        } else if (t.kind == Kind::Open) {
            colors.push_back(t.color);
        } else {
            // Never empty here: a matched closing tag has its matched opening tag before it, and
            // pairs nest.
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
