#pragma once

#include "platform/core/Owner.h"
#include "platform/scene/SceneObject.h"

namespace skirmish {

/// Behaviour attached to a scene object, and owned by it.
///
/// Its life: OnCreate when it is added, shown or not; OnShow and OnHide whenever its object's effective visibility
/// changes; OnDestroy. Its frame, late and fixed-step callbacks run only while it is shown.
class Component : public Owner {
public:
    Component();
    ~Component() override;

    const SceneObject& Object() const { return object; }

    template <class Control = SceneObject>
    Control Find(std::string_view path) const {
        return object.Find<Control>(path);
    }

    void SetActive(bool active) const { object.SetActive(active); }
    bool IsShown() const { return shown; }
    bool IsTicking() const override { return shown; }

    /// Destroys this component and leaves its object.
    void Remove();

    /// Components in memory, for leak checks.
    static int Count();

protected:
    /// A failure here removes the component and passes to the caller of AddComponent.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;

    void Create(const SceneObject& host);
    void FollowVisibility();
    void Retire();

    SceneObject object;
    bool shown = false;
    bool retired = false;
};

}  // namespace skirmish
