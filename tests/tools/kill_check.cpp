// Kills the real game with SIGKILL at random moments of three events that each write several keys, and
// checks after every kill that the store passes its integrity check and holds either all or none of the
// event's keys:
//   win    a stage won with the development switch and paid out on the end screen's OK: coins, stars,
//          the next stage's open state and the item reward
//   kind   a launch that reads an int stored as text: the text kept aside and the key taken out
//   holder a launch whose equipment text is unreadable: the text kept aside, the fresh equipment holder,
//          and the two other fresh holders of a first launch
// Usage: wuxia-kill-check WUXIA SCRIPTS_WORK_DIR [--seed N] [--kills N]. Exits 0 when every kill left a
// whole store, 1 otherwise.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, std::string>;  // key -> value as text; absent keys are missing

constexpr long kNearCommit = 15000;  // microseconds after a commit began within which a kill may come
constexpr const char* kFreshSlots =
    R"({"wuxue_list":[{"wx_index":-1,"wx_lock":0},{"wx_index":-1,"wx_lock":0},)"
    R"({"wx_index":-1,"wx_lock":1},{"wx_index":-1,"wx_lock":1}]})";

struct Event {
    std::string name;
    std::vector<std::string> flags;
    std::string script;
    Values prepared;  // written before the launch
    // For each of the event's keys: true when the store shows the event's write of it.
    std::function<std::vector<bool>(const Values&)> written;
};

int todayStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_mon + 1) * 30 + local.tm_mday;  // the game's day stamp
}

std::string get(const Values& v, const std::string& key) {
    auto it = v.find(key);
    return it == v.end() ? "<none>" : it->second;
}

std::vector<Event> events() {
    const std::string today = std::to_string(todayStamp());
    const std::string noEquipment = R"({"equip_list":[]})";
    Event win{"win",
              {"--debug"},
              "wait 2\nclick btnStart\nwait 80\nclick btnBack\nwait 2\nclick btnMain(10)\nwait 2\nclick "
              "btnGk(0)\nwait 2\nclick btnFight\nwait 5\nwait-active ui_end 2700\nwait 10\n"
              "click btnOK\nwait 120\nquit\n",
              {{"has_agree", "1"},
               {"first_game", "1"},
               {"role_level", "8"},
               {"day_time", today},
               {"total_money", "200"},
               {"EquipManager", noEquipment},
               {"DanyaoManager", R"({"danyao_list":[]})"},
               {"WuXueManager", kFreshSlots}},
              [noEquipment](const Values& v) {
                  return std::vector<bool>{get(v, "total_money") != "200", get(v, "small_gk_star0") == "1",
                                           get(v, "small_gk_open1") == "1",
                                           get(v, "EquipManager") != noEquipment};
              }};
    Event kind{
        "kind", {}, "wait 1\nquit\n", {{"has_agree", "yes"}, {"day_time", today}}, [](const Values& v) {
            return std::vector<bool>{get(v, "has_agree_unreadable") == "yes",
                                     get(v, "has_agree") == "<none>"};
        }};
    Event holder{"holder",
                 {},
                 "wait 1\nquit\n",
                 {{"has_agree", "1"}, {"day_time", today}, {"EquipManager", "{broken"}},
                 [noEquipment](const Values& v) {
                     return std::vector<bool>{get(v, "EquipManager_unreadable") == "{broken",
                                              get(v, "EquipManager") == noEquipment,
                                              get(v, "DanyaoManager") != "<none>",
                                              get(v, "WuXueManager") != "<none>"};
                 }};
    return {win, kind, holder};
}

bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool prepare(const fs::path& save, const Values& values) {
    fs::remove_all(save);
    fs::create_directories(save);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((save / "prefs.sqlite3").c_str(), &db) == SQLITE_OK &&
              exec(db, "PRAGMA journal_mode=WAL") &&
              exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr) == SQLITE_OK;
    for (const auto& [key, value] : values) {
        if (!ok) break;
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const bool number = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
        if (number) sqlite3_bind_int64(insert, 2, std::stoll(value));
        if (!number) sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    // Opened once by the game's store, which stamps it: the launch's first write into the log is then
    // the event's own commit.
    return ok && platform::SqlitePreferenceStore(save.string()).state() ==
                     platform::SqlitePreferenceStore::State::Writable;
}

