/*
 * Moves a companion through two modes split by Billboard: while it is true, LateUpdate turns the
 * object to the main camera and Update does nothing; ActivateWalking clears it, and Update then
 * steers the agent after the player. Start has to run before ActivateWalking, since it fetches
 * agent and saves the speed that is put back.
 */
#include "game/endings/EndingFriend.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "game/session/player/PlayerScript.h"

namespace zt {
namespace {

const Registration<EndingFriend> registration{"EndingFriend"};

/// Close behind the player, and never left behind nor ahead.
constexpr float kBehind = 4;
constexpr float kSlowest = 10;
constexpr float kFastest = 16;
constexpr float kWalking = 0.1f;

}  // namespace

void EndingFriend::Describe(Fields& fields) {
    using Self = EndingFriend;
    fields.Required("player", &Self::player).Required("playerScript", &Self::playerScript);
    fields.Optional("ModelAnim", &Self::ModelAnim).State("Billboard", &Self::Billboard).State("Speed", &Self::Speed);
    fields.Action("ActivateWalking", &Self::ActivateWalking);
}

void EndingFriend::Start() {
    agent = Get<NavAgent>();
    m_Camera = Camera::Main()->object;
    Speed = agent->speed;
    agent->speed = 0;
}

void EndingFriend::Update() {
    if (Billboard) return;
    agent->SetDestination(player->Position() - kBehind * player->Forward());
    // A pace of 5 still gives 10 and one of 20 gives 16, so the friend goes on to its spot even
    // when the player stands still.
    agent->speed = std::clamp(playerScript->MovingMagintude(), kSlowest, kFastest);
    if (ModelAnim) ModelAnim->SetBool("w", Length(agent->Velocity()) >= kWalking);
}

void EndingFriend::LateUpdate() {
    if (!Billboard || !m_Camera) return;
    object.SetRotation(FromYaw(YawOf(m_Camera->Position() - object.Position())));
}

void EndingFriend::ActivateWalking() {
    Billboard = false;
    agent->speed = Speed;
}

}  // namespace zt
