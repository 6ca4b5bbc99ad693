// The shipped CSV tables: their text format, their shapes, the cells the game parses, and the links
// between tables that a tuner can break without noticing (counts shown to the player, rewards that
// name items, descriptions that quote their values).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLastSpawnSecond = 58;  // a burst later than this may fall into the next minute

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string readText(const std::string& name) {
    std::ifstream in(std::string(WUXIA_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Row-major view of one table: header cells and the data rows after the two header lines.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int columns() const { return static_cast<int>(header.size()); }
    int rowCount() const { return static_cast<int>(rows.size()); }
    const std::string& at(int row, int column) const { return rows.at(row).at(column); }
    int number(int row, int column) const { return std::stoi(at(row, column)); }
    double decimal(int row, int column) const { return std::stod(at(row, column)); }
};

Table load(const std::string& name) {
    const std::vector<std::string> lines = split(readText(name), "\r\n");
    Table table;
    table.header = split(lines.at(0), ",");
    for (size_t i = 2; i < lines.size(); ++i)
        table.rows.push_back(split(lines[i], ","));
    return table;
}

std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(stem + std::to_string(i) + ".csv");
    return names;
}

std::vector<std::string> allTables() {
    std::vector<std::string> names = {"gk.csv",         "danyao.csv", "level.csv", "skill_atk.csv",
                                      "skill_base.csv", "sign.csv",   "equip.csv"};
    for (const auto& name : numbered("battle", 12))
        names.push_back(name);
    for (const auto& name : numbered("enemy", 13))
        names.push_back(name);
    return names;
}

std::vector<int> pair(const std::string& cell) {
    const std::vector<std::string> parts = split(cell, "|");
    return {std::stoi(parts.at(0)), std::stoi(parts.at(1))};
}

// The ASCII numbers written in a text, e.g. "每1.2秒射出3柄" gives 1.2 and 3.
std::vector<double> numbersIn(const std::string& text) {
    static const std::regex number(R"(\d+(\.\d+)?)");
    std::vector<double> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stod(it->str()));
    return found;
}

TEST(DataTables, FilesKeepTheLineFormat) {
    for (const std::string& name : allTables()) {
        SCOPED_TRACE(name);
        const std::string text = readText(name);
        ASSERT_FALSE(text.empty()) << "missing or empty";
        EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << "starts with a byte-order mark";
        int loneBreaks = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool bareLineFeed = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
            const bool bareReturn = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
            loneBreaks += bareLineFeed || bareReturn ? 1 : 0;
        }
        EXPECT_EQ(loneBreaks, 0) << "line breaks other than CR LF";
        EXPECT_NE(text.back(), '\n') << "ends with a line break";
        const std::vector<std::string> lines = split(text, "\r\n");
        ASSERT_GE(lines.size(), 3u) << "no data line";
        const size_t cells = split(lines[0], ",").size();
        for (size_t i = 1; i < lines.size(); ++i)  // more cells than the header means a stray comma
            EXPECT_EQ(split(lines[i], ",").size(), cells) << "line " << i + 1;
    }
}

TEST(DataTables, RowCounts) {
    struct Shape {
        std::vector<std::string> files;
        int fewest, most, multiple;
    };
    const std::vector<Shape> shapes = {
        {{"skill_atk.csv"}, 60, 60, 1}, {{"skill_base.csv"}, 10, 10, 1},   {{"level.csv"}, 9, 9, 1},
        {{"gk.csv"}, 12, 12, 1},        {numbered("battle", 12), 7, 7, 1}, {numbered("enemy", 13), 4, 99, 1},
        {{"sign.csv"}, 4, 4, 1},        {{"equip.csv"}, 40, 999, 4},       {{"danyao.csv"}, 5, 99, 1},
    };
    for (const Shape& shape : shapes) {
        for (const std::string& name : shape.files) {
            const int rows = load(name).rowCount();
            EXPECT_GE(rows, shape.fewest) << name;
            EXPECT_LE(rows, shape.most) << name;
            EXPECT_EQ(rows % shape.multiple, 0) << name;
        }
    }
}

