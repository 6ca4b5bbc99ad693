#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Tracked.h"

namespace engine {

class Behaviour;
class Scene;

// A node of the scene tree: name, tag, layer, active flag, transform, behaviours and ordered children.
// Children and behaviours are owned; destruction is asked with destroy() and happens at frame end.
class GameObject final : public Tracked {
public:
    explicit GameObject(std::string name = {});
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Moves this object under `parent` (appended last); keeps the world position when asked.
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    // Creates a new child appended last.
    GameObject* addChild(std::string name);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_[index].get(); }
    // Direct children in order; iteration is by index, so children added meanwhile are visited too.
    class ChildRange;
    ChildRange children() const;
    // The children whose own active flag is on, in order: all that a walk of the live tree needs to
    // visit. Made again on the first ask after a child came, went, moved or was switched on or off.
    const std::vector<GameObject*>& activeChildren() const {
        if (activeChildrenStale_) listActiveChildren();
        return activeChildren_;
    }
    GameObject* findChild(std::string_view name) const;
    // Path of names joined by "/", relative to this object.
    GameObject* find(std::string_view path) const;
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    bool isAncestorOf(const GameObject* other) const;
    // Names from the root joined by "/".
    std::string path() const;

    // --- transform: local position, rotation about z in degrees (counter-clockwise), scale
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        touchTransform();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        touchTransform();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touchTransform();
    }
    // A fresh number from one process-wide count at every change of the local transform or the parent,
    // so the largest stamp of an object and its ancestors changes whenever its world pose may have: the
    // physics sync skips the thousands of bodies that nobody moved.
    uint64_t transformStamp() const { return transformStamp_; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The object's local up axis in world space, unit length.
    Vec2 up() const;

    // --- behaviours
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attachBehaviour(std::move(owned));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    // This object, then its parent chain.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Depth first, this object first.
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (const auto& c : children_)
            c->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    size_t behaviourCount() const { return behaviours_.size(); }
    // Bit (1 << role) for each Behaviour::RenderRole attached here at some time (kept when one goes),
    // so that a walk of the scene for drawing passes by objects without reading their behaviours.
    uint8_t renderRoles() const { return renderRoles_; }
    Behaviour* behaviour(size_t index) const { return behaviours_[index].get(); }
    Behaviour* attachBehaviour(std::unique_ptr<Behaviour> behaviour);

    // Asks for destruction at the end of the frame (this object and everything under it).
    void destroy();
    bool isDestroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    friend class Behaviour;
    friend class PhysicsWorld;

    void updateActiveInHierarchy(bool parentActive);
    // Runs the hooks of a switch on or off in the hierarchy, if there was one.
    void announceActiveChange(bool wasActive);
    void touchTransform();
    void touchChildren() { activeChildrenStale_ = true; }
    void listActiveChildren() const;
    // Bodies and colliders on this object or below it: while there are any, a change of its
    // transform, parent or layer is told to the scene's physics world, which so syncs only what moved.
    void watchPhysics(int delta);
    void notePhysicsChange();
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> detachChild(GameObject* child);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // true only inside a live scene tree
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    uint64_t transformStamp_ = 0;
    int physicsWatchers_ = 0;
    bool physicsChangeNoted_ = false;  // listed by the physics world until its next step
    uint8_t renderRoles_ = 0;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable std::vector<GameObject*> activeChildren_;
    mutable bool activeChildrenStale_ = true;
};

class GameObject::ChildRange {
public:
    class iterator {
    public:
        iterator(const GameObject* o, size_t i) : owner_(o), index_(i) {}
        GameObject* operator*() const { return owner_->child(index_); }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        // Ends when the index runs past the children as they are now, not as they were at begin().
        bool operator!=(std::default_sentinel_t) const { return index_ < owner_->childCount(); }

    private:
        const GameObject* owner_;
        size_t index_;
    };
    explicit ChildRange(const GameObject* o) : owner_(o) {}
    iterator begin() const { return {owner_, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const GameObject* owner_;
};

inline GameObject::ChildRange GameObject::children() const {
    return ChildRange(this);
}

}  // namespace engine
