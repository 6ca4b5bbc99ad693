// The shipped CSV tables beyond what the load-time check (CsvCheck, run on them in CsvCheckTest)
// demands of any table: the rows the readers index and no more, and the links between tables that a
// tuner can break without noticing (counts shown to the player, rewards that must rise, descriptions
// that quote their values).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/AttackTable.h"
#include "core/BattleTable.h"
#include "core/CsvCheck.h"
#include "core/CsvManager.h"
#include "core/DanyaoTable.h"
#include "core/EnemyTable.h"
#include "core/EquipTable.h"
#include "core/GkTable.h"
#include "core/LevelTable.h"
#include "core/SignTable.h"
#include "core/SkillBaseTable.h"
#include "core/SkillIndex.h"
#include "core/StageTable.h"

namespace {

constexpr int kLastSpawnSecond = 58;  // a burst later than this may fall into the next minute
constexpr int kBigWaveBurst = 10;     // a big wave spawns in tens

// Empty cells are kept and there is at least one part: "a,,b" gives three, "" gives one, and a
// separator at the end adds an empty last part. The separator must not be empty, or the search
// would stay at the same place for ever.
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

// A file that can't be opened reads as an empty string, which FilesKeepTheLineFormat reports by
// name. Binary mode keeps the CR LF pairs as stored, and load splits on them.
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
    // Row 0 is the third line of the file. A bad index throws std::out_of_range, which gtest
    // reports as a failed test.
    const std::string& at(int row, int column) const { return rows.at(row).at(column); }
    // std::stoi throws on "x" but stops quietly at the first character that doesn't fit, so "12a"
    // reads as 12. ParsedCellsHoldTheirForm therefore matches whole cells.
    int number(int row, int column) const { return std::stoi(at(row, column)); }
    double decimal(int row, int column) const { return std::stod(at(row, column)); }
};

// Quotes have no special meaning: each comma starts a new cell. A missing file gives one empty
// header cell and no rows, so a test that only loops over rows would pass on it; RowCounts catches
// that case.
Table load(const std::string& name) {
    const std::vector<std::string> lines = split(readText(name), "\r\n");
    Table table;
    table.header = split(lines.at(0), ",");
    for (size_t i = 2; i < lines.size(); ++i)
        table.rows.push_back(split(lines[i], ","));
    return table;
}

// The tables of a family such as "battle*.csv", as the game names them.
std::vector<std::string> family(std::string_view pattern) {
    std::vector<std::string> names;
    for (const std::string& name : CsvManager::resourceNames())
        if (CsvCheck::names(pattern, name)) names.push_back(name);
    return names;
}

// Turns "3|5" into {3, 5} and ignores further parts. "x" or a cell without the bar throws, so the
// stage test rules out "x" first.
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

// The load keeps the column-name line as a note; the tool writes it with a name for every column.
TEST(DataTables, ColumnNameLinesNameEveryColumn) {
    for (const std::string& name : CsvManager::resourceNames()) {
        const std::vector<std::string> lines = split(readText(name), "\r\n");
        ASSERT_GE(lines.size(), 2u) << name;
        EXPECT_EQ(split(lines[1], ",").size(), split(lines[0], ",").size()) << name;
    }
}

