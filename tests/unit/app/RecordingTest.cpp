/*
 * Checks that a recording survives being written as text and read back, and that a damaged one is
 * refused with the line at fault. sample builds a recording in memory, textOf writes it through
 * the header, line and end writers, and the first test reads that text into a second object and
 * compares the two. The second test reuses the sample's header as a valid start and adds one bad
 * body after it, so that the reader gets past the header and fails where intended.
 */
#include "app/Recording.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/Input.h"

using app::Recording;
using Kind = Recording::Event::Kind;
using InputKind = engine::InputEvent::Kind;
using ValueKind = engine::PreferenceStore::ValueKind;

namespace {

// Leaves Event::kind at its default; the events below that are not input set it themselves.
Recording::Event inputAt(long frame, InputKind kind) {
    Recording::Event e;
    e.frame = frame;
    e.input.kind = kind;
    return e;
}

// A recording with every kind of line, and values that are hard to write down and read back.
Recording sample() {
    Recording r;
    Recording::Header& h = r.header;
    // Quotes and blanks inside the value show whether the header line escapes it properly.
    h.build = "abc \"quoted\" GNU-12 Release";
    h.tables = "00ff00ff00ff00ff";
    h.seed = std::numeric_limits<uint32_t>::max();
    h.clock = engine::LocalDateTime::fromUtcSeconds(1716206407);  // 2024-05-20 12:00:07
    h.debug = true;
    h.videos = false;
    h.store = engine::PreferenceStore::State::Replaced;
    h.screen = "endless:101";
    // The smallest 32-bit integer, then a text with quotes, a line break, a backslash and
    // non-ASCII letters. The line break matters most: the format is read line by line, so written
    // raw it would split the entry in two.
    h.prefs = {{"total_money", ValueKind::Int, "-2147483648"},
               {"EquipManager", ValueKind::String, "{\"equip_list\":[{\"a\":1}]}\n第二行 \\ end"},
               {"odd key", ValueKind::Other, "3.25"}};

    Recording::Event down = inputAt(0, InputKind::PointerDown);
    down.input.id = -1;
    // One third has no finite decimal form and the other value is tiny, so a writer with few
    // digits or a fixed number of decimals would lose bits.
    down.input.at = {1.0f / 3.0f, -1e-7f};
    Recording::Event move = inputAt(0, InputKind::PointerMove);
    // An id too large for 32 bits.
    move.input.id = 1234567890123;
    // The float next to -960: rounded to six significant digits it would come back as -960.
    move.input.at = {-959.99994f, 540.0f};
    Recording::Event wheel = inputAt(1, InputKind::Wheel);
    wheel.input.amount = -2.5f;
    Recording::Event key = inputAt(1, InputKind::KeyDown);
    key.input.key = engine::Key::Escape;
    Recording::Event pad = inputAt(2, InputKind::PadUp);
    pad.input.pad = engine::PadButton::Back;
    Recording::Event stick = inputAt(2, InputKind::Stick);
    stick.input.at = {0.70710677f, -0.70710677f};
    Recording::Event held = inputAt(3, InputKind::Override);
    // This override carries axes and the next one has none; the two must stay distinct when read
    // back.
    held.input.axes = engine::Vec2{1, 0};
    Recording::Event freed = inputAt(3, InputKind::Override);
    Recording::Event life;
    life.frame = 4;
    life.kind = Kind::Life;
    life.life = engine::Application::LifeEvent::EnteredBackground;
    Recording::Event host;
    host.frame = 4;
    host.kind = Kind::Host;
    host.host = {"AdsManager", "videoSuccess", "with \"quotes\" and spaces"};
    Recording::Event clock;
    clock.frame = 5;
    clock.kind = Kind::Clock;
    clock.seconds = 86400;
    Recording::Event learn;
    learn.frame = 5;
    learn.kind = Kind::Learn;
    learn.index = 3;
    learn.level = 5;
    Recording::Event set;
    set.frame = 5;
    set.kind = Kind::SetPref;
    set.key = "role_level";
    set.index = 8;
    Recording::Event canvas;
    canvas.frame = 5;
    canvas.kind = Kind::Canvas;
    canvas.canvas.width = 2376.25f;
    canvas.canvas.cutout = {0.1f, 96.0f, 0.0f, 12.5f};
    // Kept in rising frame order, from 0 to 5, because the reader refuses a frame lower than the
    // one before it. A new event has to go in at its place.
    r.events = {down,
                move,
                wheel,
                key,
                pad,
                stick,
                held,
                freed,
                inputAt(3, InputKind::ReleaseAll),
                inputAt(3, InputKind::Clear),
                life,
                host,
                clock,
                learn,
                set,
                canvas};
    r.skills = {{5, 3, 5}};
    // The largest unsigned 64-bit value would not fit a signed one, and the fractions again need
    // every digit.
    r.checks = {{6, std::numeric_limits<uint64_t>::max(), 0.1f, -3.0e-5f, -12, 7, 300}};
    Recording::Battle won;
    won.frame = 7;
    won.result = "win";
    won.steps = 4711;
    won.kills = 12;
    won.level = 4;
    won.coins = 100;
    won.skills = {{0, 2}, {104, 0}};
    // Twelve figures, and the reader refuses a line with only three. 2^40 is there because it does
    // not fit in 32 bits.
    won.damage = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, int64_t{1} << 40, 0};
    // Starts as a copy, so only what differs is set: an endless battle's number, the other result
    // and an empty skill list, which also has to survive the trip.
    Recording::Battle lost = won;
    lost.frame = 8;
    lost.fight = 101;
    lost.result = "lose";
    lost.skills = {};
    r.battles = {won, lost};
    r.end = 9;
    return r;
}

