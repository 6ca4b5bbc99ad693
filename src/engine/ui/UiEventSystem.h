#pragma once

#include "engine/Math.h"
#include "engine/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextCache.h"

namespace engine {

class BackAction;
class GameObject;
class Scene;

// Routes the pointer to the UI of a scene: a press goes to the top-most raycast target under it on the
// active screen canvases, a release on the same button clicks it, a drag that starts on a scroll list
// scrolls it, the wheel scrolls the list under the pointer, a Back press goes to the top-most back action
// (BackAction). Also holds the scene's text textures.
class UiEventSystem {
public:
    // Canvas units a held pointer moves before a press on a scroll list becomes a drag.
    static constexpr float kDragThreshold = 12.0f;

    // Once a frame, after the physics steps and before the frame updates.
    void process(Scene& scene);

    // The object of the top-most raycast target at `canvasPos`: screen canvases by sorting order, later
    // in tree order on top, and inside a canvas later in tree order on top. Targets under a canvas group
    // that blocks no raycasts or has faded to 0, and outside an enclosing scroll viewport, are passed by.
    static GameObject* hitTest(Scene& scene, Vec2 canvasPos);
    // The last active and enabled back action in drawing order, on the same canvases as hitTest; none
    // when no open thing declares one.
    static BackAction* backTarget(Scene& scene);
    // The centre of the object's hit area (or its position) on the canvas: where a click on it lands.
    static Vec2 canvasCenterOf(const GameObject& object);

    // What the last press landed on; none when it hit nothing or the object has gone.
    GameObject* pressTarget() const { return pressTarget_.get(); }
    bool isDragging() const { return dragging_; }
    TextCache& textCache() { return textCache_; }

private:
    void press(Scene& scene, Vec2 at);
    void move(Vec2 to);
    void release(Scene& scene, Vec2 at);
    void cancelButtonPress();

    Ref<GameObject> pressTarget_;
    Ref<Button> pressedButton_;
    Ref<ScrollList> scroll_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragging_ = false;
    TextCache textCache_;
};

}  // namespace engine
