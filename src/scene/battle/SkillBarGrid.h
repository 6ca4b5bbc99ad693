#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace scene {

// Lines up the skill bar's entries left to right and downwards: while few enough fit one row with
// their names, in wide cells with the names shown; beyond that in narrow cells, names hidden, so that
// every skill a battle can hold fits two rows of the same width, or three on a canvas too narrow for
// ten narrow cells beside the rest of the display. Its object's origin is the bar's left edge at the
// height of the first row's entries.
class SkillBarGrid final : public engine::BehaviourOf<SkillBarGrid> {
public:
    engine::Vec2 namedCell{144.0f, 120.0f};  // local units from one entry's origin to the next
    engine::Vec2 compactCell{72.0f, 92.0f};
    int namedMost = 5;        // entries shown with names, in one row
    int compactColumns = 10;  // at most
    // Canvas units of the canvas's width that the rest of the display beside the bar needs.
    float reservedWidth = 0.0f;
    // Each entry's level (ImgGameSkill::level): at levelY in a narrow cell, at namedLevelY and
    // namedLevelScale times as large in a wide one.
    float levelY = 0.0f;
    float namedLevelY = 0.0f;
    float namedLevelScale = 1.0f;

    void update() override;
    // The entries that count, in order: active ones not on their way out.
    int entryCount() const;
    bool showsNames() const;
    // Wide and narrow cells in one row on a canvas `canvasWidth` units wide.
    int namedMostOn(float canvasWidth) const;
    int compactColumnsOn(float canvasWidth) const;
};

}  // namespace scene