TEST(DataTables, ParsedCellsHoldTheirForm) {
    enum class Form { Int, Float, IntOrX, PairOrX, IntListOrX };
    const std::map<Form, std::regex> patterns = {
        {Form::Int, std::regex(R"(-?\d+)")},
        {Form::Float, std::regex(R"(-?\d+(\.\d+)?)")},
        {Form::IntOrX, std::regex(R"(x|\d+)")},
        {Form::PairOrX, std::regex(R"(x|\d+\|\d+)")},
        {Form::IntListOrX, std::regex(R"(x|\d+(\|\d+)*)")},
    };
    struct Check {
        std::vector<std::string> files;
        int firstColumn, lastColumn;  // lastColumn -1: to the last column
        int row;                      // -1: every row
        Form form;
    };
    const std::vector<std::string> battles = numbered("battle", 12);
    const std::vector<Check> checks = {
        {{"level.csv"}, 1, 6, -1, Form::Int},
        {{"level.csv"}, 7, 7, -1, Form::IntListOrX},
        {{"danyao.csv"}, 1, 5, -1, Form::Int},
        {{"equip.csv"}, 2, 6, -1, Form::Int},
        {{"skill_atk.csv"}, 2, 5, -1, Form::Float},
        {{"skill_base.csv"}, 3, 3, -1, Form::Int},
        {{"skill_base.csv"}, 5, 5, -1, Form::Int},
        {{"gk.csv"}, 1, 4, -1, Form::Int},
        {numbered("enemy", 13), 1, 2, -1, Form::Int},
        {numbered("enemy", 13), 3, 4, -1, Form::Float},
        {battles, 1, -1, 0, Form::PairOrX},
        {battles, 1, -1, 1, Form::Int},
        {battles, 1, -1, 2, Form::Float},
        {battles, 1, -1, 3, Form::Float},
        {battles, 1, -1, 4, Form::PairOrX},
        {battles, 1, -1, 5, Form::PairOrX},
        {battles, 1, -1, 6, Form::IntOrX},
    };
    for (const Check& check : checks) {
        for (const std::string& name : check.files) {
            const Table table = load(name);
            const int last = check.lastColumn < 0 ? table.columns() - 1 : check.lastColumn;
            const int firstRow = check.row < 0 ? 0 : check.row;
            const int lastRow = check.row < 0 ? table.rowCount() - 1 : check.row;
            for (int c = check.firstColumn; c <= last; ++c)
                for (int r = firstRow; r <= lastRow; ++r)
                    EXPECT_TRUE(std::regex_match(table.at(r, c), patterns.at(check.form)))
                        << name << " column " << c << " row " << r << ": \"" << table.at(r, c) << "\"";
        }
    }
}

TEST(DataTables, StageSchedulesMatchTheStageSelect) {
    const Table gk = load("gk.csv");
    for (int t = 0; t < 12; ++t) {
        const std::string name = "battle" + std::to_string(t) + ".csv";
        const Table battle = load(name);
        int enemies = 1;  // the boss
        for (int c = 1; c < battle.columns(); ++c) {
            SCOPED_TRACE(name + " column " + std::to_string(c));
            if (battle.at(0, c) != "x" && battle.at(4, c) != "x") {
                const std::vector<int> counts = pair(battle.at(0, c)), pace = pair(battle.at(4, c));
                const int mixed = counts[0] + counts[1];
                enemies += mixed;
                EXPECT_LE((mixed + pace[1] - 1) / pace[1] * pace[0], kLastSpawnSecond)
                    << "mixed stream too slow";
            }
            const int kind2 = battle.number(1, c);
            if (kind2 > 0 && battle.at(5, c) != "x") {
                const std::vector<int> pace = pair(battle.at(5, c));
                const int bursts = (kind2 + pace[1] - 1) / pace[1];
                enemies += bursts * pace[1];  // the last burst always completes
                EXPECT_LE(bursts * pace[0], kLastSpawnSecond) << "kind-2 stream too slow";
            }
            if (c > 1 && battle.at(6, c) != "x") enemies += battle.number(6, c) / 10 * 10;
        }
        EXPECT_EQ(gk.number(t, 2), battle.columns() - 1) << "minutes shown for " << name;
        EXPECT_EQ(gk.number(t, 3), enemies) << "enemy count shown for " << name;
    }
}

