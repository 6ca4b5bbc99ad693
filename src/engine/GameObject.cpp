/*
 * Keeps the scene tree: who owns whom, which objects are active, and how local transforms combine
 * into world ones. A switch or a move first updates links and flags and only then runs the scene's
 * hooks, so these meet a finished tree. World poses are not stored but worked out through the
 * parent chain at each call. Transform and layer changes also go through notePhysicsChange(),
 * which tells the physics world.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // noteChange() gave the physics world a reference to this object, which it has to drop before
    // the memory goes.
    if (physicsChangeNoted_ && scene_) scene_->physics().forgetChange(*this);
    // Children first, so a behaviour never outlives the objects above it.
    children_.clear();
    behaviours_.clear();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_) parent_->touchChildren();
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr);
    bool was = activeInHierarchy_;
    updateActiveInHierarchy(parentActive);
    announceActiveChange(was);
}

// Compares with the value read before the update, so switching on an object under an inactive
// parent runs no hooks.
void GameObject::announceActiveChange(bool wasActive) {
    if (!scene_ || wasActive == activeInHierarchy_) return;
    if (activeInHierarchy_)
        scene_->activateTree(this);
    else
        scene_->deactivateTree(this);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_ && scene_ != nullptr;
    for (auto& c : children_)
        c->updateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::touchTransform() {
    static uint64_t last = 0;  // stamps only; objects live on the main thread
    transformStamp_ = ++last;
    notePhysicsChange();
}

void GameObject::setLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    notePhysicsChange();
}

// Each ancestor carries the count too, so notePhysicsChange() needs no search below an object; a
// call on a grandchild of the root changes three counts.
void GameObject::watchPhysics(int delta) {
    for (GameObject* o = this; o; o = o->parent_)
        o->physicsWatchers_ += delta;
}

void GameObject::notePhysicsChange() {
    if (physicsWatchers_ <= 0 || physicsChangeNoted_ || !scene_) return;
    physicsChangeNoted_ = true;
    scene_->physics().noteChange(*this);
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->setSceneRecursive(scene);
}

// Leaves the scene pointer and active flags as they were; setParent() sets them once the new
// parent is linked.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    assert(it != children_.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    touchChildren();
    owned->parent_ = nullptr;
    owned->touchTransform();
    return owned;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    assert(parent && parent != this && !isAncestorOf(parent));
    if (parent == parent_) return;
    // Read before detaching, since both walk the old parent chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    bool was = activeInHierarchy_;
    std::unique_ptr<GameObject> owned = parent_ ? parent_->detachChild(this) : nullptr;
    assert(owned && "only objects of a tree can be moved; the root stays where it is");
    const int watchers = physicsWatchers_;
    if (parent_) parent_->watchPhysics(-watchers);
    parent->watchPhysics(watchers);
    parent_ = parent;
    touchTransform();
    parent->children_.push_back(std::move(owned));
    parent->touchChildren();
    setSceneRecursive(parent->scene_);
    updateActiveInHierarchy(parent->activeInHierarchy_);
    // Has to follow the linking, because the setters convert through the new parent. Scale is not
    // corrected, so the world size may still change.
    if (keepWorldPosition) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    announceActiveChange(was);
}

GameObject* GameObject::addChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(std::move(name)));
    touchChildren();
    GameObject* child = children_.back().get();
    child->parent_ = this;
    child->scene_ = scene_;
    child->activeInHierarchy_ = activeInHierarchy_;
    return child;
}

void GameObject::listActiveChildren() const {
    activeChildren_.clear();
    // Goes by each child's own flag, so switching an ancestor does not make the list stale.
    for (const auto& c : children_)
        if (c->activeSelf_) activeChildren_.push_back(c.get());
    activeChildrenStale_ = false;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        at = at->findChild(head);
        // The last name needs its own case: npos + 1 wraps to 0, and the same name would be looked
        // up again. "a/b" finds "a", then "b"; an empty path gives this object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    size_t from = siblingIndex();
    // The index is the place after the move: in A B C D, moving A to 2 gives B C A D, and 9 is cut
    // to 3, the end.
    index = std::min(index, list.size() - 1);
    std::unique_ptr<GameObject> owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    parent_->touchChildren();
}

bool GameObject::isAncestorOf(const GameObject* other) const {
    for (const GameObject* o = other ? other->parent_ : nullptr; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

std::string GameObject::path() const {
    // The root's own name is left out, which is the form find() takes when called on the root.
    if (!parent_) return {};
    std::string up = parent_->path();
    return up.empty() ? name_ : up + "/" + name_;
}

// Scales, turns, moves, then repeats in the parent. With scale 2, rotation 90 and position (5, 0),
// the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 GameObject::transformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    // Most objects never turn: no trigonometry for them.
    Vec2 turned = localRotation_ != 0.0f ? scaled.rotated(localRotation_) : scaled;
    Vec3 inParent{turned.x + localPosition_.x, turned.y + localPosition_.y,
                  local.z * localScale_.z + localPosition_.z};
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() from the root down, each step in reverse order. An axis of scale 0
// cannot be undone and gives 0.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec2 moved{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
    Vec2 turned = localRotation_ != 0.0f ? moved.rotated(-localRotation_) : moved;
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(turned.x, localScale_.x), safeDiv(turned.y, localScale_.y),
            safeDiv(inParent.z - localPosition_.z, localScale_.z)};
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    touchTransform();
}

float GameObject::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void GameObject::setRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    touchTransform();
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees under a parent scaled
// (2, 1) reports 2 for x, though its x axis lies along the parent's y.
Vec3 GameObject::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 GameObject::up() const {
    return Vec2{0.0f, 1.0f}.rotated(rotation());
}

Behaviour* GameObject::attachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* raw = behaviour.get();
    raw->owner_ = this;
    renderRoles_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(raw->renderRole()));
    behaviours_.push_back(std::move(behaviour));
    // Comes after the owner is set, as hooks may use it. awake() can run here, before
    // addComponent() returns.
    if (scene_ && activeInHierarchy_ && scene_->isLoaded()) scene_->activate(raw);
    return raw;
}

void GameObject::destroy() {
    if (destroyRequested_) return;
    // Set even outside a scene; repeated calls ask the scene just once.
    destroyRequested_ = true;
    if (scene_) scene_->requestDestroy(this);
}

}  // namespace engine
