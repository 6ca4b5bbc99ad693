#pragma once

#include "engine/Behaviour.h"

// Base of the behaviours of which the scene holds exactly one. The first to wake registers; a later
// one destroys its whole object when it wakes. Instance() never searches and never creates.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* Instance() { return uniqueInstance.get(); }
    static bool Exists() { return exists; }

    void awake() override {
        if (!uniqueInstance) {
            uniqueInstance = static_cast<T*>(this);
            exists = true;
            return;
        }
        if (uniqueInstance.get() == this) return;
        // Gone at the end of the frame; until then it must not step with fields nobody set.
        setEnabled(false);
        gameObject().destroy();
    }

    void onDestroy() override {
        if (uniqueInstance.get() != this) return;  // a destroyed duplicate leaves both untouched
        exists = false;
        uniqueInstance = nullptr;
    }

private:
    static inline engine::Ref<T> uniqueInstance;
    static inline bool exists = false;
};
