#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

// The message box: one text, rich text allowed, until the player closes it; a second show replaces
// the text.
class UI_TS final : public engine::BehaviourOf<UI_TS> {
public:
    engine::Ref<engine::Text> txt_ts;

    void show(std::string t_str);
    void btnClose();
};
