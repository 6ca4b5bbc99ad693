/*
 * Turns coloured text runs into positioned lines of sprites. The text is cut at newlines into
 * paragraphs, and a paragraph that fits is set as one line; a wider one is split into words and
 * filled greedily. Spans carry byte ranges into the caller's runs through these steps. Widths come
 * from the sprites the text cache returns, so measuring a piece also rasterizes it unless it is
 * already cached.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/render/FontRasterizer.h"
#include "engine/ui/TextCache.h"

namespace engine {

namespace {

// A stretch of one run: the unit that is measured and drawn.
struct Span {
    size_t run;
    size_t begin;
    size_t end;
};

// What may not be split: a Latin word, a space stretch, or one CJK character with the punctuation
// that must not start a line.
struct Word {
    std::vector<Span> spans;
    float width = 0.0f;
    bool isSpace = false;
};

using Paragraph = std::vector<Span>;

// Holds references only, so it must not outlive the build() call that made it.
struct Setter {
    const std::vector<RichText::Run>& runs;
    FontRasterizer& fonts;
    TextCache& cache;
    int pixelSize;

    std::string_view textOf(const Span& s) const {
        return std::string_view(runs[s.run].text).substr(s.begin, s.end - s.begin);
    }
    SpritePtr sprite(const Span& s) const { return cache.get(fonts, textOf(s), pixelSize); }
    float widthOf(const Span& s) const {
        SpritePtr run = sprite(s);
        return run ? run->region.w : 0.0f;
    }
};

// A stray continuation byte counts as one byte long, so the scan moves on even through malformed
// UTF-8.
size_t codepointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

uint32_t decode(std::string_view s, size_t at, size_t length) {
    auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])); };
    if (length == 1 || at + length > s.size()) return byte(0);
    // The mask keeps the payload bits of the lead byte: for E4 BD A0 it is 0x0F, leaving 4, and
    // the next two bytes make 0x13D and then 0x4F60.
    uint32_t cp = byte(0) & (0x7Fu >> length);
    for (size_t i = 1; i < length; ++i)
        cp = (cp << 6) | (byte(i) & 0x3Fu);
    return cp;
}

bool isSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

bool isCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation stays with the character before it.
bool mayNotStartLine(uint32_t cp) {
    constexpr std::u32string_view kClosing = U"，。、！？；：）」』》〉】”’…,.!?;:)%";
    return kClosing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

bool breaksBetween(uint32_t before, uint32_t after) {
    // Spaces are tested first because the ideographic space 0x3000 also lies in the CJK range. In
    // "好，a" the comma stays with 好, and the break falls before the a.
    if (isSpace(before) != isSpace(after)) return true;
    if (isSpace(after) || mayNotStartLine(after)) return false;
    return isCjk(before) || isCjk(after);
}

std::vector<Paragraph> splitParagraphs(const std::vector<RichText::Run>& runs) {
    // Starting with one paragraph gives empty text a line of its own; "a\n\nb" yields three, the
    // middle one empty.
    std::vector<Paragraph> paragraphs(1);
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        size_t start = 0;
        for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
            if (nl > start) paragraphs.back().push_back({r, start, nl});
            paragraphs.emplace_back();
            start = nl + 1;
        }
        if (start < text.size()) paragraphs.back().push_back({r, start, text.size()});
    }
    return paragraphs;
}

// Joins only neighbours in the same run, because a segment has a single colour.
void extend(std::vector<Span>& spans, const Span& s) {
    if (!spans.empty() && spans.back().run == s.run && spans.back().end == s.begin) {
        spans.back().end = s.end;
        return;
    }
    spans.push_back(s);
}

std::vector<Word> splitWords(const Paragraph& paragraph, const Setter& setter) {
    std::vector<Word> words;
    // Carried across spans, so a word whose halves differ in colour stays one word with two spans.
    uint32_t previous = 0;
    for (const Span& span : paragraph) {
        std::string_view text = setter.runs[span.run].text;
        for (size_t i = span.begin; i < span.end;) {
            size_t length = std::min(codepointLength(static_cast<unsigned char>(text[i])), span.end - i);
            uint32_t cp = decode(text, i, length);
            if (words.empty() || breaksBetween(previous, cp)) words.push_back({{}, 0.0f, isSpace(cp)});
            extend(words.back().spans, {span.run, i, i + length});
            previous = cp;
            i += length;
        }
    }
    // Measured once the words are complete, so each span is looked up whole and not character by
    // character.
    for (Word& w : words)
        for (const Span& s : w.spans)
            w.width += setter.widthOf(s);
    return words;
}

TextLayout::Line setLine(const std::vector<Span>& spans, const Setter& setter) {
    TextLayout::Line line;
    for (const Span& s : spans) {
        SpritePtr run = setter.sprite(s);
        if (!run) continue;
        TextLayout::Segment seg;
        seg.width = run->region.w;
        seg.height = run->region.h;
        seg.sprite = std::move(run);
        seg.color = setter.runs[s.run].color;
        seg.x = line.width;
        line.width += seg.width;
        line.segments.push_back(std::move(seg));
    }
    return line;
}

void wrap(const Paragraph& paragraph, const Setter& setter, float maxWidth,
          std::vector<TextLayout::Line>& out) {
    std::vector<const Word*> line;
    float width = 0.0f;
    auto finish = [&]() {
        // Trailing spaces would otherwise count in the line's width and shift centred or
        // right-aligned text.
        while (!line.empty() && line.back()->isSpace)
            line.pop_back();
        std::vector<Span> spans;
        for (const Word* w : line)
            for (const Span& s : w->spans)
                extend(spans, s);
        out.push_back(setLine(spans, setter));
        line.clear();
        width = 0.0f;
    };
    std::vector<Word> words = splitWords(paragraph, setter);
    // Leading spaces of the paragraph's first line are kept; only those after a wrap are dropped.
    bool wrapped = false;
    for (const Word& w : words) {
        // With a width of 100, words of 60 and 50 around a space of 10 reach 120, so the second
        // word opens a new line. The test for an empty line keeps an over-wide first word from
        // leaving a blank line before it.
        if (!line.empty() && width + w.width > maxWidth) {
            finish();
            wrapped = true;
        }
        if (w.isSpace && line.empty() && wrapped) continue;  // the break eats the spaces
        line.push_back(&w);
        width += w.width;
    }
    finish();
}

}  // namespace

TextLayout TextLayout::build(const std::vector<RichText::Run>& runs, FontRasterizer& fonts, TextCache& cache,
                             int pixelSize, float maxWidth) {
    TextLayout layout;
    layout.lineHeight_ = static_cast<float>(fonts.lineHeight(pixelSize));
    Setter setter{runs, fonts, cache, pixelSize};
    for (const Paragraph& p : splitParagraphs(runs)) {
        // Most labels fit whole: one run per colour, no measuring of words.
        Line whole = setLine(p, setter);
        // An empty paragraph is zero wide and passes here, which keeps blank lines.
        if (maxWidth <= 0.0f || whole.width <= maxWidth) {
            layout.lines_.push_back(std::move(whole));
            continue;
        }
        wrap(p, setter, maxWidth, layout.lines_);
    }
    return layout;
}

float TextLayout::width() const {
    float w = 0.0f;
    for (const Line& l : lines_)
        w = std::max(w, l.width);
    return w;
}

}  // namespace engine
