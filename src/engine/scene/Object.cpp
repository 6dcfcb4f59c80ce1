/*
 * Keeps a tree of objects whose world poses are worked out only when asked for. Setters store
 * local values and call `Moved`, which marks the pose stale here and below and tells listening
 * components; `LocalToWorld` and `Rotation` later rebuild it through `RefreshPose`, parents first.
 * An object with a fresh pose therefore has fresh ancestors, and any new way to change a local
 * value must call `Moved`. World setters convert to the parent's frame and end in the local ones.
 * Names, activity, parents and new components go through `Lifecycle`.
 */
#include "engine/scene/Object.h"

#include <glm/matrix.hpp>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"

namespace zt {

Object::Object() = default;
Object::~Object() = default;

void Object::SetName(std::string newName) {
    Lifecycle::Rename(*this, std::move(newName));
}

std::string Object::FullPath() const {
    // The holder gives an empty string, which leaves its name out and puts the leading slash
    // before a top object.
    return parent ? format("{}/{}", parent->FullPath(), name) : "";
}

void Object::SetLayer(Layer newLayer) {
    layer = newLayer;
    // The pose is the same, but this lets the components in `hearingMoves` learn of the new layer.
    Moved();
}

const std::string& Object::SceneName() const {
    return parent ? parent->SceneName() : name;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Lifecycle::RefreshActivity(*this);
}

Ref<Object> Object::Parent() const {
    // A parent without a parent is the holder, which stays hidden from callers.
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Ref<Object> newParent) {
    Lifecycle::Move(*this, newParent ? *newParent : Lifecycle::HolderOf(*this));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(format("\"{}\" has no child {}.", FullPath(), index));
    return *children[index];
}

Refs<Object> Object::Children() const {
    Refs<Object> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A miss goes on to the next child of the same name, so "A/B" is found even if only the
        // second "A" has a "B".
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out of its slot first, as erasing a filled slot would destroy the object.
    auto self = std::move(*place);
    siblings.erase(place);
    // The object is already out of the list, so the index counts the others: with four siblings, 9
    // is clamped to 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Moved();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    Moved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Moved();
}

void Object::SetLocalRotationAndScale(const Quat& rotation, Vec3 scale) {
    const Quat turned = glm::normalize(rotation);
    if (turned == localRotation && scale == localScale) return;
    localRotation = turned;
    localScale = scale;
    Moved();
}

const Mat4& Object::LocalToWorld() const {
    if (poseStale) RefreshPose();
    return localToWorld;
}

Vec3 Object::PositionAlone() const {
    if (!parent) return localPosition;
    // The last column of the product in `RefreshPose`, summed in the same order.
    const Mat4& above = parent->LocalToWorld();
    return above[0] * localPosition.x + above[1] * localPosition.y + above[2] * localPosition.z + above[3] * 1.0f;
}

const Quat& Object::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    if (!poseStale) return worldScale;
    // Multiplies axis by axis up to the nearest fresh ancestor and leaves the pose stale.
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Object::SetPosition(Vec3 position) {
    // At the top of a scene the world position is stored as the local one, which holds only while
    // the holder has no offset, turn or scale.
    SetLocalPosition(Parent() ? parent->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // The conjugate is the inverse only of a unit quaternion, which is why the setters normalize.
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position()));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    Vec3 point = parent ? parent->ToLocal(worldPoint) : worldPoint;
    point = glm::conjugate(localRotation) * (point - localPosition);
    // An axis scaled to zero has no inverse; 0 avoids the division.
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

Component& Object::Add(const std::type_info& type) {
    Component& component = Lifecycle::Attach(*this, Registry::Of(type));
    Lifecycle::Refresh(component);
    // Siblings hear of the component after its own callbacks. The loop walks the live list, so
    // `OnSiblingAdded` must not add or remove components on this object.
    for (const auto& sibling : components) {
        if (sibling.get() != &component) sibling->OnSiblingAdded(component);
    }
    return component;
}

void Object::Moved() {
    // Set before going down, so a listener below that asks for its world pose gets the new one.
    poseStale = true;
    for (const auto& child : children) child->Moved();
    for (Component* component : hearingMoves) component->OnMoved();
}

void Object::RefreshPose() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns applies scale before rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
    worldScale = parent ? parent->WorldScale() * localScale : localScale;
    poseStale = false;
}

}  // namespace zt