TEST(DataTables, SkillTextsMatchTheirValues) {
    const Table atk = load("skill_atk.csv");
    for (int r = 0; r < atk.rowCount(); ++r) {
        std::vector<double> values;
        for (int c = 2; c <= 5; ++c)
            values.push_back(atk.decimal(r, c));
        for (double quoted : numbersIn(atk.at(r, 1))) {
            bool found = false;
            for (double value : values)
                found = found || std::abs(value - quoted) < 1e-6;
            EXPECT_TRUE(found) << "skill_atk row " << r << " quotes " << quoted << ": " << atk.at(r, 1);
        }
    }
    for (int level = 0; level < 6; ++level) {
        const std::set<double> patterns = {1, 2, 3, 8};  // the fan and ring shapes of the flying swords
        EXPECT_TRUE(patterns.count(atk.decimal(level, 2))) << "skill 0 level " << level;
        EXPECT_LE(atk.decimal(6 + level, 2), 4) << "skill 1 has four directions";
        EXPECT_LE(atk.decimal(18 + level, 2), 2) << "skill 3 has two flames";
    }
    const Table base = load("skill_base.csv");
    for (int r = 0; r < base.rowCount(); ++r) {
        const std::string format = base.at(r, 2);
        const size_t at = format.find("{0}");
        ASSERT_NE(at, std::string::npos) << "skill_base row " << r;
        EXPECT_TRUE(numbersIn(format.substr(0, at) + format.substr(at + 3)).empty())
            << "skill_base row " << r << " writes a number of its own: " << format;
        EXPECT_GT(base.number(r, 3), 0) << "skill_base row " << r;
    }
}

TEST(DataTables, CultivationOpensEveryAwakeningAfterTheStages) {
    const Table level = load("level.csv");
    std::set<int> awakened;
    std::vector<std::string> requirements;
    for (int r = 0; r < level.rowCount(); ++r) {
        const bool last = r + 1 == level.rowCount();  // the top level has no next level
        EXPECT_TRUE(last || level.number(r, 6) > 0) << "experience of level row " << r;
        if (level.at(r, 7) != "x")
            for (const std::string& part : split(level.at(r, 7), "|"))
                awakened.insert(std::stoi(part));
        if (level.at(r, 8) != "x") requirements.push_back(level.at(r, 8));
    }
    EXPECT_EQ(awakened, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(requirements, (std::vector<std::string>{"需通关华山派", "需通关昆仑派", "需通关少林派"}));
}

TEST(DataTables, RewardsNameExistingThings) {
    const int items = load("equip.csv").rowCount() / 4;
    const int elixirs = load("danyao.csv").rowCount();
    const auto validEquip = [&](int index, int stars) {
        return index >= 0 && index < items && stars >= 1 && stars <= 4;
    };

    const Table gk = load("gk.csv");
    std::set<int> skillStages;
    int lastSkillLevel = 0;
    for (int r = 0; r < gk.rowCount(); ++r) {
        if (gk.at(r, 5) == "x") continue;
        const std::vector<std::string> parts = split(gk.at(r, 5), "|");
        ASSERT_EQ(parts.size(), 3u) << "gk row " << r;
        const int index = std::stoi(parts[1]), stars = std::stoi(parts[2]);
        if (parts[0] == "eq") {
            EXPECT_TRUE(validEquip(index, stars)) << "gk row " << r;
            continue;
        }
        ASSERT_EQ(parts[0], "sk") << "gk row " << r;
        EXPECT_EQ(index, 19) << "only the roaming orb is granted";
        EXPECT_TRUE(stars >= 1 && stars <= 6) << "gk row " << r;
        // The reward sets the orb's level: a stage won later must never lower it.
        skillStages.insert(r / 3);
        EXPECT_GT(stars, lastSkillLevel) << "gk row " << r;
        lastSkillLevel = stars;
    }
    EXPECT_LE(skillStages.size(), 1u) << "orb rewards spread over stages that can be won in any order";

    const Table sign = load("sign.csv");
    for (int c = 1; c < sign.columns(); ++c) {
        for (int row : {0, 2}) {
            const std::string& kind = sign.at(row, c);
            const std::string& value = sign.at(row + 1, c);
            SCOPED_TRACE("sign day " + std::to_string(c) + " row " + std::to_string(row));
            if (kind == "money") {
                EXPECT_GT(std::stoi(value), 0);
            } else if (kind == "equip") {
                const std::vector<int> parts = pair(value);
                EXPECT_TRUE(validEquip(parts[0], parts[1]));
            } else {
                ASSERT_EQ(kind, "danyao");
                EXPECT_LT(std::stoi(value), elixirs);
            }
        }
    }

    const Table equip = load("equip.csv");
    for (int r = 0; r < equip.rowCount(); ++r)
        for (int c = 2; c <= 6; ++c) {
            EXPECT_GE(equip.number(r, c), 0) << "equip row " << r << " hides a loss";
            const bool firstStar = r % 4 == 0;
            EXPECT_TRUE(firstStar || equip.number(r, c) >= equip.number(r - 1, c)) << "equip row " << r;
        }
}

}  // namespace

