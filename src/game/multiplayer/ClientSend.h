#pragma once

#include <string>

#include "engine/base/Math.h"

/// What the school tells the other players. In a single-player game every one of these does nothing, so a caller needs
/// no test of its own. Rotations are Euler angles in degrees.
namespace zt::ClientSend {

/// "x,y,z", as a text action carries a vector.
std::string VectorText(Vec3 vector);
/// The same with each number rounded to a whole one.
std::string WholeVectorText(Vec3 vector);

/// A verb, ":" and its arguments.
void SendActionToOtherPlayer(const std::string& action);
void PlayerMovement(Vec3 position, Vec3 rotation);
void NPCMovement(const std::string& objectName, Vec3 position, Vec3 rotation);
void PlaySoundClip(const std::string& objectName, const std::string& clipName);
void SendCharacterState(const std::string& character, int state);
/// Asks whoever drives the character to send it to the local player, who stands at `position`.
void Retarget(const std::string& character, Vec3 position);
void DoctorTrigger(const std::string& parameter);
void DoctorFlag(const std::string& parameter, bool value);

void StartJumpropeEvent();
void EndJumpropeEvent(bool cut);
void RandomEvent(int id);
void SendElevatorEventFromPlayer(bool up, bool cooldown);
void SendElevatorEventAI(bool up, bool cooldown);

void SODA(Vec3 position, Vec3 rotation);
void DropItem(int itemId, Vec3 position);
void SetAlarm(Vec3 position);
void Tick(int seconds, Vec3 position);
void MessageSend(const std::string& text);

}  // namespace zt::ClientSend
