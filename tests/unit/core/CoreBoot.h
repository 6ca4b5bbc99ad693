#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "core/Logo.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/RecordingHostBridge.h"
#include "scene/DataFiles.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"

// A headless game for the core's tests: the store, clock, host and log outlive any number of boots, so
// a test can launch, look at the store, and launch again. The level, equipment, elixir and stage tables
// are small fixtures below, the others the shipped files; a test changes the ones it reads before boot().
struct CoreBoot {
    engine::Application app;
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock{2024, 5, 20, 12, 0, 0};
    platform::RecordingHostBridge host;
    engine::RecordingAudioBackend audio;
    std::vector<std::string> log;

    std::unique_ptr<engine::Scene> scene;
    App* game = nullptr;
    CsvManager* csv = nullptr;
    std::vector<engine::GameObject*> screens;  // in App's order of fields

    // Level table: rows 0..8 with attributes 10*r + i + 1 (attribute i at level r) and awakenings.
    static std::string levelTable() {
        return "name,hp,def,atk,speed,talent,exp,jue_xing,need\r\nn,n,n,n,n,n,n,n,n\r\n"
               "L0,1,2,3,4,5,100,x,x\r\nL1,11,12,13,14,15,100,3|7,x\r\nL2,21,22,23,24,25,100,x,x\r\n"
               "L3,31,32,33,34,35,100,1,x\r\nL4,41,42,43,44,45,100,x,x\r\nL5,51,52,53,54,55,100,2,x\r\n"
               "L6,61,62,63,64,65,100,x,x\r\nL7,71,72,73,74,75,100,4|4,x\r\nL8,81,82,83,84,85,100,9,x";
    }
    // Two items of four levels each; item k at level l gives 100*k + 10*l + i to attribute i.
    static std::string equipTable() {
        std::string text = "name,x,hp,def,atk,speed,talent\r\nn,n,n,n,n,n,n";
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 4; ++l) {
                text.append("\r\nitem").append(std::to_string(k)).append("_").append(std::to_string(l));
                text.append(",-");
                for (int i = 0; i < 5; ++i)
                    text.append(",").append(std::to_string(100 * k + 10 * l + i));
            }
        return text;
    }
    static std::string danyaoTable() {
        return "name,hp,def,atk,speed,talent\r\nn,n,n,n,n,n\r\n回春丹,10,0,0,0,0\r\n碎骨丹,0,-3,0,0,2";
    }

    // Twelve stage rows without item rewards: the fixture equipment table has only two items.
    static std::string gkTable() {
        std::string text = "name,level,minutes,enemies,money,reward\r\nn,n,n,n,n,n";
        for (int r = 0; r < 12; ++r)
            text.append("\r\nstage").append(std::to_string(r)).append(",1,4,10,100,x");
        return text;
    }

    std::string levelText = levelTable();
    std::string equipText = equipTable();
    std::string danyaoText = danyaoTable();
    std::string gkText = gkTable();

    CoreBoot() {
        app.addLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    engine::Services services() {
        engine::Services s;
        s.app = &app;
        s.prefs = &prefs;
        s.host = &host;
        s.audio = &audio;
        s.clock = &clock;
        return s;
    }

    template <class T>
    engine::Ref<T> screen(const char* name) {
        engine::GameObject* object = scene->createObject(name);
        screens.push_back(object);
        return object->addComponent<T>();
    }

    // Builds the scene and runs the first frame, in which the whole start-up happens.
    void boot() {
        scene.reset();
        screens.clear();
        scene = std::make_unique<engine::Scene>(services());
        game = scene->createObject("App")->addComponent<App>();
        csv = scene->createObject("CsvManager")->addComponent<CsvManager>();
        scene::DataFiles::fill(*csv, shippedTables());
        csv->level_csv = levelText;
        csv->equip_csv = equipText;
        csv->danyao_csv = danyaoText;
        csv->gk_csv = gkText;
        game->as_main = scene->createObject("as_main")->addComponent<engine::AudioSource>();
        game->ui_main = screen<UI_Main>("ui_main");
        game->ui_cover = screen<UI_Cover>("ui_cover");
        game->ui_cover->btn_set_on = scene->createObject("on");
        game->ui_cover->btn_set_off = scene->createObject("off");
        game->ui_game = screen<UI_Game>("ui_game");
        game->ui_change = screen<UI_Change>("ui_change");
        game->ui_end = screen<UI_End>("ui_end");
        game->ui_relive = screen<UI_Relive>("ui_relive");
        game->ui_ts = screen<UI_TS>("ui_ts");
        game->ui_pause = screen<UI_Pause>("ui_pause");
        game->ui_teach = screen<UI_Teach>("ui_teach");
        game->ui_equip = screen<UI_Equip>("ui_equip");
        game->ui_video = screen<UI_Video>("ui_video");
        game->ui_get = screen<UI_Get>("ui_get");
        game->ui_logo = screen<Logo>("ui_logo");
        scene->frame(0.02f);
    }

    static const scene::DataFiles::Texts& shippedTables() {
        static const scene::DataFiles::Texts texts = [] {
            scene::DataFiles::Texts read;
            scene::DataFiles::read(WUXIA_DATA_DIR, {}, read);
            return read;
        }();
        return texts;
    }

    std::vector<std::string> openScreens() const {
        std::vector<std::string> names;
        for (const engine::GameObject* s : screens)
            if (s->activeSelf()) names.push_back(s->name());
        return names;
    }

    std::string stored(const char* key) const { return prefs.getString(key, "<none>"); }
};
