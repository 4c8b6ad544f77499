#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace skirmish {

class Component;

/// A weak handle to an object of the scene, which is a QQuickItem named by its objectName.
///
/// A handle to nothing, or to a destroyed object, is false. Setting anything through it does nothing.
class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(QQuickItem* item) : item(item) {}

    /// A new empty object.
    static SceneObject Create(std::string_view name, const SceneObject& parent);

    explicit operator bool() const;
    bool operator==(const SceneObject& other) const { return item == other.item; }
    QQuickItem* Item() const { return item; }

    std::string Name() const;
    void SetName(std::string_view name) const;

    SceneObject Parent() const;
    void SetParent(const SceneObject& parent) const;
    std::vector<SceneObject> Children() const;
    /// Moves it ahead of its siblings, which in a column or row is the first place.
    void SetAsFirstChild() const;

    /// Walks a path of names such as "LoginForm/Login", passing through unnamed items. Empty when there is none.
    SceneObject TryFind(std::string_view path) const;

    /// As TryFind, as a typed control; throws when there is none.
    template <class Control = SceneObject>
    Control Find(std::string_view path) const {
        return Control(Require(path));
    }

    void SetActive(bool active) const;
    /// Whether it and all its ancestors are active.
    bool IsShown() const;
    /// A disabled control looks it and takes no input.
    void SetEnabled(bool enabled) const;

    /// Sets a property that the template declares; throws when it declares none of that name.
    void Set(const char* property, const QVariant& value) const;
    QVariant Get(const char* property) const;

    /// Keeps it the size of its parent.
    void FillParent() const;

    // Placement of map objects in their parent: metres with y up, and degrees counter-clockwise.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    float Rotation() const;
    void SetRotation(float degrees) const;
    void SetScale(float scale) const;
    /// Siblings with a higher order are drawn on top.
    void SetOrder(int order) const;

    /// Attaches a new component, which runs its OnCreate and, when the object is shown, its OnShow.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) const {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : Components()) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() const {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// Destroys it with all below it. Their components hear OnHide and OnDestroy and they leave the scene at once;
    /// the memory lasts to the end of the frame, so a button may destroy its own panel.
    void Destroy() const;

private:
    SceneObject Require(std::string_view path) const;
    void Attach(std::unique_ptr<Component> component) const;
    std::vector<Component*> Components() const;

    QPointer<QQuickItem> item;
};

}  // namespace skirmish