TEST(DataTables, RecommendedLevelIsWhatFreePressesReach) {
    // Presses cost nothing, so a stage's rows are met at the highest level that the stages won allow:
    // its first row with the earlier stages won, the later rows with this stage won too.
    const Table level = load("level.csv");
    const std::vector<std::string> stageNeeds = {"需通关华山派", "需通关昆仑派", "需通关少林派"};
    auto reachable = [&](int stagesWon) {
        for (int r = 0; r + 1 < level.rowCount(); ++r) {
            const auto need = std::find(stageNeeds.begin(), stageNeeds.end(), level.at(r, 8));
            if (need != stageNeeds.end() && need - stageNeeds.begin() >= stagesWon) return r + 1;
        }
        return level.rowCount();
    };
    const Table gk = load("gk.csv");
    for (int r = 0; r < gk.rowCount(); ++r) {
        const int stage = r / 3, row = r % 3;
        EXPECT_EQ(gk.number(r, 1), reachable(stage + (row > 0 ? 1 : 0))) << "gk row " << r;
    }
}

TEST(DataTables, OrdinaryDrawsTopRowsMatchTheRewardsBeforeTheLastStage) {
    // Coins keep a use: the best 3-star row of the draw's items 0-7 is worth at least every item that
    // the stages before the last one reward, weighed as data/tools/play_path.py weighs items.
    const Table equip = load("equip.csv"), gk = load("gk.csv");
    auto worth = [&](int row) {
        return equip.number(row, 4) + equip.number(row, 2) / 8.0 + 3.0 * equip.number(row, 3) +
               equip.number(row, 5) / 2.0 + equip.number(row, 6);
    };
    constexpr int kDrawItems = 8, kThreeStars = 2, kLastStage = 3;
    double best = 0.0;
    for (int item = 0; item < kDrawItems; ++item)
        best = std::max(best, worth(item * 4 + kThreeStars));
    for (int r = 0; r < 3 * kLastStage; ++r) {
        const std::vector<std::string> parts = split(gk.at(r, 5), "|");
        if (parts.at(0) != "eq") continue;
        EXPECT_GE(best, worth(std::stoi(parts[1]) * 4 + std::stoi(parts[2]) - 1)) << "gk row " << r;
    }
}
