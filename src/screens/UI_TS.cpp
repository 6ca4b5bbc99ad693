/*
 * Showing activates the box and replaces its text; closing only deactivates it, so the old text
 * stays until the next show.
 */
#include "screens/UI_TS.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UI_TS::show(std::string t_str) {
    gameObject().setActive(true);
    txt_ts->text = std::move(t_str);
}

void UI_TS::btnClose() {
    gameObject().setActive(false);
}
