/*
 * Small components that each try out one thing, such as walking, clicking, key names or a patrol.
 * They share no state with one another: each reads the input, the clock or the scene for itself,
 * and can be placed or removed alone.
 */
#include "game/frontend/TestRigs.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/Platforms/PlatTools.h"
#include "game/core/CaptionExtensions.h"
#include "game/core/ConsoleTraceInGame.h"
#include "game/core/console.h"
#include "game/input/CursorControllerScript.h"
#include "game/input/InteractScript.h"
#include "game/session/player/AimTarget.h"

namespace zt {

const Registration<MovementTest> movementTest{"MovementTest"};
const Registration<ClickableTest> clickableTest{"ClickableTest"};
const Registration<FindInputTest> findInputTest{"FindInputTest"};
const Registration<Counter> counter{"Counter"};
const Registration<RelocateCursor> relocateCursor{"RelocateCursor"};
const Registration<DebugFirstPrizeScript> debugFirstPrize{"DebugFirstPrizeScript"};
const Registration<AudioTest> audioTest{"AudioTest"};
const Registration<PatrolTest> patrolTest{"PatrolTest"};

void MovementTest::Describe(Fields& fields) {
    fields.State("rotationy", &MovementTest::rotationy);
}

void MovementTest::Start() {
    // With a time scale of 0, Time::Delta() would be 0 too, and the body could not walk.
    Time::SetScale(1);
    controller = Get<CharacterController>();
    CursorControllerScript::LockCursor();
}

void MovementTest::Update() {
    constexpr float kSpeed = 10;
    const PlatPlayer& input = PlatTools::GetPlatformPlayer();
    const Vec3 direction = object.Right() * input.GetAxis("Strafe") + object.Forward() * input.GetAxis("Forward");
    // Normalizing keeps the diagonal no faster than a straight line: strafe 1 with forward 1 has a
    // length of 1.41, which is brought back to 1, so the body still covers 10 units per second. A
    // half-tilted stick walks at full speed for the same reason.
    controller->Move(Normalized(direction) * (kSpeed * Time::Delta()));
    object.Rotate({0, input.GetTurn("Look"), 0});
    // The pitch is summed up in a field so that it can be clamped between straight up and straight
    // down: at 85, a turn of -10 would give 95 and is held at 90.
    rotationy = std::clamp(rotationy - input.GetTurn("LookUp"), -90.0f, 90.0f);
    // The yaw is read after the body has turned, so the view does not lag a frame behind it.
    Camera::Main()->object.SetEulerAngles({rotationy, object.EulerAngles().y, 0});
}

void ClickableTest::Describe(Fields& fields) {
    fields.Required("clickCursor", &ClickableTest::clickCursor);
}

void ClickableTest::Update() {
    // On frames without a press nothing changes, so clickCursor keeps the state that the last
    // press gave it.
    if (!InteractScript::isInteracting) return;
    const Ref<Collider> hit = AimTarget::UnderReticle();
    const bool onNotebook = hit && hit->Name() == "MathNotebook";
    clickCursor->SetActive(onNotebook);
    // What disappears is the object that carries this component, not whatever object was hit under
    // the name "MathNotebook".
    if (onNotebook) object.SetActive(false);
}

void FindInputTest::Describe(Fields& fields) {
    fields.State("key", &FindInputTest::key);
}

void FindInputTest::Update() {
    // Without the test, a frame with no press would overwrite the remembered key with Key::None.
    if (Input::AnyWentDown()) key = Input::FirstDown();
}

void Counter::Start() {
    // Counted once, so meshes that are created later are not in the number.
    console::log(std::to_string(FindAll<MeshRenderer>().size()));
}

void RelocateCursor::Update() {
    if (Input::WentDown(Key::F3) && ConsoleTraceInGame::instance) ConsoleTraceInGame::instance->Clear();
}

void DebugFirstPrizeScript::Describe(Fields& fields) {
    fields.Required("first", &DebugFirstPrizeScript::first);
}

void DebugFirstPrizeScript::Update() {
    constexpr float kArmLength = 3;
    const Vec3 ahead = first->Forward();
    // Rounding snaps the heading to eight directions. A heading 20 degrees off the z axis gives
    // (0.34, 0, 0.94), which becomes (0, 0, 1) and a mark 3 units away. At 45 degrees both parts
    // round to 1, so the mark lies 4.24 units away.
    object.SetPosition(first->Position() + Vec3(RoundToInt(ahead.x), 0, RoundToInt(ahead.z)) * kArmLength);
}

void AudioTest::Describe(Fields& fields) {
    fields.Optional("timer", &AudioTest::timer);
}

void AudioTest::Update() {
    // Delta() stands still with the clock, so real time takes over at a scale of 0; at other
    // scales the countdown follows the game's speed. The test comes before the step, so the timer
    // can end a little below 0.
    if (timer > 0) timer -= Time::Scale() == 0 ? Time::UnscaledDelta() : Time::Delta();
}

void PatrolTest::Describe(Fields& fields) {
    fields.Required("agent", &PatrolTest::agent).Required("points", &PatrolTest::points);
    fields.Required("voice", &PatrolTest::voice).Required("greeting", &PatrolTest::greeting);
}

void PatrolTest::Start() {
    PlayOneShotWC(*voice, greeting);
    StartRoutine(Patrol());
}

Routine PatrolTest::Patrol() {
    constexpr float kRest = 1.5f;
    // With three points the order is 0, 1, 2, 0 and so on. The list needs at least one entry, for
    // the index as well as for the modulo.
    for (size_t next = 0;; next = (next + 1) % points.size()) {
        // The rest comes before each walk, the first one included.
        co_await Seconds(kRest);
        agent->SetDestination(points.at(next)->Position());
        co_await Until([this] { return !agent->HasPath(); });
    }
}

}  // namespace zt
