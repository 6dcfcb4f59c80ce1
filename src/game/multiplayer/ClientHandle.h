#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/World.h"
#include "game/multiplayer/Inbox.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
class Client;
}

/// Applies what the other players send to the local school. The inbox has checked every value before these run.
namespace zt::ClientHandle {

/// The head-teacher player has been told once what an apple does to him.
inline bool AppleKnow = false;
/// The local player's own spray is on its way back from the room.
inline bool SentThatSoda = false;

/// Nothing arrives by it.
void Welcome();

/// `players` holds the nickname and device of each player, the local one first. A name may hold any character.
void StartGame(bool isTovin, const std::vector<PlayerListItem>& players, bool isMainPlayer,
               const MultiplayerManager::GameSettings& settings);

// The poses, which the player and the characters smooth each frame.

void PlayerMovement(Vec3 position, Vec3 rotation);
void NPCMovement(const std::string& name, Vec3 position, Vec3 rotation);
/// The pose of one of many players, on a model of his own that is made when he is first seen.
bool OtherPlayerMovement(const net::Sender& sender, const std::string& userId, Vec3 position, Vec3 rotation);

/// An active character of the cheat panel's list by its name; none outside a school.
Ref<Object> Find(const std::string& name);
/// The model of the player with that user id, in a game of more than two.
Ref<Object> FindPlayer(const std::string& userId);
/// Where another player stands in the local school: the one other figure of a small game, or his model.
Ref<Object> BodyOf(const RoomPlayer& player);

// The calls.

void PlaySound(const std::string& objectName, const std::string& clipName);
void OnRandomEvent(int id);
void OnElevatorEventFromPlayer(bool up, bool cooldown, bool tovin);
bool StartJumprope(const net::Sender& sender, int actor);
void EndJumprope(bool cut);
bool CharacterState(const net::Sender& sender, const std::string& character, int state);
void ItemDropped(int itemId, Vec3 position);

// The events.

void Retarget(const net::Sender& sender, const std::string& character, Vec3 position);
void DoctorAnimation(const std::string& character, int kind, const std::string& parameter, const wire::Value& value);
void AlarmPlaced(Vec3 position);
void AlarmWound(int seconds, Vec3 position);

/// A text action that did not come through the room, such as the notebooks of a game joined while it ran.
void ReceiveAction(const std::string& action, const std::string& userId, const std::string& nickname);

/// The fixed part of the school that `GetIdFromPosition` named. Throws for -1 and for an index past the list.
template <class T>
T& FindObjectFromId(int id) {
    if (id == -1) throw std::invalid_argument("Can't find object.");
    const Refs<T> all = FindAll<T>(Inactive::Include);
    return *all.at(id);
}

// The text actions, in ClientActions.cpp. Each takes the sender as the room knows him, and the fields after its verb.

void Apple(const net::Sender& sender);
void Quarter();
void End(const net::Sender& sender);
void VudiSummon();
void VudiHappy();
void CapturedEnd();
void Teleport();
void Hear(Vec3 noise);
void Whistle(Vec3 noise);
void Soda(const net::Sender& sender, Vec3 position, Vec3 angles);
void ChalkCloud(Vec3 position);
void ZurizSpawnGum(Vec3 position, Vec3 angles);
bool GumHitCharacter(const net::Sender& sender, const std::string& name);
bool GumHitPlayer(const net::Sender& sender, std::optional<int> actor);
void ItemTaken(Vec3 position, const std::string& name);
void Bully(Vec3 position);
void Notebook(const net::Sender& sender, const std::string& name, std::optional<int> count, bool usedQuiz);
void Exit(const std::string& name);
void Select(const net::Sender& sender, std::optional<int> id);
bool Captured(const net::Sender& sender, std::optional<int> actor);
bool Escaped(const net::Sender& sender, std::optional<int> actor);
void Lock(std::optional<int> id);
void LockDark(std::optional<int> id);
void Window(std::optional<int> id);
void AntiHearing(std::optional<int> id);
void MathMachineSolved(std::optional<int> id);
void Squish(const std::string& name);
bool SquishPlayer(const net::Sender& sender, std::optional<int> actor);
void Anger(std::optional<float> value);
void TempAnger(std::optional<float> value);

// The announcements of the mini messages, each naming `user`.

std::string GenerateRandomCapturedMessage(const std::string& user);
std::string GenerateRandomEscapedMessage(const std::string& user);
std::string GenerateRandomLeaveMessage(const std::string& user);
std::string GenerateRandomJoinMessage(const std::string& user);

/// A line of the chat from `user`, whose tags are dropped, so that nobody writes in colours or sizes of his own.
void MessageReceive(const std::string& user, const std::string& text);
/// Without every shortest run from "<" to ">".
std::string RemoveTags(std::string_view text);

}  // namespace zt::ClientHandle
