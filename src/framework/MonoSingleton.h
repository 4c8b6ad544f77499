#pragma once

#include <typeinfo>

#include "framework/BehaviorBase.h"

namespace skirmish {

/// A new object under the persistent root "Boot", named after the class.
SceneObject CreateServiceObject(const std::type_info& service);

/// A service that is a component: made on first use on an object of its own, and kept across scenes.
template <class T>
class MonoSingleton : public BehaviorBase {
public:
    static T& Instance() {
        return instance ? static_cast<T&>(*instance) : CreateServiceObject(typeid(T)).template AddComponent<T>();
    }

    ~MonoSingleton() override {
        if (instance == this) instance = nullptr;
    }

    /// Does nothing: `Instance().Startup()` says that the service is wanted from here on.
    void Startup() {}

    /// The next use makes a new one.
    void DestroySelf() {
        Dispose();
        if (instance == this) instance = nullptr;
        Object().Destroy();
    }

    virtual void Init() {}
    virtual void Dispose() {}

private:
    void OnCreate() final {
        if (!instance) instance = this;
        Init();
    }

    static inline MonoSingleton* instance = nullptr;
};

}  // namespace skirmish
