#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace scene {

// Lines up the skill bar's entries left to right and downwards: while few enough fit one row with
// their names, in wide cells with the names shown; beyond that in narrow cells, names hidden, so that
// every skill a battle can hold fits two rows of the same width. Its object's origin is the bar's left
// edge at the height of the first row's entries.
class SkillBarGrid final : public engine::BehaviourOf<SkillBarGrid> {
public:
    engine::Vec2 namedCell{144.0f, 120.0f};  // local units from one entry's origin to the next
    engine::Vec2 compactCell{72.0f, 92.0f};
    int namedMost = 5;  // entries shown with names, in one row
    int compactColumns = 10;

    void update() override;
    // The entries that count, in order: active ones not on their way out.
    int entryCount() const;
    bool showsNames() const { return entryCount() <= namedMost; }
};

}  // namespace scene
