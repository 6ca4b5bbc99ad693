/*
 * Keeps weak references to game objects honest through a counted token per object. The object
 * holds one count and each non-empty reference another; the object's destructor nulls the token's
 * target, and whoever drops the last count deletes the token. While a CloneContext is active,
 * newly copied references register with it so remapAll can repoint them.
 */
#include "engine/Tracked.h"

#include <algorithm>

#include "engine/CloneContext.h"

namespace engine {

Tracked::~Tracked() {
    if (!token_) return;
    token_->target = nullptr;
    if (--token_->refs == 0) delete token_;
}

LifeToken* Tracked::lifeToken() const {
    // The token is made on first request, and its starting count of 1 belongs to the object
    // itself.
    if (!token_) token_ = new LifeToken{const_cast<Tracked*>(this), 1};
    return token_;
}

RefBase::RefBase(Tracked* target) {
    reset(target);
}

RefBase::RefBase(const RefBase& other) : token_(other.token_) {
    if (token_) ++token_->refs;
    noteForClone();
}

RefBase::RefBase(RefBase&& other) noexcept : token_(other.token_) {
    other.token_ = nullptr;
    noteForClone();
}

RefBase& RefBase::operator=(const RefBase& other) {
    if (this == &other) return *this;
    release();
    token_ = other.token_;
    if (token_) ++token_->refs;
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    if (this == &other) return *this;
    release();
    token_ = other.token_;
    other.token_ = nullptr;
    return *this;
}

RefBase::~RefBase() {
    release();
    if (CloneContext* ctx = CloneContext::active()) ctx->forget(this);
}

void RefBase::reset(Tracked* target) {
    // Releasing first is fine even for the current target, since the object's own count keeps its
    // token alive.
    release();
    if (!target) return;
    token_ = target->lifeToken();
    ++token_->refs;
}

void RefBase::release() {
    if (!token_) return;
    if (--token_->refs == 0) delete token_;
    token_ = nullptr;
}

void RefBase::noteForClone() {
    if (CloneContext* ctx = CloneContext::active()) ctx->note(this);
}

CloneContext::CloneContext() : previous_(active_) {
    active_ = this;
}

CloneContext::~CloneContext() {
    active_ = previous_;
}

void CloneContext::forget(RefBase* ref) {
    auto it = std::find(refs_.rbegin(), refs_.rend(), ref);
    // Stepping the reverse iterator once before base() yields the forward iterator of the same
    // element.
    if (it != refs_.rend()) refs_.erase(std::next(it).base());
}

void CloneContext::remapAll() {
    // Remapping must not note the refs again, so step out of the copy first.
    active_ = previous_;
    for (RefBase* ref : refs_) {
        auto it = copies_.find(ref->target());
        // Targets outside the copied hierarchy have no entry and stay as they are.
        if (it != copies_.end()) ref->reset(it->second);
    }
    refs_.clear();
    active_ = this;
}

}  // namespace engine
