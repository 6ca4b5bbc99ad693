#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Tracked;

// Shared between an object and every Ref to it; outlives the object so a Ref can tell it is gone.
struct LifeToken {
    Tracked* target = nullptr;
    uint32_t refs = 0;
};

// Base of everything a Ref can point to: scene objects and behaviours. A copy is a new identity.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeToken* lifeToken() const;

private:
    mutable LifeToken* token_ = nullptr;
};

class CloneContext;

// Untyped part of Ref: the token, and the bookkeeping that lets a template copy remap its references.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Tracked* target);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    Tracked* target() const { return token_ ? token_->target : nullptr; }
    void reset(Tracked* target = nullptr);

protected:
    LifeToken* token_ = nullptr;

private:
    friend class CloneContext;
    void release();
    void noteForClone();
};

// A reference to a scene object or behaviour. It reads as none once its target is destroyed, and a
// template copy remaps it to the copy's own part when the target lies inside the copied hierarchy.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}               // NOLINT: implicit, reads like a pointer
    Ref(T* target) : RefBase(target) {}  // NOLINT: implicit, reads like a pointer

    T* get() const { return static_cast<T*>(target()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return target() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: implicit, reads like a pointer
    Ref& operator=(T* t) {
        reset(t);
        return *this;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

}  // namespace engine
