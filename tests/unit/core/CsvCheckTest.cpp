// The load-time check: small tables that fit their readers, then one broken table at a time, each
// expected to stop the load with the file, line and column at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AttackTable.h"
#include "core/CsvCheck.h"
#include "core/CsvManager.h"
#include "core/CsvSchema.h"
#include "core/CsvTable.h"
#include "core/SkillIndex.h"
#include "platform/SdlFileSource.h"
#include "scene/DataFiles.h"

namespace {

// A block of levels for every attack skill.
constexpr int kAttackRows = SkillIndex::kAttackSkills * AttackTable::kRowsPerSkill;

using Texts = std::map<std::string, std::string>;

std::string table(const std::string& header, const std::vector<std::string>& rows) {
    std::string text = header + "\r\n" + header;
    for (const std::string& row : rows)
        text += "\r\n" + row;
    return text;
}

// The count must not be negative, since the cast to size_t would turn -1 into a huge size.
std::vector<std::string> repeated(int count, const std::string& row) {
    return std::vector<std::string>(static_cast<size_t>(count), row);
}

// The least the readers accept: one item, two levels (the last one rises no further), one elixir,
// one-minute battles.
Texts smallTables() {
    // Twelve rows, three for each of the four stages. Each gives one minute in its third cell,
    // which fits the single minute column of the battle tables below.
    std::vector<std::string> gk = repeated(12, "s,1,1,3,100,x");
    // The first two rewards sit at the upper end of what the other small tables can back: item 0
    // with 4 stars, then attack skill 9 at level 6. A change to equip.csv or skill_atk.csv here
    // has to keep these references valid.
    gk[0] = "s,1,1,3,100,eq|0|4";
    gk[1] = "s,1,1,3,100,sk|19|6";
    // The tables depend on each other. Four equip rows make the one item that gk.csv and sign.csv
    // name, and the single elixir row is the "0" in sign.csv. In level.csv only the last row may
    // have 0 exp, as every earlier one needs at least 1 to reach the next level.
    Texts texts = {
        {"gk.csv", table("name,level,minutes,enemies,money,reward", gk)},
        {"danyao.csv", table("name,hp,def,atk,speed,talent", {"丹,1,0,0,-1,0"})},
        {"level.csv", table("name,hp,def,atk,speed,talent,exp,jue_xing,need",
                            {"L0,200,5,20,30,5,100,0|9,x", "L1,240,7,26,32,6,0,x,需通关华山派"})},
        {"skill_atk.csv", table("name,info,v0,v1,v2,v3", repeated(kAttackRows, "剑,每1秒,1,0,1,0.5"))},
        {"skill_base.csv", table("name,type,info,step,factor,ad", repeated(10, "诀,t,提升{0}%,10,f,0"))},
        {"equip.csv", table("name,info,hp,def,atk,speed,talent", repeated(4, "剑,-,0,0,8,2,0"))},
        {"sign.csv", table("field,day1,day2,day3,day4,day5",
                           {"normal_type,money,equip,danyao,money,money", "normal_value,200,0|4,0,100,100",
                            "video_type,money,money,money,money,money", "video_value,300,300,300,300,300"})},
    };
    const std::string battle = table("field,m1", {"add_num0,5|1", "add_num1,2", "hp_bs,1", "atk_bs,1.5",
                                                  "add_time0,3|2", "add_time1,15|1", "big_bo_num,x"});
    const std::string enemy = table("name,hp,atk,speed_min,speed_max", repeated(4, "e,20,5,1,1.4"));
    for (int i = 0; i < 12; ++i)
        texts["battle" + std::to_string(i) + ".csv"] = battle;
    // Between them the map's keys have to cover every name in CsvManager::resourceNames(), because
    // load() fetches each text with at(), which throws on a missing key.
    for (int i = 0; i < 13; ++i)
        texts["enemy" + std::to_string(i) + ".csv"] = enemy;
    return texts;
}

// What start-up does with the texts: each read in load order, then the check; the first error.
std::optional<std::string> load(const Texts& texts) {
    // The set keeps pointers to these columns. A std::map leaves its elements in place when more
    // are inserted, so the pointers taken early in the loop still hold when the check runs.
    std::map<std::string, CsvTable::Columns> tables;
    CsvTable::Set set;
    for (const std::string& name : CsvManager::resourceNames()) {
        // A text that can't be read ends the load here, so the check only ever sees a set in which
        // every table was read. With faults in two texts, the one earlier in load order is
        // reported.
        if (auto error = CsvTable::read(texts.at(name), name, tables[name])) return error;
        set.push_back({name, &tables[name]});
    }
    return CsvCheck::check(set);
}

// `text` with the cell at `line` (from 1) and `column` (from 0) replaced.
std::string withCell(const std::string& text, int line, int column, const std::string& value) {
    size_t begin = 0;
    for (int l = 1; l < line; ++l)
        begin = text.find("\r\n", begin) + 2;
    for (int c = 0; c < column; ++c)
        begin = text.find(',', begin) + 1;
    // The cell ends at whichever comes first, comma or line break: for the last cell of a row the
    // next comma already belongs to the following row. In the very last cell of the text both
    // searches give npos, which is cut to the text's size below because substr throws on a start
    // past the end.
    const size_t end = std::min(text.find(',', begin), text.find("\r\n", begin));
    return text.substr(0, begin) + value + text.substr(std::min(end, text.size()));
}

// The other tests rest on this one: a case with one broken cell proves something only if the
// tables around it load without an error.
TEST(CsvCheck, SmallAndShippedTablesPass) {
    EXPECT_EQ(load(smallTables()), std::nullopt);
    scene::DataFiles::Texts shipped;
    platform::SdlFileSource files;  // as the game reads them
    // An ASSERT, so that a failed read ends the test here and isn't followed by a second failure
    // from an incomplete set of texts.
    ASSERT_EQ(scene::DataFiles::read(files, WUXIA_DATA_DIR, {}, shipped), std::nullopt);
    EXPECT_EQ(load(Texts(shipped.begin(), shipped.end())), std::nullopt);
}

TEST(CsvCheck, BadCellNamesFileLineAndColumn) {
    // Attack skills are numbered from 0, so their count is the first number that is too large.
    // Taking it from the constant keeps the case at the edge when skills are added.
    const std::string kPastAttacks = std::to_string(SkillIndex::kAttackSkills);
    // Begins with the quote that closes the faulty cell, since the cases put it straight after the
    // cell's value.
    const std::string kAttacksAre = "\" is not \"x\" or integers from 0 to " +
                                    std::to_string(SkillIndex::kAttackSkills - 1) + " joined by \"|\"";
    const struct {
        const char* file;
        int line, column;
        std::string value;
        std::string error;  // the message after "data error: <file> line <line> column <column> "
    } cases[] = {
        {"battle3.csv", 3, 1, "24|x",
         R"((add_num0, kind 0|kind 1): "24|x" is not "x" or 2 integers from 0 )"
         R"(to 100000 joined by "|")"},
        {"battle3.csv", 3, 1, "-5|-5", R"((add_num0, kind 0|kind 1): "-5|-5" is not "x" or 2 integers)"},
        {"battle3.csv", 3, 1, "24", R"((add_num0, kind 0|kind 1): "24" is not "x" or 2 integers)"},
        {"battle3.csv", 3, 1, "1|2|3", R"((add_num0, kind 0|kind 1): "1|2|3" is not "x" or 2 integers)"},
        {"battle0.csv", 4, 1, "-1", R"((add_num1): "-1" is not an integer from 0 to 100000)"},
        {"battle0.csv", 5, 1, "0", R"((hp_bs): "0" is not a number above 0 up to 1000)"},
        {"battle0.csv", 6, 1, "nan", R"((atk_bs): "nan" is not a number above 0 up to 1000)"},
        {"battle0.csv", 6, 1, "inf", R"((atk_bs): "inf" is not a number above 0 up to 1000)"},
        {"battle0.csv", 5, 1, "1e-50",
         R"((hp_bs): "1e-50" is a number too close to 0 to be kept (it would read as 0); wants a number above 0 )"},
        {"enemy0.csv", 4, 3, "-1e-50", R"((speed_min): "-1e-50" is a number too close to 0 to be kept)"},
        {"skill_atk.csv", 3, 2, "1e40",
         R"((values): "1e40" is a number too large to be kept (the largest is 3.4e+38); wants a number from 0 to 10000)"},
        {"battle11.csv", 7, 1, "0|3", R"((add_time0, seconds|burst): "0|3" is not "x" or 2 integers from 1)"},
        {"battle11.csv", 8, 1, "15|", R"((add_time1, seconds|burst): "15|" is not "x" or 2 integers from 1)"},
        {"battle0.csv", 9, 1, "3e1", R"((big_bo_num): "3e1" is not "x" or an integer from 0 to 100000)"},
        {"enemy12.csv", 6, 1, "0", R"((en_hp): "0" is not an integer from 1 to 1000000)"},
        {"enemy0.csv", 3, 2, "2147483648", R"((en_atk): "2147483648" is not an integer from 0 to 1000000)"},
        {"enemy0.csv", 4, 3, "-1", R"((speed_min): "-1" is not a number from 0 to 100)"},
        {"enemy0.csv", 4, 4, "", R"((speed_max): "" is not a number from 0 to 100)"},
        {"gk.csv", 5, 5, "eq|999|2",
         R"((reward): "eq|999|2": item 999 is not in equip.csv, which has items 0 to 0)"},
        {"gk.csv", 5, 5, "eq|0|5", R"((reward): "eq|0|5": 5 stars, an item has 1 to 4)"},
        {"gk.csv", 5, 5, "eq|0|0", R"((reward): "eq|0|0": 0 stars, an item has 1 to 4)"},
        {"gk.csv", 5, 5, "sk|19|7",
         R"((reward): "sk|19|7": level 7 of attack skill 9 is not in skill_atk.csv, )"
         R"(which has levels 1 to 6)"},
        {"gk.csv", 5, 5, "sk|15|1",
         R"((reward): "sk|15|1": only sk|19 (attack skill 9) is granted, sk|15 )"
         R"(would give nothing)"},
        {"gk.csv", 5, 5, "gold|1|1",
         R"((reward): "gold|1|1": unknown reward kind "gold", the kinds are "eq" )"
         R"(and "sk")"},
        {"gk.csv", 5, 5, "eq|1", R"((reward): "eq|1" is not "x", "eq|item|stars" or "sk|19|level")"},
        {"gk.csv", 14, 4, "-1", R"((money): "-1" is not an integer from 0 to 1000000)"},
        {"gk.csv", 3, 1, "0", R"((level): "0" is not an integer from 1 to 1000000)"},
        {"gk.csv", 7, 3, "many", R"((minutes, enemies): "many" is not an integer from 0 to 1000000)"},
        {"danyao.csv", 3, 1, "1.5", R"((attributes): "1.5" is not an integer from -1000000 to 1000000)"},
        {"level.csv", 3, 7, kPastAttacks, "(jue_xing): \"" + kPastAttacks + kAttacksAre},
        {"level.csv", 3, 7, "3|x", "(jue_xing): \"3|x" + kAttacksAre},
        {"level.csv", 3, 5, "abc", R"((attributes): "abc" is not an integer from 0 to 1000000)"},
        {"level.csv", 3, 6, "0", R"((exp, to the next level): "0" is not an integer from 1 to 1000000)"},
        {"level.csv", 4, 6, "-1", R"((exp): "-1" is not an integer from 0 to 1000000)"},
        {"level.csv", 4, 8, "需通关武当派",
         R"((need): "需通关武当派" is not "x" or one of "需通关华山派", "需通关昆仑派", "需通关少林派")"},
        {"level.csv", 3, 8, "", R"((need): "" is not "x" or one of)"},
        {"equip.csv", 6, 6, "-1", R"((attributes): "-1" is not an integer from 0 to 1000000)"},
        {"skill_atk.csv", kAttackRows + 2, 4, "-0.5", R"((values): "-0.5" is not a number from 0 to 10000)"},
        {"skill_atk.csv", 3, 2, "1e9", R"((values): "1e9" is not a number from 0 to 10000)"},
        {"skill_base.csv", 12, 2, "提升%", R"((info): "提升%" is not a text holding "{0}")"},
        {"skill_base.csv", 3, 3, "1.5", R"((step): "1.5" is not an integer from 0 to 1000000)"},
        {"sign.csv", 3, 1, "gold",
         R"((normal_type): "gold" is not a reward kind, the kinds are "money", "equip" and "danyao")"},
        {"sign.csv", 5, 5, "", R"((video_type): "" is not a reward kind)"},
        {"sign.csv", 4, 2, "0|5", R"((normal_value): "0|5": 5 stars, an item has 1 to 4)"},
        {"sign.csv", 4, 2, "1|2",
         R"((normal_value): "1|2": item 1 is not in equip.csv, which has items 0 to 0)"},
        {"sign.csv", 4, 2, "0", R"((normal_value): "0" is not "item|stars" of equip.csv)"},
        {"sign.csv", 4, 3, "1",
         R"((normal_value): "1": elixir 1 is not in danyao.csv, which has elixirs 0 to 0)"},
        {"sign.csv", 4, 3, "0|4", R"((normal_value): "0|4" is not an elixir of danyao.csv)"},
        {"sign.csv", 6, 4, "0", R"((video_value): "0" is not an integer from 1 to 1000000)"},
        {"sign.csv", 6, 4, "1|2", R"((video_value): "1|2" is not an integer from 1 to 1000000)"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that the cell broken by the case before can't be the first
        // error found.
        Texts texts = smallTables();
        texts[c.file] = withCell(texts[c.file], c.line, c.column, c.value);
        // The space at the end matters: without it "column 1" would also accept a message about
        // column 10.
        const std::string where = "data error: " + std::string(c.file) + " line " + std::to_string(c.line) +
                                  " column " + std::to_string(c.column) + " ";
        const std::optional<std::string> error = load(texts);
        // An ASSERT, because the lines below read through the optional, which must not be empty.
        // The first case that loads without an error therefore ends the whole test.
        ASSERT_TRUE(error) << c.file << " " << c.value;
        EXPECT_EQ(error->substr(0, where.size()), where) << *error;
        // Searched for as a part of the message, so a case may stop before the end of a long one,
        // as "-5|-5" does by leaving out the range.
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
    }
}

// A sign-in value is read by the kind above it: the same cell is right under one kind, wrong under another.
TEST(CsvCheck, ASignInValueIsCheckedAgainstTheKindAboveIt) {
    Texts texts = smallTables();
    texts["sign.csv"] = withCell(texts["sign.csv"], 5, 1, "equip");
    EXPECT_EQ(load(texts),
              R"(data error: sign.csv line 6 column 1 (video_value): "300" is not "item|stars" of )"
              R"(equip.csv)");
    // Edits the text that already has the new kind, so both changes hold together: item 0 with 1
    // star is a valid equip reward.
    texts["sign.csv"] = withCell(texts["sign.csv"], 6, 1, "0|1");
    EXPECT_EQ(load(texts), std::nullopt);
}

TEST(CsvCheck, TableTooSmallForItsReadersNamesTheMissingLine) {
    const Texts small = smallTables();
    // Cuts at the last "\r\n" once for each row. Taking 4 rows from an enemy table leaves just its
    // two header lines.
    const auto withoutRows = [](const std::string& text, int rows) {
        std::string cut = text;
        for (int i = 0; i < rows; ++i)
            cut.erase(cut.rfind("\r\n"));
        return cut;
    };
    const struct {
        const char* file;
        std::string text;
        std::string error;
    } cases[] = {
        {"enemy5.csv", withoutRows(small.at("enemy5.csv"), 4),
         "data error: enemy5.csv line 3: missing: 0 data rows, the table needs at least 4 (rows 0 to 2 the "
         "stage's enemy kinds, row 3 its boss)"},
        {"enemy0.csv", withoutRows(small.at("enemy0.csv"), 1),
         "data error: enemy0.csv line 6: missing: 3 data rows, the table needs at least 4 (rows 0 to 2 the "
         "stage's enemy kinds, row 3 its boss)"},
        {"battle2.csv", withoutRows(small.at("battle2.csv"), 1),
         "data error: battle2.csv line 9: missing: 6 data rows, the table needs at least 7 (rows add_num0 to "
         "big_bo_num, a column for each minute after the labels)"},
        {"battle2.csv", table("field", {"a", "b", "c", "d", "e", "f", "g"}),
         "data error: battle2.csv line 1: 1 columns, the table needs at least 2 (rows add_num0 to "
         "big_bo_num, "
         "a column for each minute after the labels)"},
        {"equip.csv", small.at("equip.csv") + "\r\n剑,-,0,0,9,2,0",
         "data error: equip.csv line 8: missing: 5 data rows, the table needs a multiple of 4 (4 rows for "
         "each item, one for each star)"},
        {"skill_atk.csv", withoutRows(small.at("skill_atk.csv"), 1),
         "data error: skill_atk.csv line " + std::to_string(kAttackRows + 2) +
             ": missing: " + std::to_string(kAttackRows - 1) + " data rows, the table needs at least " +
             std::to_string(kAttackRows) + " (6 rows (levels 0 to 5) for each attack skill)"},
        {"gk.csv", withoutRows(small.at("gk.csv"), 1),
         "data error: gk.csv line 14: missing: 11 data rows, the table needs at least 12 (3 rows for each of "
         "the 4 stages)"},
        {"level.csv", table("name,hp,def,atk,speed,talent,exp", {"L0,1,1,1,1,1,1"}),
         "data error: level.csv line 1: 7 columns, the table needs at least 9 (one row per cultivation "
         "level)"},
        {"danyao.csv", table("name,hp,def,atk,speed,talent", {}),
         "data error: danyao.csv line 3: missing: 0 data rows, the table needs at least 1 (one row per "
         "elixir, its name and 5 attributes)"},
        {"sign.csv",
         table("field,day1", {"normal_type,money", "normal_value,1", "video_type,money", "video_value,1"}),
         "data error: sign.csv line 1: 2 columns, the table needs at least 6 (rows free kind, free value, "
         "video "
         "kind, video value; after the labels a column for each day)"},
        {"sign.csv", withoutRows(small.at("sign.csv"), 1),
         "data error: sign.csv line 6: missing: 3 data rows, the table needs at least 4 (rows free kind, "
         "free "
         "value, video kind, video value; after the labels a column for each day)"},
        {"enemy7.csv", "name,hp\nh\ne,1\ne,1\ne,1\ne,1",
         "data error: enemy7.csv line 1 cell 1: a line break other than CR LF"},
        {"skill_base.csv", small.at("skill_base.csv") + ",",
         "data error: skill_base.csv line 12: 7 cells, the "
         "header has 6"},
    };
    for (const auto& c : cases) {
        Texts texts = small;
        texts[c.file] = c.text;
        // Compares the whole message, unlike the cell cases above, so any change to a shape's
        // description has to be repeated here.
        EXPECT_EQ(load(texts), c.error);
    }
}

TEST(CsvCheck, ReferenceIntoATableNotGivenIsAFaultAndRulesOfAbsentTablesAreSkipped) {
    CsvTable::Columns gk;
    ASSERT_EQ(CsvTable::read(smallTables().at("gk.csv"), "gk.csv", gk), std::nullopt);
    // The reward in row 0 needs equip.csv to be checked at all, so its absence is reported at the
    // cell that refers to it. Row 1 refers to skill_atk.csv, also absent, but the first fault is
    // the one returned.
    EXPECT_EQ(CsvCheck::check({{"gk.csv", &gk}}),
              R"(data error: gk.csv line 3 column 5 (reward): "eq|0|4": equip.csv is not loaded)");
    CsvTable::Columns enemy;
    ASSERT_EQ(CsvTable::read(smallTables().at("enemy3.csv"), "enemy3.csv", enemy), std::nullopt);
    // The enemy table passes on its own, without complaint about the tables left out. The second
    // entry holds the same columns that failed above: rules are chosen by the table's name, and
    // none applies to "other.csv".
    EXPECT_EQ(CsvCheck::check({{"enemy3.csv", &enemy}, {"other.csv", &gk}}), std::nullopt);
}

// A rule that reads past its table's least shape would blame a cell that is missing instead of the
// table that is too small, and a table without a shape would be read unchecked.
TEST(CsvSchema, EveryTableHasOneShapeAndItsRulesReadWithinIt) {
    const std::span<const CsvShape> shapes = CsvSchema::shapes();
    for (const std::string& name : CsvManager::resourceNames()) {
        // Counts through names() because a shape may stand for a family, such as "battle*.csv" for
        // all the battle tables. Zero would mean a table that no shape covers, two that it is
        // unclear which one holds.
        const auto matching = std::count_if(
            shapes.begin(), shapes.end(), [&](const CsvShape& s) { return CsvCheck::names(s.table, name); });
        EXPECT_EQ(matching, 1) << name;
    }
    for (const CsvRule& rule : CsvSchema::rules()) {
        // Adds the rule's table and field to any failure in this round of the loop, as the numbers
        // compared below don't tell which rule they belong to.
        SCOPED_TRACE(std::string(rule.table) + " (" + std::string(rule.field) + ")");
        // Compares the names as written, not through names(): a rule for a family carries the same
        // pattern as its shape.
        const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                        [&](const CsvShape& s) { return s.table == rule.table; });
        // Has to stop the test, since the lines below would otherwise read through the end
        // iterator.
        ASSERT_NE(shape, shapes.end());
        // Columns and rows count from 0, so the highest one a rule touches must be below the least
        // count. A battle table needs at least 2 columns and 7 rows, so its rules may name column
        // 1 and row 6 at most.
        EXPECT_LT(std::max(rule.columns.first, rule.columns.last), shape->minColumns);
        EXPECT_LT(std::max(rule.rows.first, rule.rows.last), shape->minRows);
    }
}

// The star stands for one or more digits and nothing else, so neither an empty place nor a letter
// matches. A name without a star must match in full: "gk.csv2" only begins like "gk.csv" and is
// refused.
TEST(CsvCheck, FamilyPatternsNameOnlyTheirNumberedTables) {
    EXPECT_TRUE(CsvCheck::names("battle*.csv", "battle0.csv"));
    EXPECT_TRUE(CsvCheck::names("battle*.csv", "battle11.csv"));
    EXPECT_FALSE(CsvCheck::names("battle*.csv", "battle.csv"));
    EXPECT_FALSE(CsvCheck::names("battle*.csv", "battlex.csv"));
    EXPECT_FALSE(CsvCheck::names("battle*.csv", "enemy1.csv"));
    EXPECT_TRUE(CsvCheck::names("gk.csv", "gk.csv"));
    EXPECT_FALSE(CsvCheck::names("gk.csv", "gk.csv2"));
}

}  // namespace
