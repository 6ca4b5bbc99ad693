#pragma once

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

// One face of the battle hub, by which combatants and skills reach the battle without its header:
// the hub names itself the face's instance when it wakes, and Instance() reads none once the hub is
// destroyed, as SingletonBehaviour's does.
template <class Face>
class HubFace {
public:
    static Face* Instance() { return owner_ ? face_ : nullptr; }
    static void bindInstance(engine::Behaviour& owner, Face& face) {
        owner_ = &owner;
        face_ = &face;
    }

protected:
    HubFace() = default;
    HubFace(const HubFace&) = default;
    HubFace& operator=(const HubFace&) = default;
    virtual ~HubFace() = default;

private:
    static inline engine::Ref<engine::Behaviour> owner_;
    static inline Face* face_ = nullptr;
};
