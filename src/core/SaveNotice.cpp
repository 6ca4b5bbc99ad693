/*
 * Builds the player's messages about the save file: a fixed text for a failed save, and one chosen
 * by the state in which the store was opened.
 */
#include "core/SaveNotice.h"

#include <filesystem>

std::string SaveNotice::saveFailed() {
    return "存档失败：进度暂时无法写入存档文件。\n游戏照常进行，稍后会自动重试。";
}

std::string SaveNotice::opened(engine::PreferenceStore::State state, const std::string& keptAside) {
    using State = engine::PreferenceStore::State;
    switch (state) {
        case State::Writable:
            return {};
        case State::ReadOnly:
            return "存档文件只能读取，无法写入。\n已有进度照常显示，新的进度将不会保存。";
        case State::Replaced: {
            // Only the last path component is shown: a/b.bak reads as b.bak, inside the color tag.
            const std::string name = std::filesystem::path(keptAside).filename().string();
            return "存档文件已损坏，无法读取。\n原文件已另存为 <color=#FFFF00>" + name +
                   "</color>，\n并已新建存档。";
        }
        case State::LogKeptAside: {
            const std::string name = std::filesystem::path(keptAside).filename().string();
            return "存档旁的记录文件不属于这份存档。\n它已连同存档的副本另存为 <color=#FFFF00>" + name +
                   "</color>，\n存档中的进度已保留。";
        }
        case State::Unavailable:
            return "无法打开存档文件。\n本次进度只在游戏运行时有效，不会保存。";
    }
    // A state outside the cases above reads like Writable: no message.
    return {};
}
