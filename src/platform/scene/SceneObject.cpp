/*
 * Carries out the operations of the weak scene handle on Qt Quick's item tree. A handle counts as
 * live while its pointer is set and its item is not in `destroyed`; lookups pass over the items in
 * that set. Destroy retires the components, enters the whole tree in the set, hides the root and
 * leaves the deletion to the end of the frame. Until then the items are still linked to their
 * parents, which is why the tree walks here have to check the set.
 */
#include "platform/scene/SceneObject.h"

#include <fmt/format.h>

#include <unordered_set>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/scene/Component.h"

namespace skirmish {
namespace {

/// Destroyed items whose memory waits for the end of the frame.
std::unordered_set<const QQuickItem*> destroyed;

// Lists parents before their children. A branch destroyed earlier in the frame is left out,
// because its own Destroy has retired its components and scheduled its deletion.
void CollectTree(QQuickItem* item, std::vector<QQuickItem*>& tree) {
    if (destroyed.contains(item)) return;
    tree.push_back(item);
    for (auto* child : item->childItems()) CollectTree(child, tree);
}

// Searches depth first, but enters only unnamed children. A named child that does not match closes
// its branch: "Login" inside "LoginForm" is reached as "LoginForm/Login", not as "Login".
QQuickItem* FindNamed(const QQuickItem* parent, const QString& name) {
    for (auto* child : parent->childItems()) {
        if (destroyed.contains(child)) continue;
        if (child->objectName() == name) return child;
        if (!child->objectName().isEmpty()) continue;
        if (auto* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject SceneObject::Create(std::string_view name, const SceneObject& parent) {
    if (!parent) throw std::runtime_error(fmt::format("the parent of \"{}\" is gone", name));
    const SceneObject object(new QQuickItem(parent.Item()));
    object.SetName(name);
    return object;
}

SceneObject::operator bool() const { return item && !destroyed.contains(item); }

// Still answers for a destroyed item until its memory goes, unlike the setters.
std::string SceneObject::Name() const { return item ? item->objectName().toStdString() : std::string(); }

void SceneObject::SetName(std::string_view name) const {
    if (*this) item->setObjectName(ToQt(name));
}

SceneObject SceneObject::Parent() const { return SceneObject(item ? item->parentItem() : nullptr); }

void SceneObject::SetParent(const SceneObject& parent) const {
    if (!*this || !parent) return;
    // The QObject parent owns the item and the parent item places and draws it. Were only the
    // second changed, the item would still be deleted with its old owner.
    item->setParent(parent.item);
    item->setParentItem(parent.item);
}

std::vector<SceneObject> SceneObject::Children() const {
    std::vector<SceneObject> children;
    if (!*this) return children;
    for (auto* child : item->childItems()) {
        if (!destroyed.contains(child)) children.emplace_back(child);
    }
    return children;
}

void SceneObject::SetAsFirstChild() const {
    if (!*this) return;
    const auto* first = item->parentItem()->childItems().constFirst();
    if (first != item) item->stackBefore(first);
}

SceneObject SceneObject::TryFind(std::string_view path) const {
    QQuickItem* found = *this ? item.data() : nullptr;
    for (const auto& name : Split(path, '/')) {
        // After a name that is not found, `found` stays null and the remaining names are skipped.
        if (found) found = FindNamed(found, ToQt(name));
    }
    return SceneObject(found);
}

SceneObject SceneObject::Require(std::string_view path) const {
    auto found = TryFind(path);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", Name(), path));
    return found;
}

void SceneObject::SetActive(bool active) const {
    if (*this) item->setVisible(active);
}

bool SceneObject::IsShown() const { return *this && item->isVisible(); }

void SceneObject::SetEnabled(bool enabled) const {
    if (*this) item->setEnabled(enabled);
}

void SceneObject::Set(const char* property, const QVariant& value) const {
    // setProperty returns false for an undeclared name, and also for a value that does not convert
    // to the property's type, so both end in the exception.
    if (!*this || item->setProperty(property, value)) return;
    throw std::runtime_error(fmt::format("cannot set \"{}\" of \"{}\"", property, Name()));
}

QVariant SceneObject::Get(const char* property) const { return item ? item->property(property) : QVariant(); }

void SceneObject::FillParent() const {
    // The anchors are reached through the meta-object. They hold the parent of this moment, so a
    // later SetParent does not redirect them.
    if (*this) Get("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(item->parentItem()));
}

// Qt's y runs down. The sign is turned here, rather than by a mirrored camera, so that pictures and text stay upright.
Vec2 SceneObject::Position() const {
    // Subtracting from 0 gives a plain 0 for y = 0, where a negation would give -0.
    return item ? Vec2{static_cast<float>(item->x()), static_cast<float>(0 - item->y())} : Vec2{};
}

void SceneObject::SetPosition(Vec2 position) const {
    // A position with a NaN or infinite part is ignored and the item stays where it was.
    if (*this && std::isfinite(position.x) && std::isfinite(position.y)) item->setPosition({position.x, -position.y});
}

float SceneObject::Rotation() const { return item ? static_cast<float>(0 - item->rotation()) : 0; }

void SceneObject::SetRotation(float degrees) const {
    // Qt turns clockwise for positive degrees, so 90 here is stored as -90.
    if (*this && std::isfinite(degrees)) item->setRotation(-degrees);
}

void SceneObject::SetScale(float scale) const {
    if (*this && std::isfinite(scale)) item->setScale(scale);
}

void SceneObject::SetOrder(int order) const {
    if (*this) item->setZ(order);
}

void SceneObject::Attach(std::unique_ptr<Component> component) const {
    if (!*this) throw std::runtime_error("cannot add a component to an object that is gone");
    // Ownership leaves the unique_ptr before Create runs. A failing OnCreate removes the
    // component, and a pointer still holding it would delete it a second time.
    component.release()->Create(*this);
}

// Picks the living components out of the item's QObject children. The result is a separate list,
// so a hook that adds a component does not disturb a loop over it.
std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> components;
    if (!item) return components;
    for (auto* child : item->children()) {
        auto* component = dynamic_cast<Component*>(child);
        if (component && component->IsAlive()) components.push_back(component);
    }
    return components;
}

void SceneObject::Destroy() const {
    const SceneObject self = *this;  // this handle may belong to something that a hook releases
    std::vector<QQuickItem*> tree;
    // Again while there were hooks to run, since a hook can add to the tree.
    for (bool ranHooks = true; ranHooks;) {
        // A hook may itself have destroyed this object, and then that call has finished the work.
        if (!self) return;
        tree.clear();
        CollectTree(self.item, tree);
        ranHooks = false;
        for (auto* member : tree) {
            for (auto* component : SceneObject(member).Components()) {
                // Read before Retire, to tell a component whose hooks are still to run from one
                // already handled. If a hook adds a child with a component, the next pass retires
                // that one, and a pass that finds nothing new ends the loop.
                ranHooks |= !component->retired;
                component->Retire();
            }
        }
    }
    // Entered only after the hooks, so that handles to these objects still work inside OnHide and
    // OnDestroy.
    destroyed.insert(tree.begin(), tree.end());
    // Goes to the item directly, since SetActive does nothing now that the handle is false.
    self.item->setVisible(false);
    // `root` is a weak pointer: if an ancestor's deletion took the item first, it is null and the
    // delete does nothing. The pointers in `tree` serve only as keys by then. They must leave the
    // set, or a new item at a reused address would pass for destroyed.
    Clock::Instance().AtEndOfFrame([root = self.item, tree = std::move(tree)] {
        delete root.data();
        for (const auto* member : tree) destroyed.erase(member);
    });
}

}  // namespace skirmish