// Writes the groups one after another without sorting by frame. That works because sample numbers
// them to follow on: events stop at frame 5, battles are at 7 and 8, and the end is at 9. The
// header text brings its own line breaks, while the line writers need one added.
std::string textOf(const Recording& r) {
    std::string text = Recording::headerText(r.header);
    for (const Recording::Event& e : r.events)
        text += Recording::lineOf(e) + "\n";
    for (const Recording::Skill& s : r.skills)
        text += Recording::lineOf(s) + "\n";
    for (const Recording::Check& c : r.checks)
        text += Recording::lineOf(c) + "\n";
    for (const Recording::Battle& b : r.battles)
        text += Recording::lineOf(b) + "\n";
    // The end must be set, as it is read here without a check.
    return text + Recording::endLine(*r.end) + "\n";
}

}  // namespace

TEST(Recording, EveryLineReadsBackAsItWasWritten) {
    const Recording written = sample();
    Recording read;
    std::string error;
    ASSERT_TRUE(read.read(textOf(written), error)) << error;

    const Recording::Header& h = read.header;
    EXPECT_EQ(h.build, written.header.build);
    EXPECT_EQ(h.tables, written.header.tables);
    EXPECT_EQ(h.seed, written.header.seed);
    EXPECT_EQ(h.clock.secondsAsUtc(), 1716206407);
    EXPECT_TRUE(h.debug);
    EXPECT_FALSE(h.videos);
    EXPECT_EQ(h.store, engine::PreferenceStore::State::Replaced);
    EXPECT_EQ(h.screen, "endless:101");
    EXPECT_EQ(h.prefs, written.header.prefs);

    // Equal sizes are required before the loop uses one index for both lists.
    ASSERT_EQ(read.events.size(), written.events.size());
    for (size_t i = 0; i < read.events.size(); ++i) {
        const Recording::Event& a = read.events[i];
        const Recording::Event& b = written.events[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        // Exact equality, with no tolerance: a replay fed slightly different input could drift
        // away from the recorded run.
        EXPECT_EQ(a.input, b.input) << i << ": floats come back to the bit";
        EXPECT_EQ(a.life, b.life) << i;
        EXPECT_EQ(a.host.objectName, b.host.objectName) << i;
        EXPECT_EQ(a.host.method, b.host.method) << i;
        EXPECT_EQ(a.host.message, b.host.message) << i;
        EXPECT_EQ(a.seconds, b.seconds) << i;
        EXPECT_EQ(a.index, b.index) << i;
        EXPECT_EQ(a.level, b.level) << i;
        EXPECT_EQ(a.key, b.key) << i;
    }
    EXPECT_EQ(read.skills, written.skills);
    EXPECT_EQ(read.checks, written.checks);
    EXPECT_EQ(read.battles, written.battles);
    EXPECT_EQ(read.end, written.end);
}

TEST(Recording, WhatItCannotReadIsNamedWithItsLine) {
    const std::string header = Recording::headerText(sample().header);
    const size_t headerLines = static_cast<size_t>(std::count(header.begin(), header.end(), '\n'));
    const std::string body = "line " + std::to_string(headerLines + 1) + ": ";
    // The rows go from the first line through the header to the body. Some values miss by one:
    // 2147483648 is one above the largest 32-bit integer. A header that simply stops has no line
    // to blame, so its message starts with "recording:". In the last two rows the first body line
    // is good and the second is at fault, hence headerLines + 2.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"a shopping list\n", "line 1: not a recording of this game"},
        {"wuxia-recording 2\n", "line 1: a recording of version 2; this game reads version 1"},
        {"wuxia-recording 1\nseed 1\nbegin\n", "line 3: the header is not whole before begin"},
        {"wuxia-recording 1\nseed 1\nseed 2\n", "line 3: a second seed line"},
        {"wuxia-recording 1\nclock 2024-13-01\n", "line 2: bad clock line"},
        {"wuxia-recording 1\npref \"k\" int 2147483648\n", "line 2: bad pref line"},
        {"wuxia-recording 1\nseed 1\n", "recording: the header is not whole"},
        {"wuxia-recording 1\nscreen battle:9\n", "line 2: bad screen line"},
        {header + "5 jump 1 2\n", body + "cannot read 'jump'"},
        {header + "5 key-down Tab\n", body + "cannot read 'key-down'"},
        {header + "5 down -1 1\n", body + "cannot read 'down'"},
        {header + "5 check 12 0 0 1 2\n", body + "bad check line"},
        {header + "5 canvas 2400 0 0 0\n", body + "bad canvas line"},
        {header + "5 battle 0 draw 1 2 3 4 - 0,0,0,0,0,0,0,0,0,0,0,0\n", body + "bad battle line"},
        {header + "5 battle 0 win 1 2 3 4 - 0,0,0\n", body + "bad battle line"},
        {header + "5 host \"AdsManager\" \"videoSuccess\n", body + "a text without its closing quote"},
        {header + "5 wheel 1\n4 wheel 1\n",
         "line " + std::to_string(headerLines + 2) + ": frame 4 comes after frame 5"},
        {header + "5 end\n6 wheel 1\n", "line " + std::to_string(headerLines + 2) + ": a line after the end"},
    };
    for (const auto& c : cases) {
        Recording r;
        std::string error;
        EXPECT_FALSE(r.read(c.text, error)) << c.text;
        // Looks for the expected words inside the message, so the reader may put more text around
        // them.
        EXPECT_NE(error.find(c.error), std::string::npos) << "'" << error << "' lacks '" << c.error << "'";
    }
}
