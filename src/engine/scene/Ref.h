#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zt {

class Entity;

/// Where each live entity is, by its handle's slot.
struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t id = 0;
};
/// Constant-initialised, so that it outlives every static that owns an entity.
extern constinit std::vector<EntitySlot> entitySlots;

/// Names an entity without owning it. Slots are reused, ids never are.
struct Handle {
    uint32_t slot = 0;
    uint32_t id = 0;

    /// Null once the entity is destroyed. Inline, since every use of a reference asks.
    Entity* Find() const {
        return slot < entitySlots.size() && entitySlots[slot].id == id ? entitySlots[slot].entity : nullptr;
    }
    /// Throws `Error` once the entity is destroyed.
    Entity& Require() const {
        if (Entity* entity = Find()) return *entity;
        Fail();
    }

private:
    [[noreturn]] void Fail() const;
};

/// What objects and components share: an identity that a `Ref` can check.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Rises with the order of creation.
    int InstanceId() const { return static_cast<int>(handle.id); }
    Handle Identity() const { return handle; }
    /// False from its destruction on; its memory lasts until the frame ends.
    bool IsAlive() const { return handle.Find() != nullptr; }

protected:
    void Retire();

private:
    Handle handle;
};

/// A checked reference to an object or a component: none once its target is destroyed, and throwing when used then.
/// A header can hold one to a class that it only declares.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->Identity() : Handle{}) {}
    Ref(T& target) : handle(target.Identity()) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : handle(other.Identity()) {}

    explicit operator bool() const { return handle.Find() != nullptr; }
    T& operator*() const { return static_cast<T&>(handle.Require()); }
    T* operator->() const { return &**this; }
    /// Null for none.
    T* Pointer() const { return static_cast<T*>(handle.Find()); }
    Handle Identity() const { return handle; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return handle.Find() == other.Identity().Find();
    }
    bool operator==(const Entity* other) const { return handle.Find() == other; }

private:
    Handle handle;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace zt
