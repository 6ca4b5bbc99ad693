#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {

class Button;

// What a Back press (Input::wasBackPressed) does while its object is the top-most open thing: the event
// system gives the press to the last active and enabled BackAction in drawing order, the order in which
// the pointer would find them. It clicks `button` as the pointer would, so the button's own handler
// keeps saves and state right; while the button is hidden or not interactable, or without one, the
// press ends here and changes nothing, so what lies under it is left alone. Without a button, `action`
// runs instead when set: for a screen whose back opens something no button on it opens.
class BackAction final : public BehaviourOf<BackAction> {
public:
    Ref<Button> button;
    std::function<void()> action;

    void goBack();
};

}  // namespace engine
