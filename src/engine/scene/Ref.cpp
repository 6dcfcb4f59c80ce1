#include "engine/scene/Ref.h"

#include "engine/base/Error.h"

namespace zt {
namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t id = 0;
};

// Constant-initialised, so they outlive every static that owns an entity.
constinit std::vector<Slot> slots;
constinit std::vector<uint32_t> freeSlots;
uint32_t lastId = 0;

}  // namespace

Entity* Handle::Find() const {
    return slot < slots.size() && slots[slot].id == id ? slots[slot].entity : nullptr;
}

Entity& Handle::Require() const {
    if (Entity* entity = Find()) return *entity;
    throw Error(id == 0 ? "A reference that was never set was used." : "A reference to something destroyed was used.");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    handle = {freeSlots.back(), ++lastId};
    freeSlots.pop_back();
    slots[handle.slot] = {this, handle.id};
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    if (!IsAlive()) return;
    slots[handle.slot] = {};
    freeSlots.push_back(handle.slot);
}

}  // namespace zt
