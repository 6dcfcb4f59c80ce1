/*
 * Answers what part this machine plays by asking the multiplayer manager anew at each call, so no
 * answer is stored here.
 */
#include "game/session/Roles.h"

#include "engine/scene/Time.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {

bool IsMultiplayer() {
    return MultiplayerManager::isActive;
}

bool PlaysTovin() {
    return MultiplayerManager::PlaysTovin();
}

bool PlaysStudent() {
    return IsMultiplayer() && !PlaysTovin();
}

bool IsMainPlayer() {
    return MultiplayerManager::IsMainPlayer();
}

bool RunsTheSchool() {
    return !MultiplayerManager::IsFollower();
}

bool IsTovinHuman() {
    // `instance` is read only once a multiplayer game is known to run.
    return IsMultiplayer() && !MultiplayerManager::instance->isAITovin;
}

bool IsCrowdedRoom() {
    return IsMultiplayer() && MultiplayerManager::instance->HasMoreThan2Players;
}

bool IsMovementPaused() {
    return MultiplayerManager::IsMovementPaused();
}

float PoseCatchUp() {
    constexpr float kRate = 20;
    // At 60 frames a second the share is 20/60, a third; a frame of 0.05 seconds or longer makes
    // up the whole way.
    return Clamp01(Time::UnscaledDelta() * kRate);
}

}  // namespace zt
