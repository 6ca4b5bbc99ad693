#pragma once

#include "core/StageTable.h"
#include "scene/art/FigureLook.h"

namespace scene {

// The looks of the battle's foes, three kinds for each of the four stages and one boss per stage:
// mountain bandits in earth and rust, the snow sect in white and ice, temple monks in saffron and
// crimson, the poison cult in violet and green.
class EnemyLooks {
public:
    static constexpr int kStages = StageTable::kStages;
    static constexpr int kKindsPerStage = StageTable::kKindsPerStage;

    // `index` = kind + 3 x stage, as the battle's enemy templates are numbered.
    static FigureLook enemy(int index);
    static FigureLook boss(int stage);
};

}  // namespace scene
