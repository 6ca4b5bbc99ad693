/*
 * Plays small command scripts through app::ScriptRunner and checks what they do to input, clock,
 * screenshots and scene objects, and what they report. A script is first parsed whole by load or
 * loadFile, which refuses bad text with a message naming the line. Then beforeFrame, called once a
 * frame, carries it forward and applies its commands to the scene's input or objects. Failures
 * from both stages are read back through error(). The first group of tests runs scripts in a UI
 * scene; the ScriptRunnerLoad tests only load them and need no scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/ScriptRunner.h"
#include "core/SkillIndex.h"
#include "engine/FixedClock.h"
#include "engine/ui/Button.h"
#include "platform/FrameClock.h"
#include "unit/engine/ui/UiTestScene.h"

namespace {

// The fixture's runner serves scripts that are meant to succeed through play(). Tests that expect
// a failure, or need a second verdict, step a runner by hand, because play() itself reports a
// failed or unfinished script as a test failure.
class ScriptRunnerTest : public UiTestScene {
protected:
    // Runs the script frame by frame as the game loop does, at most `frames` frames.
    void play(const std::string& text, int frames = 100) {
        // A failed ASSERT here returns from play() only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(runner.load(text)) << runner.error();
        for (int i = 0; i < frames && !runner.isFinished(); ++i) {
            // The order matters: the input frame is begun, the script then acts on it, and frame()
            // runs the scene with what the script has just set.
            scene.input().beginFrame();
            runner.beforeFrame(scene);
            frame();
            // Sampled after each frame, so entry n is where the pointer stood at the end of pass
            // n, counting from 0.
            pointerTrail.push_back(scene.input().pointerPosition());
        }
        EXPECT_FALSE(runner.hasFailed()) << runner.error();
        // Catches a script that neither failed nor ended within `frames` passes, which the check
        // for failure alone would let through.
        EXPECT_TRUE(runner.isFinished());
    }

    app::ScriptRunner runner;
    std::vector<engine::Vec2> pointerTrail;
};

// The first tap lands 20 units from the right button's position and the second far from both
// buttons, so exactly one click, with id 2, is expected. The pointer must also be up once the
// script is over.
TEST_F(ScriptRunnerTest, TapPressesTheCanvasPointAndLetsGo) {
    addButton("left", nullptr, {-400.0f, 100.0f}, {200.0f, 100.0f}, 1);
    addButton("right", nullptr, {400.0f, 100.0f}, {200.0f, 100.0f}, 2);
    play("tap 400 120\ntap 0 -300\n");
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_FALSE(scene.input().isPointerHeld());
}

// The frame count is the number of moves after the press: from 0 to 100 in 4 frames is 25 a frame,
// so the samples read 0, 25, 50, 75, 100. That makes five entries for a count of 4, with the
// middle one at 50.
TEST_F(ScriptRunnerTest, DragMovesThePointerInEvenStepsAndReleasesAtTheEnd) {
    play("drag 0 0 100 -40 4\n");
    ASSERT_GE(pointerTrail.size(), 5u);
    EXPECT_FLOAT_EQ(pointerTrail[0].x, 0.0f);
    EXPECT_FLOAT_EQ(pointerTrail[2].x, 50.0f);
    EXPECT_FLOAT_EQ(pointerTrail[4].x, 100.0f);
    EXPECT_FLOAT_EQ(pointerTrail[4].y, -40.0f);
    EXPECT_FALSE(scene.input().isPointerHeld());
}

// The stick keeps its value until another pad-axis line, while a button is down for one frame. The
// first two commands act in the same frame; the second frame only lets the button go, and the
// third takes the stick back to zero. frame() is not called, since the input state is read
// directly.
TEST_F(ScriptRunnerTest, PadAxisHoldsTheGamepadStickAndPadButtonIsLetGoTheNextFrame) {
    ASSERT_TRUE(runner.load("pad-axis 0.5 -1\npad-button B\npad-axis 0 0\n")) << runner.error();
    scene.input().beginFrame();
    runner.beforeFrame(scene);
    EXPECT_EQ(scene.input().gamepadStick(), (engine::Vec2{0.5f, -1.0f}));
    EXPECT_TRUE(scene.input().wasPadButtonPressed(engine::PadButton::B));
    // Button B doubles as the back key, so one script line must raise both signals.
    EXPECT_TRUE(scene.input().wasBackPressed());
    scene.input().beginFrame();
    runner.beforeFrame(scene);
    EXPECT_FALSE(scene.input().isPadButtonHeld(engine::PadButton::B));
    EXPECT_EQ(scene.input().gamepadStick(), (engine::Vec2{0.5f, -1.0f}));
    scene.input().beginFrame();
    runner.beforeFrame(scene);
    EXPECT_EQ(scene.input().gamepadStick(), engine::Vec2{});
    EXPECT_TRUE(runner.isFinished());
}

// The box is given by two opposite corners in either order: 3 -2 and 1 0 span x 1..3 and y -2..0,
// which holds the marker at 2 -1. The box 0 0 1 1 does not, and the error quotes it as written
// together with the actual position.
TEST_F(ScriptRunnerTest, ExpectPositionPassesInsideTheBoxAndFailsOutsideWithWhereItIs) {
    engine::GameObject* marker = scene.createObject("marker");
    marker->setPosition({2.0f, -1.0f, 0.0f});
    play("expect-position marker 3 -2 1 0\n");
    app::ScriptRunner outside;
    ASSERT_TRUE(outside.load("expect-position marker 0 0 1 1\n"));
    outside.beforeFrame(scene);
    EXPECT_TRUE(outside.hasFailed());
    EXPECT_EQ(outside.error(), "script line 1: expected 'marker' inside '0 0 1 1', it is at 2 -1");
}

// A shot ends the script's work for that frame. If the tap on the next line ran in the same
// beforeFrame, its press would already show in the picture, so it has to wait until afterRender
// has dealt with the shot.
TEST_F(ScriptRunnerTest, AShotIsOfItsFrameAndWhatFollowsWaitsForTheNext) {
    addButton("right", nullptr, {400.0f, 100.0f}, {200.0f, 100.0f}, 2);
    ASSERT_TRUE(runner.load("shot a.png\ntap 400 120\n"));
    scene.input().beginFrame();
    runner.beforeFrame(scene);
    EXPECT_TRUE(runner.shotPending());
    EXPECT_FALSE(scene.input().isPointerHeld()) << "the tap would be in the picture";
    frame();
    runner.afterRender([](const std::string&) { return true; });
    for (int i = 0; i < 5 && !runner.isFinished(); ++i) {
        scene.input().beginFrame();
        runner.beforeFrame(scene);
        frame();
    }
    EXPECT_EQ(clicks, std::vector<int>{2});
}

// Covers text saved by an editor that adds a byte order mark and CRLF line ends; neither may
// become part of a command or argument.
TEST_F(ScriptRunnerTest, ByteOrderMarkAtTheStartIsSkipped) {
    addButton("right", nullptr, {400.0f, 100.0f}, {200.0f, 100.0f}, 2);
    // A hex escape in a literal swallows every hex digit after it. It ends properly here because
    // 't' is none; a script starting with "clock" or "drag" would need the literal split after the
    // mark.
    play("\xEF\xBB\xBFtap 400 120\r\nwait 0\r\n");
    EXPECT_EQ(clicks, std::vector<int>{2});
}

// The moves carry across day and month: 31 January 22:15 plus a day is 1 February 22:15, two hours
// more is 2 February 00:15, and thirty minutes give 00:45.
TEST_F(ScriptRunnerTest, ClockMovesTheGamesClockOnByDaysHoursAndMinutes) {
    platform::FrameClock clock(engine::FixedClock(2024, 1, 31, 22, 15).now());
    // The runner gets a pointer to a local clock, so the clock has to live for as long as the
    // script is being played.
    runner.setClock(&clock);
    play("clock +1d\nclock +2h\nclock +30m\n");
    const engine::LocalDateTime t = clock.now();
    EXPECT_EQ((std::array<int, 5>{t.year, t.month, t.day, t.hour, t.minute}),
              (std::array<int, 5>{2024, 2, 2, 0, 45}));
}

TEST_F(ScriptRunnerTest, AClockMovePastTheClocksLastYearFailsThereAndLeavesTheClock) {
    platform::FrameClock clock(engine::FixedClock(9960, 6, 1, 12, 0).now());
    runner.setClock(&clock);
    ASSERT_TRUE(runner.load("clock +9999d\nclock +9999d\nquit\n"));
    for (int i = 0; i < 5 && !runner.hasFailed(); ++i)
        runner.beforeFrame(scene);
    EXPECT_EQ(runner.error(),
              "script line 2: clock: +9999d would pass the end of year 9999, where the clock stops");
    const engine::LocalDateTime t = clock.now();
    EXPECT_EQ((std::array<int, 3>{t.year, t.month, t.day}), (std::array<int, 3>{9987, 10, 17}));
}

// The same script line is valid at load; whether there is a clock to move is only known when the
// line is reached, so the failure appears while running.
TEST_F(ScriptRunnerTest, AClockMoveWithoutASetClockFailsWithTheReason) {
    ASSERT_TRUE(runner.load("wait 1\nclock +1d\n"));
    for (int i = 0; i < 5 && !runner.hasFailed(); ++i)
        runner.beforeFrame(scene);
    EXPECT_TRUE(runner.hasFailed());
    EXPECT_EQ(runner.error(), "script line 2: clock: the game's clock is the device's; set one with --clock");
}

TEST_F(ScriptRunnerTest, ARunEndedBeforeTheScriptFailsItWhereItStoodAndAFinishedOneStaysGreen) {
    ASSERT_TRUE(runner.load("wait 1\nwait 50\nexpect-active nowhere\n"));
    for (int i = 0; i < 5; ++i)
        runner.beforeFrame(scene);
    runner.endedEarly("out of frames");
    EXPECT_TRUE(runner.hasFailed());
    EXPECT_EQ(runner.error(), "script line 2: out of frames before the script ended");

    app::ScriptRunner done;
    ASSERT_TRUE(done.load("wait 1\n"));
    for (int i = 0; i < 3; ++i)
        done.beforeFrame(scene);
    done.endedEarly("out of frames");
    EXPECT_FALSE(done.hasFailed());
}

// The hero is marked, moved and then compared with the mark. A move passes if it is long enough
// and within 45 degrees of the direction asked: (1, 0.2) is about 11 degrees off "1 0" and passes,
// (1, 1.1) is about 48 degrees off and fails.
TEST_F(ScriptRunnerTest, AMoveIsCheckedAgainstTheMarkByDistanceAndDirection) {
    engine::GameObject* hero = scene.createObject("hero");
    struct Case {
        engine::Vec3 to;
        const char* direction;
        bool passes;
    };
    const Case cases[] = {
        {{1.0f, 0.2f, 0.0f}, "1 0", true},     {{1.0f, 0.2f, 0.0f}, "-1 0", false},
        {{0.0f, 0.05f, 0.0f}, "0 1", false},  // too little
        {{1.0f, 1.1f, 0.0f}, "1 0", false},   // more than 45 degrees off
        {{-2.0f, -2.0f, 0.0f}, "-1 -1", true},
    };
    for (const Case& c : cases) {
        app::ScriptRunner check;
        // Back to the origin before the mark is taken, so the distance moved equals the case's
        // `to`.
        hero->setLocalPosition(engine::Vec3{});
        ASSERT_TRUE(check.load(std::string("mark hero\nwait 1\nexpect-moved hero ") + c.direction));
        // The first pass takes the mark and enters the wait, which leaves a gap to move the hero
        // before expect-moved looks at him.
        check.beforeFrame(scene);
        hero->setLocalPosition(c.to);
        for (int i = 0; i < 3 && !check.isFinished(); ++i)
            check.beforeFrame(scene);
        EXPECT_EQ(check.hasFailed(), !c.passes) << c.direction << " " << check.error();
    }
    // Marks belong to the runner that took them: the hero was marked by every runner in the loop
    // above, yet a new one knows nothing of it.
    app::ScriptRunner unmarked;
    ASSERT_TRUE(unmarked.load("expect-moved hero 1 0"));
    unmarked.beforeFrame(scene);
    EXPECT_EQ(unmarked.error(), "script line 1: expect-moved: 'hero' was never marked");
}

TEST(ScriptRunnerLoad, EveryValueIsCheckedAtLoadAndTheErrorNamesItsLine) {
    // Taken from the constant so that the case stays the first index past the last attack skill
    // when skills are added.
    const std::string kPastAttacks = std::to_string(SkillIndex::kAttackSkills);
    // Several cases sit just past a limit: 1e40 is more than a float holds, 99999999999 more than
    // a 32-bit int, and +10000d is one day over the longest move. Only one byte order mark is
    // skipped, so a second becomes part of the command. The NUL cases are built by concatenation
    // because a plain literal converted to a string would stop at the NUL; columns count from 1,
    // so the one after "wait 12" is at column 8.
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"wait 3\nwait -1", "script line 2: wait: bad frame count '-1'"},
        {"quit\njoystick nan 0", "script line 2: joystick: bad axes 'nan 0'"},
        {"joystick 0 -inf", "script line 1: joystick: bad axes '0 -inf'"},
        {"tap inf 0", "script line 1: tap: bad point 'inf 0'"},
        {"tap 1e40 0", "script line 1: tap: bad point '1e40 0'"},
        {"tap 10px 0", "script line 1: tap: bad point '10px 0'"},
        {"drag 0 0 x 1 3", "script line 1: drag: bad points '0 0 x 1'"},
        {"drag 0 0 1 1 0", "script line 1: drag: bad frame count '0'"},
        {"drag 0 0 1 1 -2", "script line 1: drag: bad frame count '-2'"},
        {"drag 0 0 1 1 2.5", "script line 1: drag: bad frame count '2.5'"},
        {"drag 0 0 1 1 99999999999", "script line 1: drag: bad frame count '99999999999'"},
        {"# waits\n\nwait-active ui_main 0", "script line 3: wait-active: bad frame count '0'"},
        {"pref total_money notanumber", "script line 1: pref: bad value 'notanumber'"},
        {"pref total_money 1.5", "script line 1: pref: bad value '1.5'"},
        {"key Spacebar", "script line 1: key: unknown key 'Spacebar'"},
        {"wait", "script line 1: 'wait' takes 1 argument(s)"},
        {"tap 1 2 3", "script line 1: 'tap' takes 2 argument(s)"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFwait 1", "script line 1: unknown command '\xEF\xBB\xBFwait'"},
        {"wait 1\nbogus", "script line 2: unknown command 'bogus'"},
        {"learn " + kPastAttacks + " 0",
         "script line 1: learn: no such attack skill and level '" + kPastAttacks + " 0'"},
        {"learn 2 6", "script line 1: learn: no such attack skill and level '2 6'"},
        {"expect-moved hero 0 0", "script line 1: expect-moved: bad direction '0 0'"},
        {"expect-moved hero up 1", "script line 1: expect-moved: bad direction 'up 1'"},
        {"clock 1d", "script line 1: clock: bad move '1d', wants +N and d, h or m"},
        {"clock +1w", "script line 1: clock: bad move '+1w', wants +N and d, h or m"},
        {"clock +d", "script line 1: clock: bad move '+d', wants +N and d, h or m"},
        {"clock +0h", "script line 1: clock: bad move '+0h', wants +N and d, h or m"},
        {"clock +-2m", "script line 1: clock: bad move '+-2m', wants +N and d, h or m"},
        {"clock +1.5h", "script line 1: clock: bad move '+1.5h', wants +N and d, h or m"},
        {"clock +10000d", "script line 1: clock: bad move '+10000d', wants +N and d, h or m"},
        {"clock +1d 2", "script line 1: 'clock' takes 1 argument(s)"},
        {"pad-axis 1.5 0", "script line 1: pad-axis: bad axes '1.5 0', wants two numbers in -1..1"},
        {"pad-axis 0 -1.01", "script line 1: pad-axis: bad axes '0 -1.01', wants two numbers in -1..1"},
        {"pad-axis nan 0", "script line 1: pad-axis: bad axes 'nan 0', wants two numbers in -1..1"},
        {"pad-axis 1", "script line 1: 'pad-axis' takes 2 argument(s)"},
        {"pad-button Z", "script line 1: pad-button: unknown pad button 'Z'"},
        {"pad-button Unknown", "script line 1: pad-button: unknown pad button 'Unknown'"},
        {"pad-button", "script line 1: 'pad-button' takes 1 argument(s)"},
        {"expect-position hero 0 0 1", "script line 1: 'expect-position' takes 5 argument(s)"},
        {"expect-position hero 0 0 1 y", "script line 1: expect-position: bad box '0 0 1 y'"},
        {std::string("wait 1\nwait 12") + '\0' + "3",
         "script line 2: a NUL byte at column 8; a script is text"},
        {std::string("# a comment") + '\0', "script line 1: a NUL byte at column 12; a script is text"},
        {std::string(1, '\0') + "quit", "script line 1: a NUL byte at column 1; a script is text"},
    };
    for (const auto& c : cases) {
        // A new runner for each case, so an error left from the one before cannot satisfy the
        // check.
        app::ScriptRunner runner;
        EXPECT_FALSE(runner.load(c.script)) << c.script;
        EXPECT_EQ(runner.error(), c.error) << c.script;
    }
    // The counterpart of the table: values on the allowed edge, such as a wait of 0, a drag of 1
    // frame, +9999d and stick values of -1 and 1, have to load. The shot and clock lines must be
    // noticed at load, without being run.
    app::ScriptRunner good;
    EXPECT_TRUE(
        good.load("wait 0\njoystick -1 0.5\ntap -960 540\ndrag 0 0 1 1 1\nwait-active a/b 1\n"
                  "pref k -3\nkey Escape\nlearn 9 5\nclock +9999d\nshot out.png\npad-axis -1 1\n"
                  "pad-button Back\nexpect-position a/b -1.5 2 3 -4"))
        << good.error();
    EXPECT_TRUE(good.takesShots());
    EXPECT_TRUE(good.movesClock());
}

TEST(ScriptRunnerLoad, FolderOrMissingFileIsRefused) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "script_folder";
    // Does not fail if the folder is still there from an earlier run.
    std::filesystem::create_directories(folder);
    // One runner takes all three loads, so a good file must also load after two refusals.
    app::ScriptRunner runner;
    EXPECT_FALSE(runner.loadFile(folder.string()));
    EXPECT_EQ(runner.error(), "script: " + folder.string() + " is a folder, not a script");
    const std::string missing = (folder / "missing.txt").string();
    EXPECT_FALSE(runner.loadFile(missing));
    EXPECT_EQ(runner.error(), "script: cannot read " + missing);
    const std::string file = (folder / "bom.txt").string();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // loadFile opens it. Binary mode keeps the mark and the CRLF exactly as written.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF# a script saved with a BOM\r\nwait 1\r\n";
    EXPECT_TRUE(runner.loadFile(file)) << runner.error();
    EXPECT_FALSE(runner.takesShots());
    EXPECT_FALSE(runner.movesClock());
}

}  // namespace
