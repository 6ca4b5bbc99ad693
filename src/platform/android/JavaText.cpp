/*
 * Converts between the game's UTF-8 and Java's UTF-16 by way of code points. toJava() decodes with
 * decodeOne and splits large points into surrogate pairs; fromJava() copies the units out, joins
 * pairs and encodes with appendUtf8. Ill-formed input on either side becomes U+FFFD instead of an
 * error, so conversion itself does not fail.
 */
#include "platform/android/JavaText.h"

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Lead {
    int continuations;  // bytes after the lead
    char32_t bits;      // the lead's own bits of the code point
    char32_t least;     // the smallest code point this length may carry
};

// The shape a lead byte announces; none for a byte that cannot begin a sequence.
bool leadOf(unsigned char byte, Lead& lead) {
    if ((byte & 0xE0) == 0xC0)
        lead = {1, static_cast<char32_t>(byte & 0x1F), 0x80};
    else if ((byte & 0xF0) == 0xE0)
        lead = {2, static_cast<char32_t>(byte & 0x0F), 0x800};
    else if ((byte & 0xF8) == 0xF0)
        lead = {3, static_cast<char32_t>(byte & 0x07), 0x10000};
    else
        return false;
    return true;
}

// The code point at `at`, moving `at` past it; an ill-formed sequence gives U+FFFD for its first byte.
char32_t decodeOne(std::string_view utf8, size_t& at) {
    const auto byte = static_cast<unsigned char>(utf8[at++]);
    if (byte < 0x80) return byte;
    Lead lead{};
    if (!leadOf(byte, lead)) return kReplacement;
    const auto count = static_cast<size_t>(lead.continuations);
    // On this return and the next, `at` stands just after the lead byte, so the bytes behind it
    // are decoded afresh: E2 41 gives U+FFFD and then "A".
    if (at + count > utf8.size()) return kReplacement;
    for (size_t i = 0; i < count; ++i)
        if (!isContinuation(static_cast<unsigned char>(utf8[at + i]))) return kReplacement;
    // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC, the
    // euro sign.
    char32_t point = lead.bits;
    for (size_t i = 0; i < count; ++i)
        point = (point << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // Refuses overlong forms, such as C0 80 for zero, along with surrogates and points past
    // Unicode's end. `at` is already beyond the sequence, so the whole of it gives one U+FFFD.
    if (point < lead.least || point > 0x10FFFF || surrogate) return kReplacement;
    return point;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string JavaText::utf16Of(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes make one unit, and four bytes make two.
    out.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const char32_t point = decodeOne(utf8, at);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
            continue;
        }
        // U+1F600 leaves offset 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten,
        // 0x200, give DE00.
        const char32_t offset = point - 0x10000;
        out += static_cast<char16_t>(0xD800 + (offset >> 10));
        out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
    return out;
}

std::string JavaText::utf8Of(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            // The ++i consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[++i] - 0xDC00));
            continue;
        }
        const bool lone = isHighSurrogate(unit) || isLowSurrogate(unit);
        appendUtf8(out, lone ? kReplacement : unit);
    }
    return out;
}

jstring JavaText::toJava(JNIEnv& env, std::string_view utf8) {
    const std::u16string units = utf16Of(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a NUL inside the text does not cut it short.
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JavaText::fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there are no borrowed characters to release.
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf8Of(units);
}

}  // namespace platform