// The load asks for the least rows its readers need; the shipped tables also keep to the rows the
// readers index, so that a row added by mistake is not silently never read.
TEST(DataTables, RowCounts) {
    struct Shape {
        std::vector<std::string> files;
        int fewest, most;
    };
    const std::vector<Shape> shapes = {
        {{std::string(AttackTable::kFile)},
         SkillIndex::kAttackSkills * AttackTable::kRowsPerSkill,
         SkillIndex::kAttackSkills * AttackTable::kRowsPerSkill},
        {{std::string(SkillBaseTable::kFile)}, SkillBaseTable::kRows, SkillBaseTable::kRows},
        {{std::string(LevelTable::kFile)}, LevelTable::kLastLevel + 1, LevelTable::kLastLevel + 1},
        {{std::string(GkTable::kFile)}, StageTable::kTables, StageTable::kTables},
        {family(BattleTable::kFiles), BattleTable::kRows, BattleTable::kRows},
        {family(EnemyTable::kFiles), EnemyTable::kRows, 99},
        {{std::string(SignTable::kFile)}, SignTable::kRows, SignTable::kRows},
        {{std::string(EquipTable::kFile)}, 10 * EquipTable::kStars, 999},  // items 0-9, each shown in the art
        {{std::string(DanyaoTable::kFile)}, 5, 99},                        // a picture for each
    };
    for (const Shape& shape : shapes) {
        ASSERT_FALSE(shape.files.empty());
        for (const std::string& name : shape.files) {
            const int rows = load(name).rowCount();
            EXPECT_GE(rows, shape.fewest) << name;
            EXPECT_LE(rows, shape.most) << name;
        }
    }
}

TEST(DataTables, StageSchedulesMatchTheStageSelect) {
    using Row = BattleTable::Row;
    const Table gk = load(std::string(GkTable::kFile));
    const std::vector<std::string> battles = family(BattleTable::kFiles);
    ASSERT_EQ(static_cast<int>(battles.size()), StageTable::kTables);
    for (int t = 0; t < StageTable::kTables; ++t) {
        const std::string& name = battles[static_cast<size_t>(t)];
        const Table battle = load(name);
        int enemies = 1;  // the boss
        for (int c = BattleTable::kFirstMinuteColumn; c < battle.columns(); ++c) {
            SCOPED_TRACE(name + " column " + std::to_string(c));
            if (battle.at(Row::kAddNum0, c) != "x" && battle.at(Row::kAddTime0, c) != "x") {
                const std::vector<int> counts = pair(battle.at(Row::kAddNum0, c));
                const std::vector<int> pace = pair(battle.at(Row::kAddTime0, c));
                const int mixed = counts[0] + counts[1];
                enemies += mixed;
                EXPECT_LE((mixed + pace[1] - 1) / pace[1] * pace[0], kLastSpawnSecond)
                    << "mixed stream too slow";
            }
            const int kind2 = battle.number(Row::kAddNum1, c);
            if (kind2 > 0 && battle.at(Row::kAddTime1, c) != "x") {
                const std::vector<int> pace = pair(battle.at(Row::kAddTime1, c));
                const int bursts = (kind2 + pace[1] - 1) / pace[1];
                enemies += bursts * pace[1];  // the last burst always completes
                EXPECT_LE(bursts * pace[0], kLastSpawnSecond) << "kind-2 stream too slow";
            }
            const bool firstMinute = c == BattleTable::column(0);
            if (!firstMinute && battle.at(Row::kBigBoNum, c) != "x")
                enemies += battle.number(Row::kBigBoNum, c) / kBigWaveBurst * kBigWaveBurst;
        }
        EXPECT_EQ(gk.number(t, GkTable::kMinutesColumn), BattleTable::minutes(battle.columns()))
            << "minutes shown for " << name;
        EXPECT_EQ(gk.number(t, GkTable::kEnemiesColumn), enemies) << "enemy count shown for " << name;
    }
}

