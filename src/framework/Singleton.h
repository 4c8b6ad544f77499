#pragma once

#include "platform/Engine.h"
#include "platform/core/Owner.h"

namespace skirmish {

/// A plain service: made on first use and kept for the whole run.
template <class T>
class Singleton : public Owner {
public:
    static T& Instance() {
        if (!instance) {
            auto made = std::make_unique<T>();
            instance = made.get();
            Engine::Instance().Keep(std::move(made));
            instance->Init();
        }
        return static_cast<T&>(*instance);
    }

    /// Forgets the instance without disposing it; the next use makes a new one.
    static void Release() { instance = nullptr; }

    ~Singleton() override {
        if (instance == this) instance = nullptr;
    }

    virtual void Init() {}
    virtual void Dispose() {}

private:
    static inline Singleton* instance = nullptr;
};

}  // namespace skirmish