// The store's integrity verdict and its values.
bool readStore(const fs::path& save, std::string& verdict, Values& values) {
    sqlite3* db = nullptr;
    if (sqlite3_open((save / "prefs.sqlite3").c_str(), &db) != SQLITE_OK) {
        verdict = sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* s = nullptr;
    verdict = "<no verdict>";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(s, 1);
            values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                text ? reinterpret_cast<const char*>(text) : "<null>";
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return verdict == "ok";
}

std::uintmax_t walSize(const fs::path& save) {
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(save / "prefs.sqlite3-wal", ignored);
    return ignored ? 0 : size;
}

// Launches the game on `save`; kills it after `killAfter` unless it ends first. True when it was killed.
// `firstCommit`, when given, receives the time from the launch to the first write into the store's log.
// With `afterCommit` at 0 or more, the kill comes that long after that first write instead.
bool launch(const std::string& exe, const Event& event, const fs::path& save, const fs::path& script,
            std::chrono::microseconds killAfter, int& exitStatus,
            std::chrono::microseconds* firstCommit = nullptr,
            std::chrono::microseconds afterCommit = std::chrono::microseconds(-1)) {
    std::vector<std::string> args = {exe,      "--headless", "--save-dir", save.string(),
                                     "--seed", "1",          "--script",   script.string()};
    args.insert(args.end(), event.flags.begin(), event.flags.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Only calls safe between a fork and an exec: the other events' threads may hold stdio's locks.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    const Clock::time_point started = Clock::now();
    Clock::time_point deadline = started + killAfter;
    const bool atCommit = afterCommit.count() >= 0;
    bool committed = false;
    int status = 0;
    while (Clock::now() < deadline) {
        if (!committed && walSize(save) > 0) {
            committed = true;
            if (firstCommit)
                *firstCommit = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
            if (atCommit) deadline = Clock::now() + afterCommit;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return false;
        }
        // Tight around a commit, so that a kill can fall between two of its writes.
        if (!atCommit) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    exitStatus = -1;
    return true;
}

struct Outcome {
    bool whole = false;
    std::string said;
};

// After a run: a store the game opens as it is, sound, with all or none of the event's keys, nothing
// kept aside as damaged.
Outcome check(const Event& event, const fs::path& save, bool& allWritten) {
    {
        // The next launch's opening: the log the kill left must be taken for the store's own.
        const platform::SqlitePreferenceStore store(save.string());
        if (store.state() != platform::SqlitePreferenceStore::State::Writable)
            return {false, "the next opening: " + store.openingNote() + " " + store.lastError()};
    }
    std::string verdict;
    Values values;
    if (!readStore(save, verdict, values)) return {false, "integrity check: " + verdict};
    for (const auto& entry : fs::directory_iterator(save))
        if (entry.path().filename().string().find("damaged") != std::string::npos)
            return {false, "the store was taken for damaged"};
    const std::vector<bool> written = event.written(values);
    size_t count = 0;
    for (bool w : written)
        count += w ? 1 : 0;
    allWritten = count == written.size();
    if (count != 0 && !allWritten) {
        std::string said = "a part of the event's keys: ";
        for (size_t i = 0; i < written.size(); ++i)
            said += written[i] ? "1" : "0";
        return {false, said};
    }
    return {true, ""};
}

// Kills one event's launches `count` times; adds what went wrong to `failures` and returns the line that
// sums it up, or an empty line when even a whole run failed (then `broken` tells why).
std::string killEvent(const std::string& exe, const fs::path& work, const Event& event, unsigned seed,
                      int count, int& failures, std::string& broken) {
    std::mt19937 random(seed);
    const fs::path save = work / ("save_" + event.name);
    const fs::path script = work / (event.name + ".txt");
    std::ofstream(script) << event.script;

    // A whole run first: it must write every key, and it tells how long the event takes.
    if (!prepare(save, event.prepared)) {
        broken = "kill-check: " + event.name + ": cannot prepare the store\n";
        return "";
    }
    const Clock::time_point start = Clock::now();
    int status = 0;
    std::chrono::microseconds commit{0};
    launch(exe, event, save, script, std::chrono::seconds(60), status, &commit);
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    bool allWritten = false;
    const Outcome whole = check(event, save, allWritten);
    if (status != 0 || !whole.whole || !allWritten) {
        broken = "kill-check: " + event.name + ": a whole run (exit " + std::to_string(status) +
                 ") did not write the event: " + whole.said + "\n";
        return "";
    }

    int none = 0;
    int complete = 0;
    int finished = 0;
    std::string said;
    for (int k = 0; k < count; ++k) {
        if (!prepare(save, event.prepared)) {
            broken = "kill-check: " + event.name + ": cannot prepare the store\n";
            return "";
        }
        // Every other kill comes a moment after the store's log is first written: inside the event's
        // commit, or between its writes were they split.
        const bool atCommit = k % 2 == 1;
        std::uniform_int_distribution<long> moment(0, atCommit ? kNearCommit : length.count());
        const auto when = std::chrono::microseconds(moment(random));
        const bool killed =
            atCommit ? launch(exe, event, save, script, std::chrono::seconds(60), status, nullptr, when)
                     : launch(exe, event, save, script, when, status);
        finished += killed ? 0 : 1;
        const Outcome outcome = check(event, save, allWritten);
        if (!outcome.whole) {
            ++failures;
            said += "kill-check: " + event.name + " killed " + std::to_string(when.count()) + " us after " +
                    (atCommit ? "its first commit began" : "its launch") + ": " + outcome.said + "\n";
            continue;
        }
        (allWritten ? complete : none) += 1;
    }
    return said + "kill-check: " + event.name + " (" + std::to_string(length.count()) +
           " us a run, its commit at " + std::to_string(commit.count()) +
           " us): " + std::to_string(count - finished) + " kills, " + std::to_string(none) +
           " with none of its keys, " + std::to_string(complete) + " with all, " + std::to_string(finished) +
           " ended before the kill\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wuxia-kill-check WUXIA WORK_DIR [--seed N] [--kills N]\n");
        return 2;
    }
    const std::string exe = argv[1];
    const fs::path work = argv[2];
    unsigned seed = 1;
    int kills = 30;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        if (flag == "--kills") kills = std::stoi(argv[i + 1]);
    }
    fs::create_directories(work);
    const std::vector<Event> all = events();
    const int count = (kills + static_cast<int>(all.size()) - 1) / static_cast<int>(all.size());
    // The events touch separate stores, so they are killed side by side; each its own seeded generator.
    std::vector<int> failures(all.size(), 0);
    std::vector<std::string> lines(all.size());
    std::vector<std::string> broken(all.size());
    std::vector<std::thread> threads;
    for (size_t e = 0; e < all.size(); ++e)
        threads.emplace_back([&, e] {
            lines[e] =
                killEvent(exe, work, all[e], seed + static_cast<unsigned>(e), count, failures[e], broken[e]);
        });
    for (std::thread& t : threads)
        t.join();
    int failed = 0;
    for (size_t e = 0; e < all.size(); ++e) {
        if (!broken[e].empty()) {
            std::fprintf(stderr, "%s", broken[e].c_str());
            return broken[e].find("cannot prepare") != std::string::npos ? 2 : 1;
        }
        std::printf("%s", lines[e].c_str());
        failed += failures[e];
    }
    std::printf("kill-check: seed %u: %s\n", seed, failed == 0 ? "every store whole" : "FAILED");
    return failed == 0 ? 0 : 1;
}
