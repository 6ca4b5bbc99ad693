/*
 * Turns a recorded run into lines of text and back. headerText and the lineOf overloads write the
 * lines; read splits a text into words and feeds them to a Reader, which goes from the magic line
 * through the header to the numbered frames and fills the Recording as it goes. Both directions
 * share the name tables and rely on the same order of words, so a change to a line's form has to
 * be made on both sides. The first line that cannot be read stops the reading with its number and
 * the reason.
 */
#include "app/Recording.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "app/StartScreen.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Time.h"

namespace app {

namespace {

constexpr double kStepsPerSecond = 50.0;  // 1 / Time::kFixedDeltaTime, kept exact
// The float 0.02f is not exactly 1/50, so the rate is written out above; this stops the build if
// the step changes and 50 no longer fits it.
static_assert(engine::Time::kFixedDeltaTime == 0.02f);

using Kind = Recording::Event::Kind;
using InputKind = engine::InputEvent::Kind;
using Life = engine::Application::LifeEvent;
using ValueKind = engine::PreferenceStore::ValueKind;
using StoreState = engine::PreferenceStore::State;

struct Named {
    InputKind kind;
    std::string_view name;
};
// Serves both directions, so each name must stand for one kind. A name must also differ from the
// words that body tests first, such as life, host or clock, or its line would never reach
// readInput.
constexpr Named kInputNames[] = {
    {InputKind::PointerDown, "down"},  {InputKind::PointerMove, "move"},       {InputKind::PointerUp, "up"},
    {InputKind::Wheel, "wheel"},       {InputKind::KeyDown, "key-down"},       {InputKind::KeyUp, "key-up"},
    {InputKind::Stick, "stick"},       {InputKind::PadDown, "pad-down"},       {InputKind::PadUp, "pad-up"},
    {InputKind::Override, "override"}, {InputKind::ReleaseAll, "release-all"}, {InputKind::Clear, "clear"},
};

// In these three arrays a name's position is the enum's value: the reader casts the index to the
// enum and the writer casts back. Reordering one side alone would change the meaning of recordings
// without an error.
constexpr std::array<std::string_view, 3> kLifeNames = {"background", "foreground", "low-memory"};
constexpr std::array<std::string_view, 4> kStoreNames = {"writable", "read-only", "replaced", "unavailable"};
constexpr std::array<std::string_view, 4> kValueKindNames = {"none", "int", "text", "other"};

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale: 0.1f becomes 0.1. A replay thus gets the exact value that was recorded.
std::string number(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// Escapes quotes and line breaks, so the text stays one word on one line. Bytes that are not valid
// UTF-8 are replaced, where the default handler would throw.
std::string jsonText(std::string_view text) {
    return engine::Json(std::string(text)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string hex(uint64_t v) {
    // Sixteen digits and the closing null; 255 becomes 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016" PRIx64, v);
    return buffer;
}

// "YYYY-MM-DD HH:MM:SS"
std::string momentText(const engine::LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// The words of a line: runs of non-blanks, or JSON strings, which may hold blanks.
bool split(const std::string& line, std::vector<std::string>& words) {
    size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = at;
        if (line[at] == '"') {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string. The quotes stay in the word, since readText parses it as JSON.
            for (++end; end < line.size() && line[end] != '"'; ++end)
                if (line[end] == '\\') ++end;
            if (end >= line.size()) return false;
            ++end;
        } else {
            // Only a space parts words; a tab would become part of one.
            end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
        }
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return true;
}

// The whole word must be the number: 12x fails although from_chars reads the 12, and so do an
// empty word and a number too large for T. After a failure `out` may still have changed, so
// callers give up the line.
template <class T>
bool read(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// Takes bare digits as hex writes them; with 0x in front, from_chars stops at the x and the word
// is refused.
bool readHex(std::string_view word, uint64_t& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out, 16);
    return ec == std::errc() && end == word.data() + word.size();
}

bool readText(const std::string& word, std::string& out) {
    if (word.empty() || word.front() != '"') return false;
    // Parsing with exceptions off gives a discarded value for broken JSON, which then fails the
    // string test below.
    const engine::Json parsed = engine::Json::parse(word, nullptr, false);
    if (!parsed.is_string()) return false;
    out = parsed.get<std::string>();
    return true;
}

template <size_t N>
bool readName(std::string_view word, const std::array<std::string_view, N>& names, size_t& out) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == word) {
            out = i;
            return true;
        }
    return false;
}

// "YYYY-MM-DD" "HH:MM:SS"
bool readMoment(std::string_view date, std::string_view time, engine::LocalDateTime& out) {
    // The fixed lengths come first, because substr throws when its start lies past the end of the
    // word.
    if (date.size() != 10 || time.size() != 8) return false;
    engine::LocalDateTime t;
    const bool fields = read(date.substr(0, 4), t.year) && read(date.substr(5, 2), t.month) &&
                        read(date.substr(8, 2), t.day) && read(time.substr(0, 2), t.hour) &&
                        read(time.substr(3, 2), t.minute) && read(time.substr(6, 2), t.second);
    if (!fields) return false;
    out = engine::LocalDateTime::fromUtcSeconds(t.secondsAsUtc());
    return true;
}

std::string inputWords(const engine::InputEvent& e) {
    std::string name;
    for (const Named& n : kInputNames)
        if (n.kind == e.kind) name = n.name;
    switch (e.kind) {
        case InputKind::PointerDown:
        case InputKind::PointerMove:
        case InputKind::PointerUp:
            return name + " " + std::to_string(e.id) + " " + number(e.at.x) + " " + number(e.at.y);
        case InputKind::Wheel:
            return name + " " + number(e.amount);
        case InputKind::KeyDown:
        case InputKind::KeyUp:
            return name + " " + std::string(engine::keyName(e.key));
        case InputKind::Stick:
            return name + " " + number(e.at.x) + " " + number(e.at.y);
        case InputKind::PadDown:
        case InputKind::PadUp:
            return name + " " + std::string(engine::padButtonName(e.pad));
        case InputKind::Override:
            // An override without axes is written as none, which keeps it apart from one that
            // holds the stick at 0 0.
            return e.axes ? name + " " + number(e.axes->x) + " " + number(e.axes->y) : name + " none";
        case InputKind::ReleaseAll:
        case InputKind::Clear:
            return name;
    }
    return name;
}

// The input event of words[1..]; false when they are not one.
bool readInput(const std::vector<std::string>& w, engine::InputEvent& e) {
    const Named* named = nullptr;
    for (const Named& n : kInputNames)
        if (n.name == w[1]) named = &n;
    if (!named) return false;
    e.kind = named->kind;
    // The count includes the frame and the name, so a pointer line such as "12 down 0 3.5 -7" has
    // five words. Where the count leads an && chain, it keeps the reads after it from indexing a
    // word that is not there.
    const size_t n = w.size();
    switch (e.kind) {
        case InputKind::PointerDown:
        case InputKind::PointerMove:
        case InputKind::PointerUp:
            return n == 5 && read(w[2], e.id) && read(w[3], e.at.x) && read(w[4], e.at.y);
        case InputKind::Wheel:
            return n == 3 && read(w[2], e.amount);
        case InputKind::KeyDown:
        case InputKind::KeyUp:
            // The key is looked up before the count is tested, hence the guard on the size; a line
            // without a key name gives an empty name, and the count then refuses it.
            e.key = engine::keyFromName(w.size() > 2 ? w[2] : "");
            return n == 3 && e.key != engine::Key::Unknown;
        case InputKind::Stick:
            return n == 4 && read(w[2], e.at.x) && read(w[3], e.at.y);
        case InputKind::PadDown:
        case InputKind::PadUp:
            e.pad = engine::padButtonFromName(w.size() > 2 ? w[2] : "");
            return n == 3 && e.pad != engine::PadButton::Unknown;
        case InputKind::Override: {
            if (n == 3 && w[2] == "none") return true;
            engine::Vec2 axes;
            if (n != 4 || !read(w[2], axes.x) || !read(w[3], axes.y)) return false;
            // Set only once both numbers are read; for none the axes stay unset, which is what
            // inputWords writes as none.
            e.axes = axes;
            return true;
        }
        case InputKind::ReleaseAll:
        case InputKind::Clear:
            return n == 2;
    }
    return false;
}

// Pairs of index and level: {1, 3} and {4, 2} become 1:3,4:2. An empty list is written as a dash,
// because split would drop an empty word and the battle line would come up one short.
std::string skillsWord(const std::vector<std::pair<int, int>>& skills) {
    std::string out;
    for (const auto& [index, level] : skills) {
        if (!out.empty()) out += ',';
        out += std::to_string(index) + ":" + std::to_string(level);
    }
    return out.empty() ? "-" : out;
}

bool readSkills(std::string_view word, std::vector<std::pair<int, int>>& out) {
    if (word == "-") return true;
    while (!word.empty()) {
        const size_t comma = word.find(',');
        // On the last pair comma is npos, and substr then takes all that is left.
        const std::string_view part = word.substr(0, comma);
        const size_t colon = part.find(':');
        std::pair<int, int> skill;
        if (colon == std::string_view::npos || !read(part.substr(0, colon), skill.first) ||
            !read(part.substr(colon + 1), skill.second))
            return false;
        out.push_back(skill);
        word = comma == std::string_view::npos ? std::string_view{} : word.substr(comma + 1);
    }
    return !out.empty();
}

bool readDamage(std::string_view word, std::array<int64_t, Recording::kDamageSources>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t comma = word.find(',');
        // A comma must follow each number but the last, so both a missing and a surplus source are
        // refused.
        if ((comma == std::string_view::npos) != (i + 1 == out.size())) return false;
        if (!read(word.substr(0, comma), out[i])) return false;
        word = comma == std::string_view::npos ? std::string_view{} : word.substr(comma + 1);
    }
    return true;
}

// Reads one line at a time in three stages: the magic line, the header up to begin, then the
// frames. It writes straight into the Recording it was given, which must outlive it and holds
// whatever was read before a bad line.
class Reader {
public:
    explicit Reader(Recording& r) : r_(r) {}

    // Needs at least one word, which Recording::read sees to by skipping blank lines.
    bool line(const std::vector<std::string>& w, std::string& why) {
        if (!header_) return headerLine(w, why);
        long frame = 0;
        if (w.size() < 2 || !read(w[0], frame) || frame < 0)
            return fail(why, "wants a frame and what happened");
        // Frames may repeat, since several things can happen in one, but may not go back: after
        // frame 12 another 12 is fine and 11 is refused.
        if (frame < lastFrame_)
            return fail(why, "frame " + w[0] + " comes after frame " + std::to_string(lastFrame_));
        if (r_.end) return fail(why, "a line after the end");
        lastFrame_ = frame;
        return body(frame, w, why);
    }

    // Asks only for a whole header. A recording without an end line still passes, with `end` left
    // as a fresh Recording has it.
    bool finish(std::string& why) const {
        if (!header_)
            return fail(why,
                        "the header is not whole (it wants magic, build, tables, seed, clock, debug, "
                        "host, store, screen and begin)");
        return true;
    }

private:
    // Returns false so that a caller can set the reason and give up in one expression, as in
    // pref(w) || fail(why, ...).
    static bool fail(std::string& why, std::string what) {
        why = std::move(what);
        return false;
    }

    bool headerLine(const std::vector<std::string>& w, std::string& why) {
        const std::string& name = w[0];
        if (!magic_) return magicLine(w, why);
        // Handled before the check for repeated names, because a header has one pref line for each
        // preference.
        if (name == "pref") return pref(w) || fail(why, "bad pref line");
        if (name == "begin") {
            // Names enter seen_ only if they are in kHeaderLines, and only once, so equal sizes
            // mean that no header line is missing.
            header_ = w.size() == 1 && seen_.size() == kHeaderLines.size();
            return header_ || fail(why, "the header is not whole before begin");
        }
        if (std::find(kHeaderLines.begin(), kHeaderLines.end(), name) == kHeaderLines.end())
            return fail(why, "unknown header line '" + name + "'");
        if (!seen_.insert(name).second) return fail(why, "a second " + name + " line");
        return headerValue(w) || fail(why, "bad " + name + " line");
    }

    bool magicLine(const std::vector<std::string>& w, std::string& why) {
        int version = 0;
        if (w[0] != Recording::kMagic || w.size() != 2 || !read(w[1], version))
            return fail(why, "not a recording of this game");
        // Older versions are refused as well as newer ones; a change to the format needs a new
        // kVersion to keep old files from being misread.
        if (version != Recording::kVersion)
            return fail(why, "a recording of version " + w[1] + "; this game reads version " +
                                 std::to_string(Recording::kVersion));
        magic_ = true;
        return true;
    }

    bool headerValue(const std::vector<std::string>& w) {
        Recording::Header& h = r_.header;
        const std::string& name = w[0];
        // The clock is the one value of two words, date and time, so it is taken before the count
        // below.
        if (name == "clock") return w.size() == 3 && readMoment(w[1], w[2], h.clock);
        if (w.size() != 2) return false;
        const std::string& v = w[1];
        size_t index = 0;
        if (name == "build") return readText(v, h.build);
        if (name == "seed") return read(v, h.seed);
        if (name == "tables") {
            // Kept as it stands. headerText writes it without quotes, so it must be a single word
            // without blanks.
            h.tables = v;
            return true;
        }
        if (name == "debug" && (v == "0" || v == "1")) {
            h.debug = v == "1";
            return true;
        }
        if (name == "host" && (v == "videos" || v == "none")) {
            h.videos = v == "videos";
            return true;
        }
        if (name == "screen" && (v == "none" || StartScreen::parse(v))) {
            // The word none stands for an empty screen name, which could not be written as a word
            // of its own.
            h.screen = v == "none" ? "" : v;
            return true;
        }
        if (name == "store" && readName(v, kStoreNames, index)) {
            h.store = static_cast<StoreState>(index);
            return true;
        }
        return false;
    }

    bool pref(const std::vector<std::string>& w) {
        Recording::Pref p;
        size_t kind = 0;
        // Kind 0 is "none", which has a name in the table but is no kind for a stored preference.
        if (w.size() != 4 || !readText(w[1], p.key) || !readName(w[2], kValueKindNames, kind) || kind == 0)
            return false;
        p.kind = static_cast<ValueKind>(kind);
        // Only tests that the word fits 32 bits; the preference keeps its text, and headerText
        // writes that out again.
        int32_t value = 0;
        if (p.kind == ValueKind::Int) {
            if (!read(w[3], value)) return false;
            p.value = w[3];
        } else if (!readText(w[3], p.value)) {
            return false;
        }
        r_.header.prefs.push_back(std::move(p));
        return true;
    }

    // Lines of input, life, host, clock, learn, set and canvas become events in the order they are
    // read. Skill, check and battle lines go to lists of their own and return early, so they never
    // reach the push at the end.
    bool body(long frame, const std::vector<std::string>& w, std::string& why) {
        const std::string& what = w[1];
        const size_t n = w.size();
        Recording::Event e;
        e.frame = frame;
        size_t index = 0;
        // With more words after it, end falls through to readInput and is refused there as
        // unknown.
        if (what == "end" && n == 2) {
            r_.end = frame;
            return true;
        }
        if (what == "life") {
            if (n != 3 || !readName(w[2], kLifeNames, index)) return fail(why, "bad life line");
            e.kind = Kind::Life;
            e.life = static_cast<Life>(index);
        } else if (what == "host") {
            e.kind = Kind::Host;
            if (n != 5 || !readText(w[2], e.host.objectName) || !readText(w[3], e.host.method) ||
                !readText(w[4], e.host.message))
                return fail(why, "bad host line");
        } else if (what == "clock") {
            e.kind = Kind::Clock;
            // The plus sign is cut off before reading because from_chars does not accept one: +90
            // is read as 90. The length test refuses a plus sign alone.
            if (n != 3 || w[2].size() < 2 || w[2][0] != '+' ||
                !read(std::string_view(w[2]).substr(1), e.seconds))
                return fail(why, "bad clock line");
        } else if (what == "learn") {
            e.kind = Kind::Learn;
            if (n != 4 || !read(w[2], e.index) || !read(w[3], e.level)) return fail(why, "bad learn line");
        } else if (what == "set") {
            e.kind = Kind::SetPref;
            // The value to set travels in e.index, and lineOf writes it back from there.
            if (n != 4 || !readText(w[2], e.key) || !read(w[3], e.index)) return fail(why, "bad set line");
        } else if (what == "canvas") {
            e.kind = Kind::Canvas;
            engine::EdgeInsets& cut = e.canvas.cutout;
            // The cutout goes left, right, top, bottom, as lineOf writes it; a swapped pair would
            // still read without an error.
            if (n != 7 || !read(w[2], e.canvas.width) || !read(w[3], cut.left) || !read(w[4], cut.right) ||
                !read(w[5], cut.top) || !read(w[6], cut.bottom))
                return fail(why, "bad canvas line");
        } else if (what == "skill") {
            Recording::Skill s{frame};
            if (n != 4 || !read(w[2], s.index) || !read(w[3], s.level)) return fail(why, "bad skill line");
            r_.skills.push_back(s);
            return true;
        } else if (what == "check") {
            Recording::Check c{frame};
            if (n != 8 || !readHex(w[2], c.chain) || !read(w[3], c.x) || !read(w[4], c.y) ||
                !read(w[5], c.life) || !read(w[6], c.kills) || !read(w[7], c.enemies))
                return fail(why, "bad check line");
            r_.checks.push_back(c);
            return true;
        } else if (what == "battle") {
            Recording::Battle b;
            b.frame = frame;
            // Ten words: the frame, battle and eight values. The skills and the damage are one
            // word each, joined by commas.
            if (n != 10 || !read(w[2], b.fight) || (w[3] != "win" && w[3] != "lose") ||
                !read(w[4], b.steps) || !read(w[5], b.kills) || !read(w[6], b.level) ||
                !read(w[7], b.coins) || !readSkills(w[8], b.skills) || !readDamage(w[9], b.damage))
                return fail(why, "bad battle line");
            b.result = w[3];
            r_.battles.push_back(std::move(b));
            return true;
        } else {
            if (!readInput(w, e.input)) return fail(why, "cannot read '" + what + "'");
        }
        r_.events.push_back(std::move(e));
        return true;
    }

    // These may come in any order between the magic line and begin. A name added here also needs a
    // branch in headerValue and a line in headerText, or begin will refuse what the game itself
    // writes.
    static constexpr std::array<std::string_view, 8> kHeaderLines = {"build", "tables", "seed",  "clock",
                                                                     "debug", "host",   "store", "screen"};

    Recording& r_;
    bool magic_ = false;
    std::set<std::string, std::less<>> seen_;
    // Set by begin; from then on line() takes each line as one of the body.
    bool header_ = false;
    long lastFrame_ = 0;
};

}  // namespace

// Counted in steps of game time, not real time: 1234 steps are 24.68 s.
double Recording::Battle::seconds() const {
    return static_cast<double>(steps) / kStepsPerSecond;
}

std::string Recording::Battle::describe() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds());
    std::string text = "fight " + std::to_string(fight) + ": " + result + " after " + time + " s, " +
                       std::to_string(kills) + " kills, level " + std::to_string(level) + ", " +
                       std::to_string(coins) + " coins, damage";
    for (size_t source = 0; source < damage.size(); ++source) {
        // Sources that did no damage are left out of the text, though lineOf writes their zeros to
        // keep each number in its place.
        if (damage[source] == 0) continue;
        const int s = static_cast<int>(source);
        // The first kAttackSkills places are skills, shown by their index; of the others kBomb has
        // its own name and the rest count as hands.
        const std::string name = s < BattleTally::kAttackSkills ? std::to_string(s)
                                 : s == BattleTally::kBomb      ? "bomb"
                                                                : "hands";
        text += " " + name + ":" + std::to_string(damage[source]);
    }
    return text;
}

