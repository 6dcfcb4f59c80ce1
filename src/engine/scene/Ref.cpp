/*
 * An entity claims a slot and a fresh id when built and gives the slot back when it retires, so a
 * handle finds it only while both still match.
 */
#include "engine/scene/Ref.h"

#include "engine/base/Error.h"

namespace zt {

constinit std::vector<EntitySlot> entitySlots;

namespace {

// Constant-initialised, as the slots are.
constinit std::vector<uint32_t> freeSlots;
uint32_t lastId = 0;

}  // namespace

void Handle::Fail() const {
    throw Error(id == 0 ? "A reference that was never set was used." : "A reference to something destroyed was used.");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(entitySlots.size()));
        entitySlots.emplace_back();
    }
    handle = {freeSlots.back(), ++lastId};
    freeSlots.pop_back();
    entitySlots[handle.slot] = {this, handle.id};
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor calls this as well, and freeing a slot twice would hand it to two entities.
    if (!IsAlive()) return;
    entitySlots[handle.slot] = {};
    freeSlots.push_back(handle.slot);
}

}  // namespace zt
