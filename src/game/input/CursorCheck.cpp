#include "game/input/CursorCheck.h"

#include "engine/input/Cursor.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace zt {
namespace {

const Registration<CursorCheck> registration{"CursorCheck"};

constexpr float kLockedSeconds = 0.2f;
constexpr float kFreeSeconds = 0.1f;

}  // namespace

void CursorCheck::Describe(Fields& fields) {
    fields.Required("cursor", &CursorCheck::cursor);
}

void CursorCheck::Awake() {
    StartRoutine(Install());
}

Routine CursorCheck::Install() {
    Cursor::SetLock(CursorLock::Locked);
    co_await RealSeconds(kLockedSeconds);
    // A play scene that has begun meanwhile keeps its hold on the cursor.
    if (Cursor::Lock() == CursorLock::Locked) Cursor::SetLock(CursorLock::None);
    co_await RealSeconds(kFreeSeconds);
    Cursor::SetPicture(cursor, {0, 0});
    Destroy(this);
}

}  // namespace zt