// Ends each line with a line break, begin included, while lineOf and endLine return theirs without
// one.
std::string Recording::headerText(const Header& h) {
    std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    text += "build " + jsonText(h.build) + "\n";
    text += "tables " + h.tables + "\n";
    text += "seed " + std::to_string(h.seed) + "\n";
    text += "clock " + momentText(h.clock) + "\n";
    text += std::string("debug ") + (h.debug ? "1" : "0") + "\n";
    text += std::string("host ") + (h.videos ? "videos" : "none") + "\n";
    text += "store " + std::string(kStoreNames[static_cast<size_t>(h.store)]) + "\n";
    text += "screen " + (h.screen.empty() ? std::string("none") : h.screen) + "\n";
    for (const Pref& p : h.prefs) {
        // An int stands bare and other kinds are quoted, the same split that Reader::pref makes.
        const std::string value = p.kind == ValueKind::Int ? p.value : jsonText(p.value);
        text += "pref " + jsonText(p.key) + " " + std::string(kValueKindNames[static_cast<size_t>(p.kind)]) +
                " " + value + "\n";
    }
    return text + "begin\n";
}

// The counterpart of Reader::body: words must come in the order and number it expects for each
// kind.
std::string Recording::lineOf(const Event& e) {
    const std::string frame = std::to_string(e.frame) + " ";
    switch (e.kind) {
        case Kind::Input:
            return frame + inputWords(e.input);
        case Kind::Life:
            return frame + "life " + std::string(kLifeNames[static_cast<size_t>(e.life)]);
        case Kind::Host:
            return frame + "host " + jsonText(e.host.objectName) + " " + jsonText(e.host.method) + " " +
                   jsonText(e.host.message);
        case Kind::Clock:
            return frame + "clock +" + std::to_string(e.seconds);
        case Kind::Learn:
            return frame + "learn " + std::to_string(e.index) + " " + std::to_string(e.level);
        case Kind::SetPref:
            return frame + "set " + jsonText(e.key) + " " + std::to_string(e.index);
        case Kind::Canvas:
            return frame + "canvas " + number(e.canvas.width) + " " + number(e.canvas.cutout.left) + " " +
                   number(e.canvas.cutout.right) + " " + number(e.canvas.cutout.top) + " " +
                   number(e.canvas.cutout.bottom);
    }
    return frame;
}

