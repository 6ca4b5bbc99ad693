/*
 * Places the skill bar's entries anew on every update, so that added, hidden or removed entries
 * need no call to close the gaps. Each pass first counts the entries to choose between wide cells
 * with names and narrow cells without, then walks the children in tree order.
 */
#include "scene/battle/SkillBarGrid.h"

#include <algorithm>

#include "engine/GameObject.h"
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

void SkillBarGrid::update() {
    const bool named = showsNames();
    const engine::Vec2 cell = named ? namedCell : compactCell;
    // At least 1, because the column and row below divide by it.
    const int perRow = std::max(named ? namedMost : compactColumns, 1);
    int index = 0;
    for (engine::GameObject* child : gameObject().children()) {
        if (!counts(*child)) continue;
        // In narrow cells entry 12 gets column 2 and row 1, so x = 2.5 * 72 = 180 and y = -92. The
        // half cell centres an entry in its column. Five wide cells and ten narrow ones both span
        // 720.
        const float column = static_cast<float>(index % perRow);
        const float row = static_cast<float>(index / perRow);
        child->setLocalPosition(engine::Vec3{(column + 0.5f) * cell.x, -row * cell.y, 0.0f});
        // Only the label is switched, not the entry itself, so the count stays the same on the
        // next pass.
        if (const ImgGameSkill* entry = child->getComponent<ImgGameSkill>())
            if (engine::Text* name = entry->txt_name.get()) name->gameObject().setActive(named);
        ++index;
    }
}

}  // namespace scene
