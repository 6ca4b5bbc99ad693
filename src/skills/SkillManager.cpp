/*
 * Builds skill records from the two data tables, keeps the owned ones in game_skill_list and runs
 * their catalogue hooks for the hero. A level-up reads that list in makeSkill to fill
 * lvup_skill_list; a record then given to addGameSkillList is found by index at the next set-up or
 * step. Levels count from 0: 0 to 3 are ordinary and 4 is the awakened one.
 */
#include "skills/SkillManager.h"

#include <cassert>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "combat/BattleState.h"
#include "combat/SkillSpawner.h"
#include "core/App.h"
#include "core/AttackTable.h"
#include "core/CsvManager.h"
#include "core/SkillBaseTable.h"
#include "core/SkillIndex.h"
#include "skills/HeroParts.h"
#include "skills/SkillCatalogue.h"

namespace {

// getSkillAtkData reads one table column for each slot of skill_value, so a longer array would
// read past the row's values and a shorter one would drop some.
static_assert(std::tuple_size_v<decltype(SkillAll::skill_value)> == AttackTable::kValues,
              "a skill holds every value its row gives");

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty, or the loop would never end.
std::string replaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void SkillManager::initGame() {
    game_skill_list.clear();
    game_skill_list.push_back(getSkillAtkData(SkillIndex::kSword, 0));
    // The unlocked level counts from 1, with 0 for locked, while records count from 0: an orb
    // level of 1 gives the record of level 0.
    const int orbLevel = App::skill_atk9_level();
    if (orbLevel > 0) game_skill_list.push_back(getSkillAtkData(SkillIndex::kTouchingOrb, orbLevel - 1));
}

void SkillManager::makeSkill() {
    lvup_skill_list.clear();
    for (const SkillCatalogue::Attack& row : SkillCatalogue::attacks()) {
        if (!row.offered) continue;
        const int i = row.index;
        const SkillAll* owned = getGameSkillByIndex(i);
        // A skill owned at level 1 is offered at 2. At 3 it is offered at 4 only if isCanAdvance
        // agrees, and at 4 no branch matches, so it drops out of the choice.
        if (!owned) {
            lvup_skill_list.push_back({0, i});
        } else if (owned->sk_level < kLastOrdinaryLevel) {
            lvup_skill_list.push_back({owned->sk_level + 1, i});
        } else if (owned->sk_level == kLastOrdinaryLevel && isCanAdvance(i)) {
            lvup_skill_list.push_back({kAwakenedLevel, i});
        }
    }
    for (int i = SkillIndex::kFirstBase; i <= SkillIndex::kLastBase; ++i) {
        const SkillAll* owned = getGameSkillByIndex(i);
        if (!owned) {
            lvup_skill_list.push_back({0, i});
        } else if (owned->sk_level < kLastOrdinaryLevel) {
            lvup_skill_list.push_back({owned->sk_level + 1, i});
        }
    }
    // The level-up window takes its buttons from the front of this list, so the shuffle decides
    // which candidates the player sees.
    lvup_skill_list = App::RandomSortList(lvup_skill_list);
    if (lvup_skill_list.empty()) lvup_skill_list.push_back({0, SkillIndex::kHealChoice});
}

bool SkillManager::isCanAdvance(int t_index) const {
    const std::vector<int> awakened = App::getJueXingList();
    return std::find(awakened.begin(), awakened.end(), t_index) != awakened.end();
}

std::shared_ptr<SkillAll> SkillManager::getSkillAtkData(int t_index, int t_level) const {
    assert(CsvManager::Instance() && "the skills read the session's tables");
    CsvManager& csv = *CsvManager::Instance();
    const auto& table = csv.skill_atk_data;
    const int row = AttackTable::row(t_index, t_level);
    auto skill = std::make_shared<SkillAll>();
    skill->sk_index = t_index;
    skill->sk_level = t_level;
    skill->skill_name = csv.cell(table, AttackTable::kNameColumn, row);
    skill->skill_info = csv.cell(table, AttackTable::kInfoColumn, row);
    for (int k = 0; k < static_cast<int>(skill->skill_value.size()); ++k)
        skill->skill_value[k] = csv.cellFloat(table, AttackTable::kFirstValueColumn + k, row);
    return skill;
}

std::shared_ptr<SkillAll> SkillManager::getSkillBaseData(int t_index, int t_level) const {
    assert(CsvManager::Instance() && "the skills read the session's tables");
    CsvManager& csv = *CsvManager::Instance();
    const auto& table = csv.skill_base_data;
    const int row = SkillBaseTable::row(t_index);
    // The table holds the gain of one level: a step of 5 at level 2 gives 5 * 3 = 15. The same
    // number goes into slot 0 and into the text, so the two agree.
    const int value = csv.cellInt(table, SkillBaseTable::kStepColumn, row) * (t_level + 1);
    auto skill = std::make_shared<SkillAll>();
    skill->sk_index = t_index;
    skill->sk_level = t_level;
    skill->skill_name = csv.cell(table, SkillBaseTable::kNameColumn, row);
    skill->skill_value[0] = static_cast<float>(value);
    skill->skill_ad_index = csv.cellInt(table, SkillBaseTable::kAdColumn, row);
    skill->skill_info = replaceAll(csv.cell(table, SkillBaseTable::kInfoColumn, row),
                                   SkillBaseTable::kPlaceholder, std::to_string(value));
    return skill;
}

void SkillManager::addGameSkillList(std::shared_ptr<SkillAll> t_data) {
    bool replaced = false;
    for (auto& owned : game_skill_list) {
        if (owned->sk_index != t_data->sk_index) continue;
        // Assigning the pointer releases only the list's share of the old record; a raw pointer
        // from getGameSkillByIndex may dangle afterwards unless something else holds that record.
        owned = t_data;
        replaced = true;
    }
    if (!replaced) game_skill_list.push_back(std::move(t_data));
}

SkillAll* SkillManager::getGameSkillByIndex(int t_index) const {
    for (const auto& owned : game_skill_list)
        if (owned->sk_index == t_index) return owned.get();
    return nullptr;
}

void SkillManager::awake() {
    SingletonBehaviour<SkillManager>::awake();
    if (Instance() != this) return;  // a duplicate, on its way out
    HubFace<HeroSkills>::bindInstance(*this, *this);
}

void SkillManager::setUpSkills(SpRole& hero) {
    SkillSpawner* game = SkillSpawner::Instance();
    // Base skills go first, ahead of the attack rows. This runs again after each level-up, so a
    // set-up hook must bear repeating, as the orbs' do with their init flags.
    HeroParts::applyBaseSkills(BattleState::Instance());
    for (const SkillCatalogue::Attack* row : SkillCatalogue::byTurn())
        if (SkillAll* skill = getGameSkillByIndex(row->index); skill && row->setUp)
            row->setUp({hero, game, *skill});
}

void SkillManager::stepSkills(SpRole& hero) {
    SkillSpawner* game = SkillSpawner::Instance();
    // Each row looks its record up afresh, so a replaced skill steps with its new values; skills
    // not owned are passed over.
    for (const SkillCatalogue::Attack* row : SkillCatalogue::byTurn())
        if (SkillAll* skill = getGameSkillByIndex(row->index); skill && row->step)
            row->step({hero, game, *skill});
}
