/*
 * Owns the object tree and drives its behaviours through each frame. beginFrame() delivers events
 * and messages, runs the physics steps, then UI, starts, updates, tweens and timed sequences;
 * endFrame() resumes the end-of-frame sequences and carries out the queued destruction. Behaviours
 * are owned by their objects, while stepping_, updating_ and pendingStart_ hold raw pointers to
 * them. A behaviour must therefore be retired and dropped from those lists before it is freed.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/CloneContext.h"
#include "engine/HostMessageQueue.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// Counts every active match instead of stopping at the first, so that find() can tell a unique
// name from an ambiguous one. An inactive object hides its whole subtree.
GameObject* findActiveNamed(GameObject& at, std::string_view name, GameObject*& hit, int& hits) {
    if (!at.activeInHierarchy()) return hit;
    if (at.name() == name) {
        hit = &at;
        ++hits;
    }
    for (GameObject* c : at.children())
        findActiveNamed(*c, name, hit, hits);
    return hit;
}

void collectActive(GameObject& at, std::vector<Behaviour*>& out) {
    if (!at.activeInHierarchy()) return;
    for (size_t i = 0; i < at.behaviourCount(); ++i)
        if (at.behaviour(i)->isActiveAndEnabled()) out.push_back(at.behaviour(i));
    for (GameObject* c : at.children())
        collectActive(*c, out);
}

}  // namespace

Scene::Scene(Services services)
    : services_(services),
      physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>()),
      ui_(std::make_unique<UiEventSystem>()),
      hostMessages_(std::make_unique<HostMessageQueue>()),
      root_(std::make_unique<GameObject>("")),
      templates_(std::make_unique<GameObject>("")) {
    // Only root_ is tied to the scene and switched on; templates_ gets neither.
    root_->scene_ = this;
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    sequences_.clear();
    // Runs the closing hooks while the whole tree still exists. The raw pointer lists are emptied
    // next, and the objects are freed after that.
    tearDown(root_.get());
    stepping_.clear();
    updating_.clear();
    pendingStart_.clear();
    tweens_.reset();
    root_.reset();
    templates_.reset();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    GameObject* p = parent ? parent : root_.get();
    GameObject* child = p->addChild(std::move(name));
    child->updateActiveInHierarchy(p->activeInHierarchy_);
    return child;
}

GameObject* Scene::createTemplate(std::string name) {
    return templates_->addChild(std::move(name));
}

std::unique_ptr<GameObject> Scene::cloneTree(const GameObject& original, CloneContext& ctx) {
    auto copy = std::make_unique<GameObject>(original.name());
    // Records which copy stands for which original, for the remapping in place() once the tree is
    // complete.
    ctx.map(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    for (const auto& b : original.behaviours_) {
        std::unique_ptr<Behaviour> c = b->clone();
        ctx.map(b.get(), c.get());
        copy->attachBehaviour(std::move(c));  // not in a scene yet: nothing wakes
    }
    for (const auto& child : original.children_) {
        copy->children_.push_back(cloneTree(*child, ctx));
        copy->children_.back()->parent_ = copy.get();
    }
    return copy;
}

GameObject* Scene::place(const GameObject& original, GameObject* parent, const Vec3* worldPosition,
                         float worldRotation) {
    GameObject* p = parent ? parent : root_.get();
    std::unique_ptr<GameObject> copy;
    {
        CloneContext ctx;
        copy = cloneTree(original, ctx);
        // Has to wait for the full copy, since a reference may point to any object or behaviour in
        // the tree.
        ctx.remapAll();
    }
    GameObject* raw = copy.get();
    raw->parent_ = p;
    raw->touchTransform();
    p->children_.push_back(std::move(copy));
    p->touchChildren();
    // Set after the parent link, which a world position depends on, and before activation, so that
    // awake hooks already see the final place.
    if (worldPosition) {
        raw->setPosition(*worldPosition);
        raw->setRotation(worldRotation);
    }
    raw->setSceneRecursive(p->scene_);
    raw->updateActiveInHierarchy(p->activeInHierarchy_);
    if (raw->activeInHierarchy_) activateTree(raw);
    return raw;
}

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
    return place(original, parent, nullptr, 0.0f);
}

GameObject* Scene::instantiate(const GameObject& original, GameObject* parent, Vec3 worldPosition,
                               float worldRotation) {
    return place(original, parent, &worldPosition, worldRotation);
}

GameObject* Scene::find(std::string_view path) const {
    if (path.find('/') != std::string_view::npos) return root_->find(path);
    GameObject* hit = nullptr;
    int hits = 0;
    findActiveNamed(*root_, path, hit, hits);
    // A bare name must be unique among active objects: with two called "Coin" the result is null.
    return hits == 1 ? hit : nullptr;
}

void Scene::load() {
    if (loaded_) return;
    // Set before activating, because activateTree() and activate() do nothing while it is false.
    // It also stops a hook from loading again.
    loaded_ = true;
    activateTree(root_.get());
}

// Wakes a behaviour once in its life, then calls onEnable() each time it becomes active.
// enabledNotified_ pairs every onEnable() with one onDisable().
void Scene::activate(Behaviour* b) {
    if (!loaded_ || b->destroyRequested_ || b->destroyed_) return;
    if (!b->awake_) {
        b->awake_ = true;
        ++liveCount_;
        uint8_t hooks = b->hooks();
        b->awakeHooks_ = hooks;
        if (hooks & Behaviour::kPhysicsStepHook) {
            b->stepSlot_ = static_cast<uint32_t>(stepping_.size());
            stepping_.push_back(b);
        }
        if (hooks & Behaviour::kUpdateHook) {
            b->updateSlot_ = static_cast<uint32_t>(updating_.size());
            updating_.push_back(b);
        }
        // Queued before awake() runs, so behaviours woken from inside that hook start after this
        // one.
        pendingStart_.push_back(b);
        b->awake();
    }
    // Tested after awake(), which may itself have disabled the behaviour or switched its object
    // off.
    if (b->enabled_ && !b->enabledNotified_ && b->gameObject().activeInHierarchy()) {
        b->enabledNotified_ = true;
        b->onEnable();
    }
}

void Scene::deactivate(Behaviour* b) {
    if (b->enabledNotified_) {
        // Cleared before the hook, so a nested deactivation does not call onDisable() twice.
        b->enabledNotified_ = false;
        b->onDisable();
    }
    sequences_.stopOwnedBy(b);
}

void Scene::activateTree(GameObject* object) {
    if (!loaded_) return;
    // Index loops: a hook may add behaviours or children, or switch this object off again.
    for (size_t i = 0; i < object->behaviours_.size() && object->activeInHierarchy_; ++i)
        activate(object->behaviours_[i].get());
    for (size_t i = 0; i < object->children_.size() && object->activeInHierarchy_; ++i) {
        GameObject* c = object->children_[i].get();
        if (c->activeInHierarchy_) activateTree(c);
    }
}

void Scene::deactivateTree(GameObject* object) {
    for (size_t i = 0; i < object->behaviours_.size(); ++i)
        deactivate(object->behaviours_[i].get());
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* c = object->children_[i].get();
        if (c->activeSelf_) deactivateTree(c);  // children already off stay untouched
    }
}

// Only queues the object; it stays valid until destroyPending() runs at the end of the frame.
void Scene::requestDestroy(GameObject* object) {
    destroyObjects_.emplace_back(object);
}

void Scene::requestDestroy(Behaviour* behaviour) {
    destroyBehaviours_.emplace_back(behaviour);
}

void Scene::beginFrame(float realSeconds) {
    if (!loaded_) load();
    int steps = time_.beginFrame(realSeconds);
    deliverLifeEvents();
    hostMessages_->deliver(*this);
    for (int i = 0; i < steps; ++i) {
        // A screen that stops time during a step (a level-up, a pause) stops the rest of the frame's.
        if (time_.timeScale() == 0.0f) {
            // Hands back the steps not run: if the first of 3 stops time, i is 1 here and 2 are
            // returned.
            time_.returnSteps(steps - i);
            break;
        }
        physicsStep();
    }
    ui_->process(*this);
    // Runs after the UI and before the updates, so a behaviour woken by a click starts and gets
    // its first update in this same frame.
    runStarts();
    runUpdates();
    tweens_->update(time_.deltaTime(), time_.unscaledDeltaTime());
    sequences_.resumeTimed(time_.frameCount(), time_.time());
}

void Scene::deliverLifeEvents() {
    if (!services_.app) return;
    for (Application::LifeEvent event : services_.app->takeLifeEvents()) {
        if (event == Application::LifeEvent::LowMemory) ui_->textCache().releaseUnheld();
        // Gathered first: a hook may open or close screens, which changes the tree under the walk.
        std::vector<Behaviour*> hearers;
        collectActive(*root_, hearers);
        for (Behaviour* b : hearers) {
            // An earlier hearer may have switched this one off. The pointer itself is still good,
            // because destruction waits for endFrame().
            if (!b->isActiveAndEnabled()) continue;
            if (event == Application::LifeEvent::LowMemory)
                b->onLowMemory();
            else
                b->onApplicationPause(event == Application::LifeEvent::EnteredBackground);
        }
    }
}

void Scene::endFrame() {
    // Comes before the destruction, so whatever these sequences ask to destroy still goes this
    // frame.
    sequences_.resumeEndOfFrame(time_.frameCount(), time_.time());
    destroyPending();
}

void Scene::runStarts() {
    if (pendingStart_.empty()) return;
    // A start hook may wake further behaviours; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        // A behaviour that is switched off stays in the queue and starts once it is active again.
        if (b->started_ || b->destroyed_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->start();
    }
    std::erase_if(pendingStart_, [](const Behaviour* b) { return b->started_ || b->destroyed_; });
}

void Scene::physicsStep() {
    time_.inPhysicsStep_ = true;
    // Lets behaviours woken since the last step start before their first physicsStep().
    runStarts();
    size_t n = stepping_.size();  // behaviours woken during the step get their first step next time
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = stepping_[i];
        if (b && b->started_ && !b->destroyed_ && b->isActiveAndEnabled()) b->physicsStep();
    }
    // The world moves after the hooks, so it works with what they set in this step.
    physics_->step(*this, Time::kFixedDeltaTime);
    ++time_.stepCount_;
    time_.inPhysicsStep_ = false;
}

void Scene::runUpdates() {
    // Fixed before the loop: an update may wake behaviours and grow the list, and those wait for
    // the next frame. Reading by index stays valid when the vector reallocates.
    size_t n = updating_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = updating_[i];
        if (b && b->started_ && !b->destroyed_ && b->isActiveAndEnabled()) b->update();
    }
}

void Scene::tearDown(GameObject* object) {
    for (size_t i = 0; i < object->behaviours_.size(); ++i) {
        Behaviour* b = object->behaviours_[i].get();
        // Skips what is already retired, as when an object and its child are both in one batch.
        if (!b->destroyed_) retire(b);
    }
    for (size_t i = 0; i < object->children_.size(); ++i)
        tearDown(object->children_[i].get());
}

// Ends a behaviour's life without freeing it: onDisable() if it was enabled, then onDestroy(),
// which one that never woke does not get.
void Scene::retire(Behaviour* b) {
    deactivate(b);
    b->destroyed_ = true;
    if (!b->awake_) return;
    --liveCount_;
    if (b->stepSlot_ != Behaviour::kNoSlot) {
        // Nulled, not erased, so the slots of the other behaviours stay right and a loop running
        // over the list is not shifted.
        stepping_[b->stepSlot_] = nullptr;
        ++steppingHoles_;
    }
    if (b->updateSlot_ != Behaviour::kNoSlot) {
        updating_[b->updateSlot_] = nullptr;
        ++updatingHoles_;
    }
    // One that never started may still wait in pendingStart_; this tells dropRetired() to sweep
    // that list before the memory goes.
    retiredUnstarted_ |= !b->started_;
    b->onDestroy();
}

// Holes left by destroyed behaviours cost a null test in the loops; squeezing them out moves every
// entry, so it waits until they are an eighth of the list.
void Scene::dropRetired() {
    compact(stepping_, steppingHoles_, &Behaviour::stepSlot_);
    compact(updating_, updatingHoles_, &Behaviour::updateSlot_);
    if (!retiredUnstarted_) return;
    std::erase_if(pendingStart_, [](const Behaviour* b) { return b->destroyed_; });
    retiredUnstarted_ = false;
}

void Scene::compact(std::vector<Behaviour*>& list, size_t& holes, uint32_t Behaviour::*slot) {
    // With 100 entries, 12 holes (96 < 100) are left alone and 13 (104) trigger the squeeze.
    if (holes * 8 < list.size()) return;
    size_t kept = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        // The slot must follow the entry, or retire() would later null another behaviour's place.
        // Writing in place works because kept never overtakes the read position.
        b->*slot = static_cast<uint32_t>(kept);
        list[kept++] = b;
    }
    list.resize(kept);
    holes = 0;
}

void Scene::destroyPending() {
    // Closing hooks may request more destruction. Swapping the lists out sends such requests into
    // a fresh batch, which the next round handles.
    while (!destroyObjects_.empty() || !destroyBehaviours_.empty()) {
        std::vector<Ref<GameObject>> objects;
        std::vector<Ref<Behaviour>> behaviours;
        objects.swap(destroyObjects_);
        behaviours.swap(destroyBehaviours_);
        // Hooks first, for everything in the batch, while all of it still exists.
        for (auto& o : objects)
            if (o) tearDown(o.get());
        for (auto& ref : behaviours) {
            Behaviour* b = ref.get();
            if (b && !b->destroyed_) retire(b);
        }
        // Has to come before the erasing below, which frees the behaviours these lists point to.
        dropRetired();
        for (auto& b : behaviours) {
            if (!b) continue;
            auto& list = b->owner_->behaviours_;
            Behaviour* raw = b.get();
            // Frees the behaviour, so a second request for it in the same batch finds its Ref
            // empty and is skipped.
            std::erase_if(list, [raw](const auto& p) { return p.get() == raw; });
        }
        for (auto& o : objects) {
            if (!o) continue;  // went with an ancestor of this batch
            GameObject* raw = o.get();
            // Detaching hands over ownership, and the reset frees the object with its subtree.
            if (raw->parent_) raw->parent_->detachChild(raw).reset();
        }
    }
}

}  // namespace engine