TEST(DataTables, SkillTextsMatchTheirValues) {
    const Table atk = load(std::string(AttackTable::kFile));
    for (int r = 0; r < atk.rowCount(); ++r) {
        std::vector<double> values;
        for (int v = 0; v < AttackTable::kValues; ++v)
            values.push_back(atk.decimal(r, AttackTable::kFirstValueColumn + v));
        for (double quoted : numbersIn(atk.at(r, AttackTable::kInfoColumn))) {
            bool found = false;
            for (double value : values)
                found = found || std::abs(value - quoted) < 1e-6;
            EXPECT_TRUE(found) << "skill_atk row " << r << " quotes " << quoted << ": "
                               << atk.at(r, AttackTable::kInfoColumn);
        }
    }
    constexpr int kCountColumn = AttackTable::kFirstValueColumn;  // the first value: how many
    for (int level = 0; level < AttackTable::kRowsPerSkill; ++level) {
        const std::set<double> patterns = {1, 2, 3, 8};  // the fan and ring shapes of the flying swords
        EXPECT_TRUE(patterns.count(atk.decimal(AttackTable::row(SkillIndex::kSword, level), kCountColumn)))
            << "skill 0 level " << level;
        EXPECT_LE(atk.decimal(AttackTable::row(SkillIndex::kBolts, level), kCountColumn), 4)
            << "skill 1 has four directions";
        EXPECT_LE(atk.decimal(AttackTable::row(SkillIndex::kFlames, level), kCountColumn), 2)
            << "skill 3 has two flames";
    }
    const Table base = load(std::string(SkillBaseTable::kFile));
    const std::string placeholder(SkillBaseTable::kPlaceholder);
    for (int r = 0; r < base.rowCount(); ++r) {
        const std::string format = base.at(r, SkillBaseTable::kInfoColumn);
        const size_t at = format.find(placeholder);
        ASSERT_NE(at, std::string::npos) << "skill_base row " << r;
        EXPECT_TRUE(numbersIn(format.substr(0, at) + format.substr(at + placeholder.size())).empty())
            << "skill_base row " << r << " writes a number of its own: " << format;
        EXPECT_GT(base.number(r, SkillBaseTable::kStepColumn), 0) << "skill_base row " << r;
    }
}

TEST(DataTables, CultivationOpensEveryAwakeningAfterTheStages) {
    const Table level = load(std::string(LevelTable::kFile));
    std::set<int> awakened;
    std::vector<std::string> requirements;
    for (int r = 0; r < level.rowCount(); ++r) {
        if (level.at(r, LevelTable::kJueXingColumn) != "x")
            for (const std::string& part : split(level.at(r, LevelTable::kJueXingColumn), "|"))
                awakened.insert(std::stoi(part));
        if (level.at(r, LevelTable::kNeedColumn) != "x")
            requirements.push_back(level.at(r, LevelTable::kNeedColumn));
    }
    std::set<int> offered;  // every attack skill a level-up offers
    for (int skill = SkillIndex::kSword; skill < SkillIndex::kTouchingOrb; ++skill)
        offered.insert(skill);
    EXPECT_EQ(awakened, offered);
    std::vector<std::string> needs;
    for (const LevelTable::Need& need : LevelTable::kNeeds)
        needs.emplace_back(need.text);
    EXPECT_EQ(requirements, needs);
}

// An orb reward sets the saved level: the stage's rows are won in order, different stages are not.
TEST(DataTables, OrbRewardsRiseOnOneStage) {
    const Table gk = load(std::string(GkTable::kFile));
    std::set<int> skillStages;
    int lastSkillLevel = 0;
    for (int r = 0; r < gk.rowCount(); ++r) {
        const std::vector<std::string> parts = split(gk.at(r, GkTable::kRewardColumn), "|");
        if (parts.front() != GkTable::kSkillReward) continue;
        ASSERT_EQ(static_cast<int>(parts.size()), GkTable::kRewardParts) << "gk row " << r;
        const int level = std::stoi(parts[2]);
        skillStages.insert(r / StageTable::kDifficulties);
        EXPECT_GT(level, lastSkillLevel) << "gk row " << r;
        lastSkillLevel = level;
    }
    EXPECT_LE(skillStages.size(), 1u) << "orb rewards spread over stages that can be won in any order";
}

TEST(DataTables, EquipmentNeverFallsWithAStar) {
    const Table equip = load(std::string(EquipTable::kFile));
    for (int r = 0; r < equip.rowCount(); ++r) {
        if (r % EquipTable::kStars == 0) continue;  // an item's first star
        for (int a = 0; a < EquipTable::kAttributes; ++a) {
            const int c = EquipTable::kFirstAttributeColumn + a;
            EXPECT_GE(equip.number(r, c), equip.number(r - 1, c)) << "equip row " << r << " column " << c;
        }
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