// The position uses the shortest exact form, so x and y read back equal to what was recorded, with
// no rounding between them.
std::string Recording::lineOf(const Check& c) {
    return std::to_string(c.frame) + " check " + hex(c.chain) + " " + number(c.x) + " " + number(c.y) + " " +
           std::to_string(c.life) + " " + std::to_string(c.kills) + " " + std::to_string(c.enemies);
}

std::string Recording::lineOf(const Skill& s) {
    return std::to_string(s.frame) + " skill " + std::to_string(s.index) + " " + std::to_string(s.level);
}

std::string Recording::lineOf(const Battle& b) {
    std::string damage;
    for (int64_t d : b.damage) {
        if (!damage.empty()) damage += ',';
        damage += std::to_string(d);
    }
    return std::to_string(b.frame) + " battle " + std::to_string(b.fight) + " " + b.result + " " +
           std::to_string(b.steps) + " " + std::to_string(b.kills) + " " + std::to_string(b.level) + " " +
           std::to_string(b.coins) + " " + skillsWord(b.skills) + " " + damage;
}

// Read back as a frame like that of other lines, so it must not be lower than the last one
// written.
std::string Recording::endLine(long frames) {
    return std::to_string(frames) + " end";
}

// Starts from an empty Recording, so nothing of an earlier read remains. After a failure it holds
// the part before the bad line and should not be used.
bool Recording::read(const std::string& text, std::string& error) {
    *this = Recording{};
    Reader reader(*this);
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counts skipped lines too, so the number in an error matches what an editor shows.
        ++lineNo;
        // Drops the carriage return of a file saved with Windows line ends, which would otherwise
        // stick to the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (raw.empty() || raw[0] == '#') continue;
        std::vector<std::string> words;
        // The reason for a failed split; when the Reader refuses a line it puts its own in place
        // of this.
        std::string why = "a text without its closing quote";
        const bool whole = split(raw, words);
        if (whole && words.empty()) continue;
        if (!whole || !reader.line(words, why)) {
            error = "recording line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    std::string why;
    if (!reader.finish(why)) {
        error = "recording: " + why;
        return false;
    }
    return true;
}

bool Recording::readFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened leaves the Recording as it was, since only read clears it.
    if (!in) {
        error = "recording: cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return read(text.str(), error);
}

}  // namespace app
