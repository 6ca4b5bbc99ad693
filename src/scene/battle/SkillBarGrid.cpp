/*
 * Places the bar's entries anew on each update, so entries may come and go without telling the
 * grid. One decision, names or no names, sets the cell size, the entries per row and the look of
 * each level mark. Entries that do not count are skipped without using up a cell.
 */
#include "scene/battle/SkillBarGrid.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "skills/ImgGameSkill.h"

namespace scene {

namespace {

bool counts(const engine::GameObject& child) {
    // One on its way out leaves its place to the next this very frame.
    return child.activeSelf() && !child.isDestroyRequested();
}

}  // namespace

int SkillBarGrid::entryCount() const {
    int count = 0;
    for (const engine::GameObject* child : gameObject().children())
        if (counts(*child)) ++count;
    return count;
}

namespace {

// Whole cells that fit into `room`, between 1 and `most`, so update() can divide by the result.
int cellsIn(float room, float cell, int most) {
    if (cell <= 0.0f) return std::max(most, 1);
    // With 900 units reserved on a canvas 1440 wide, 540 remain: 3 wide cells of 144, or 7 narrow
    // ones of 72.
    return std::clamp(static_cast<int>(room / cell), 1, std::max(most, 1));
}

}  // namespace

int SkillBarGrid::namedMostOn(float canvasWidth) const {
    return cellsIn(canvasWidth - reservedWidth, namedCell.x, namedMost);
}

int SkillBarGrid::compactColumnsOn(float canvasWidth) const {
    return cellsIn(canvasWidth - reservedWidth, compactCell.x, compactColumns);
}

bool SkillBarGrid::showsNames() const {
    return entryCount() <= namedMostOn(scene().canvas().width);
}

void SkillBarGrid::update() {
    const bool named = showsNames();
    const engine::Vec2 cell = named ? namedCell : compactCell;
    const float width = scene().canvas().width;
    const int perRow = named ? namedMostOn(width) : compactColumnsOn(width);
    int index = 0;
    for (engine::GameObject* child : gameObject().children()) {
        if (!counts(*child)) continue;
        const float column = static_cast<float>(index % perRow);
        const float row = static_cast<float>(index / perRow);
        // Half a cell more centres an entry in its column. In narrow cells, ten to a row, index 12
        // is column 2 of row 1: x 180, y -92.
        child->setLocalPosition(engine::Vec3{(column + 0.5f) * cell.x, -row * cell.y, 0.0f});
        if (const ImgGameSkill* entry = child->getComponent<ImgGameSkill>()) {
            if (engine::Text* name = entry->txt_name.get()) name->gameObject().setActive(named);
            if (engine::GameObject* level = entry->level.get()) {
                // Both cases are written out, since an entry may change between wide and narrow
                // cells at any update.
                const float scale = named ? namedLevelScale : 1.0f;
                level->setLocalPosition(engine::Vec3{0.0f, named ? namedLevelY : levelY, 0.0f});
                level->setLocalScale(engine::Vec3{scale, scale, 1.0f});
            }
        }
        ++index;
    }
}

}  // namespace scene
