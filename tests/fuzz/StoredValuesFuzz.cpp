// Whatever a save holds under the game's keys (any int, any text, under scalar and indexed keys), every
// accessor of App reads a value in its range, and coins paid or spent never leave 0..INT_MAX.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/Scene.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "platform/RecordingHostBridge.h"
#include "scene/GameScene.h"

namespace {

constexpr std::array<const char*, 18> kScalarKeys = {
    "has_agree",       "total_money",     "is_sound",          "first_game",       "day_time",
    "has_sign_normal", "has_sign_video",  "sign_normal_count", "sign_video_count", "role_level",
    "role_exp",        "equip_chou_num0", "equip_chou_num1",   "skill_atk9_level", "time_bi_guan_up",
    "DanyaoManager",   "EquipManager",    "WuXueManager"};
constexpr std::array<const char*, 5> kIndexedKeys = {"value_game", "big_gk_open", "small_gk_open",
                                                     "small_gk_star", "getVideoCount"};
constexpr int kIndices = 6;  // indexed keys 0..5: every stage, big stage, attribute and offer 4
constexpr int kStages = 4;
constexpr int kBigStages = 3;

// The real game, booted once on a store of its own, so that the tables are loaded and every singleton
// is registered; each input then binds App's accessors to a store of its own.
struct Game {
    engine::Application application;
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock{2024, 5, 20, 12, 0, 0};
    platform::RecordingHostBridge host;
    engine::RecordingAudioBackend audio;
    std::unique_ptr<engine::Scene> scene;

    engine::Services services(engine::PreferenceStore* store) {
        engine::Services s;
        s.app = &application;
        s.prefs = store;
        s.host = &host;
        s.audio = &audio;
        s.clock = &clock;
        return s;
    }

    Game() {
        scene = std::make_unique<engine::Scene>(services(&prefs));
        scene::GameScene::build(*scene);
        scene->frame(engine::Time::kFixedDeltaTime);
        fuzzCheck(App::Instance() && CsvManager::Instance(), "the game boots");
    }
};

std::string keyOf(FuzzInput& in) {
    const size_t pick = in.byte() % (kScalarKeys.size() + kIndexedKeys.size());
    if (pick < kScalarKeys.size()) return kScalarKeys[pick];
    return kIndexedKeys[pick - kScalarKeys.size()] + std::to_string(in.byte() % kIndices);
}

void fill(engine::MemoryPreferenceStore& store, FuzzInput& in) {
    while (!in.empty()) {
        const std::string key = keyOf(in);
        if (in.byte() & 1)
            store.setString(key, in.string());
        else
            store.setInt(key, in.int32());
    }
}

void inRange(int value, int low, int high, const std::string& what) {
    fuzzCheck(value >= low && value <= high, what + " reads " + std::to_string(value) + ", outside " +
                                                 std::to_string(low) + ".." + std::to_string(high));
}

void checkReads(int levelRows) {
    inRange(App::has_agree(), 0, 1, "has_agree");
    inRange(App::is_sound(), 0, 1, "is_sound");
    inRange(App::first_game(), 0, 1, "first_game");
    inRange(App::has_sign_normal(), 0, 1, "has_sign_normal");
    inRange(App::has_sign_video(), 0, 1, "has_sign_video");
    inRange(App::total_money(), 0, INT_MAX, "total_money");
    inRange(App::sign_normal_count(), 0, App::SIGN_MAX, "sign_normal_count");
    inRange(App::sign_video_count(), 0, App::SIGN_MAX, "sign_video_count");
    inRange(App::role_level(), 0, levelRows - 1, "role_level");
    inRange(App::role_exp(), 0, INT_MAX, "role_exp");
    inRange(App::equip_chou_num0(), 0, 10, "equip_chou_num0");
    inRange(App::equip_chou_num1(), 0, 10, "equip_chou_num1");
    // Read for the sanitizers; their ranges are the tables' and the clock's.
    (void)App::day_time();
    (void)App::skill_atk9_level();
    (void)App::time_bi_guan_up();
    for (int i = 0; i < kIndices; ++i) {
        (void)App::getBaseRoleValue(i);
        inRange(App::getVideoCount(i), 0, INT_MAX, "getVideoCount" + std::to_string(i));
    }
    for (int i = 0; i < kStages; ++i) {
        inRange(App::getSmallGkStar(i), 0, 3, "small_gk_star" + std::to_string(i));
        inRange(App::getSmallGkOpen(i), 0, 2, "small_gk_open" + std::to_string(i));
    }
    for (int i = 0; i < kBigStages; ++i)
        inRange(App::getBigGkOpen(i), 0, 1, "big_gk_open" + std::to_string(i));
}

// Coins paid saturate at INT_MAX; a price is taken only when the balance covers it.
void checkMoney(FuzzInput& in) {
    const int64_t before = App::total_money();
    const int pay = std::max(0, in.int32());
    App::AddMoney(pay);
    const int64_t paid = App::total_money();
    fuzzCheck(paid == std::min<int64_t>(before + pay, INT_MAX), "AddMoney saturates");
    const int price = std::max(0, in.int32());
    const bool covered = App::checkMoney(price);
    fuzzCheck(covered == (paid >= price), "checkMoney takes a price only when covered");
    fuzzCheck(App::total_money() == (covered ? paid - price : paid), "checkMoney takes the price");
    inRange(App::total_money(), 0, INT_MAX, "total_money after paying");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game game;
    const size_t moneyBytes = std::min<size_t>(size, 8);  // the first two ints: a payment and a price
    FuzzInput money(data, moneyBytes);
    FuzzInput values(data + moneyBytes, size - moneyBytes);
    engine::MemoryPreferenceStore store;
    fill(store, values);
    const engine::Services services = game.services(&store);
    App::bindServices(services);
    checkReads(static_cast<int>(CsvManager::Instance()->level_data.front().size()));
    checkMoney(money);
    App::bindServices(game.scene->services());
    return 0;
}
