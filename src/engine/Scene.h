#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SequenceRunner.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "engine/render/CanvasShape.h"

namespace engine {

class Behaviour;
class CloneContext;
class HostMessageQueue;
class PhysicsWorld;
class TweenManager;
class UiEventSystem;

// The live scene tree and its frame. One frame, in order:
//   the app's life events, host messages and UI input; then each physics step due (pending start hooks,
//   physicsStep() of every behaviour, the physics world, the contact callbacks); pending start hooks;
//   update() of every behaviour; tweens; timed sequences; [rendering, by the caller]; end-of-frame sequences;
//   destruction of everything asked to go during the frame.
class Scene {
public:
    explicit Scene(Services services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& root() { return *root_; }
    // A new object at the end of `parent`'s children (the root when none).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // A stored object outside the live tree: never awake, never stepped or drawn; copy it with
    // instantiate().
    GameObject* createTemplate(std::string name);
    // Copies `original` with all its behaviours and children under `parent` (the root when none) at a
    // world position and rotation. References inside the copy that point into `original` are remapped
    // to the copy's parts. The copy's behaviours wake once the whole copy is in place.
    GameObject* instantiate(const GameObject& original, GameObject* parent, Vec3 worldPosition,
                            float worldRotation = 0.0f);
    // As above, keeping the original's local transform.
    GameObject* instantiate(const GameObject& original, GameObject* parent);
    // Names from the root joined by "/", or a bare name that matches exactly one active object.
    GameObject* find(std::string_view path) const;

    // Wakes every behaviour of the built tree; the first frame does it when nobody did.
    void load();
    bool isLoaded() const { return loaded_; }

    // A whole frame of `realSeconds`; `render` runs between the sequences and the end of the frame.
    template <class RenderFn>
    void frame(float realSeconds, RenderFn&& render) {
        beginFrame(realSeconds);
        render();
        endFrame();
    }
    void frame(float realSeconds) {
        beginFrame(realSeconds);
        endFrame();
    }
    // Everything before rendering.
    void beginFrame(float realSeconds);
    // End-of-frame sequences, then destruction.
    void endFrame();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    UiEventSystem& ui() { return *ui_; }
    SequenceRunner& sequences() { return sequences_; }
    HostMessageQueue& hostMessages() { return *hostMessages_; }
    // The screen canvas's shape this frame, set by the platform's frame loop before the frame; the
    // 16:9 reference canvas until then.
    const CanvasShape& canvas() const { return canvas_; }
    void setCanvas(const CanvasShape& canvas) { canvas_ = canvas; }
    const Services& services() const { return services_; }
    Services& services() { return services_; }

    size_t liveBehaviourCount() const { return liveCount_; }

private:
    friend class GameObject;
    friend class Behaviour;

    static std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneContext& ctx);
    GameObject* place(const GameObject& original, GameObject* parent, const Vec3* worldPosition,
                      float worldRotation);
    void physicsStep();
    // The app's life events since the last frame (Application::post), to every active behaviour.
    void deliverLifeEvents();
    void runStarts();
    void runUpdates();
    void destroyPending();
    void destroyNow(GameObject* object);
    void tearDown(GameObject* object);
    void retire(Behaviour* b);
    void dropRetired();
    static void compact(std::vector<Behaviour*>& list, size_t& holes, uint32_t Behaviour::*slot);

    // Lifecycle transitions of one behaviour, called by GameObject and Behaviour.
    void activate(Behaviour* b);
    void deactivate(Behaviour* b);
    void activateTree(GameObject* object);
    void deactivateTree(GameObject* object);
    void requestDestroy(GameObject* object);
    void requestDestroy(Behaviour* behaviour);

    Services services_;
    Time time_;
    Input input_;
    CanvasShape canvas_;
    SequenceRunner sequences_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiEventSystem> ui_;
    std::unique_ptr<HostMessageQueue> hostMessages_;
    std::unique_ptr<GameObject> root_;
    std::unique_ptr<GameObject> templates_;
    size_t liveCount_ = 0;  // awake and not destroyed
    // The live ones with a physicsStep() / an update(), in waking order; a destroyed one leaves a null
    // hole, and the holes are squeezed out once they are many.
    std::vector<Behaviour*> stepping_;
    std::vector<Behaviour*> updating_;
    size_t steppingHoles_ = 0;
    size_t updatingHoles_ = 0;
    std::vector<Behaviour*> pendingStart_;  // awake, start not yet run
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    bool retiredUnstarted_ = false;  // the batch being destroyed holds some not yet started
    bool loaded_ = false;
    bool liveDirty_ = false;
};

}  // namespace engine
