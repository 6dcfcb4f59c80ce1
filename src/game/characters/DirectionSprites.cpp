/*
 * Turns the main camera's bearing around a body into the index of a drawn direction. The derived
 * classes call FindAngle each frame and then show the object or picture with that index.
 */
#include "game/characters/DirectionSprites.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"

namespace zt {
namespace {

const Registration<DrDivuroSpriteScript> doctorRegistration{"DrDivuroSpriteScript"};
const Registration<FirstPrizeSpriteScript> robotRegistration{"FirstPrizeSpriteScript"};

}  // namespace

void DirectionSprites::Describe(Fields& fields) {
    fields.Required("body", &DirectionSprites::body).State("angle", &DirectionSprites::angle);
}

// Needs at least one direction, as the count is a divisor. Without a main camera the last angle is
// kept.
void DirectionSprites::FindAngle(size_t directions) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float degrees = WrapAngle(YawOf(body->Right()) - YawOf(camera->Position() - body->Position()));
    // With 8 directions each covers 45 degrees: 100 degrees gives 2.2 and so 2, while 350 rounds
    // up to 8, which the remainder brings back to 0.
    angle = RoundToInt(degrees / 360 * static_cast<float>(directions)) % static_cast<int>(directions);
}

void DrDivuroSpriteScript::Describe(Fields& fields) {
    DirectionSprites::Describe(fields);
    fields.Required("sprites", &DrDivuroSpriteScript::sprites);
}

void DrDivuroSpriteScript::Update() {
    FindAngle(sprites.size());
    // Switching the others off in the same pass leaves one object showing.
    for (int index = 0; index < std::ssize(sprites); ++index) sprites[index]->SetActive(index == angle);
}

void FirstPrizeSpriteScript::Describe(Fields& fields) {
    DirectionSprites::Describe(fields);
    fields.Required("sprites", &FirstPrizeSpriteScript::sprites);
}

void FirstPrizeSpriteScript::Update() {
    FindAngle(sprites.size());
    Get<Sprite>()->SetImage(sprites.at(angle));
}

}  // namespace zt
