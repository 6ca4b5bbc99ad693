/*
 * Feeds strings with colour tags to RichText::parse and compares the runs it returns, both text
 * and colour. A table holds the inputs, from plain text to broken tags, and a single loop checks
 * them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/RichText.h"

namespace engine {
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RichText. Failures then show a run's text and colour instead of raw bytes.
void PrintTo(const RichText::Run& run, std::ostream* os) {
    *os << '"' << run.text << '"';
    if (run.color)
        *os << " (" << run.color->r << ' ' << run.color->g << ' ' << run.color->b << ' ' << run.color->a
            << ')';
}
}  // namespace engine

using engine::Color;
using engine::RichText;
using Runs = std::vector<RichText::Run>;

namespace {

const Color kRed = Color::rgba8(255, 0, 0);
const Color kGreen = Color::rgba8(0, 255, 0);

// `expected` also fixes where runs begin and end; a run without a colour carries nullopt.
struct Case {
    const char* name;
    std::string source;
    Runs expected;
};

}  // namespace

TEST(RichText, ParsesColourTagsAndLeavesAnythingElseAsWritten) {
    // A tag colours text only if it is well formed and has its closing tag; otherwise its
    // characters stay in the output. In the unclosed outer case the first tag therefore joins "a"
    // as plain text while the inner pair still works. Neighbouring runs of one colour become one,
    // and an empty pair leaves no run, so "x" and "y" meet as "xy". Eight hex digits include
    // alpha: 80 is 128.
    const Case cases[] = {
        {"plain", "plain 文字", {{"plain 文字", std::nullopt}}},
        {"empty", "", {}},
        {"one colour", "a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", kRed}, {"c", std::nullopt}}},
        {"lower-case hex and tag", "<COLOR=#ff0000>b</Color>", {{"b", kRed}}},
        {"quoted value", "<color=\"#00FF00\">+5</color>", {{"+5", kGreen}}},
        {"nested",
         "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        {"with alpha", "<color=#00FF0080>x</color>", {{"x", Color::rgba8(0, 255, 0, 128)}}},
        {"gain preview", "生命 <color=#00FF00>+12</color>", {{"生命 ", std::nullopt}, {"+12", kGreen}}},
        {"same colour merges", "<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
        {"empty tag pair", "x<color=#FF0000></color>y", {{"xy", std::nullopt}}},
        {"unclosed", "<color=#FF0000>x", {{"<color=#FF0000>x", std::nullopt}}},
        {"unclosed outer, closed inner",
         "<color=#FF0000>a<color=#00FF00>b</color>",
         {{"<color=#FF0000>a", std::nullopt}, {"b", kGreen}}},
        {"bad hex", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        {"short hex", "<color=#F00>x</color>", {{"<color=#F00>x</color>", std::nullopt}}},
        {"no closing bracket", "<color=#FF0000 x", {{"<color=#FF0000 x", std::nullopt}}},
        {"stray close", "a</color>b", {{"a</color>b", std::nullopt}}},
        {"close after a pair", "<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", std::nullopt}}},
        {"unknown tag", "<b>x</b> < 3", {{"<b>x</b> < 3", std::nullopt}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::parse(c.source), c.expected) << c.name;
}
