#pragma once

/// What this machine is in the running game. All are safe to ask in single player.
namespace zt {

bool IsMultiplayer();
/// Multiplayer, and the local player is the head teacher.
bool PlaysTovin();
/// Multiplayer, and the local player is not the head teacher.
bool PlaysStudent();
/// Multiplayer, and the local player is the main player.
bool IsMainPlayer();
/// Single player or the main player: the characters and the bell events are decided here.
bool RunsTheSchool();
/// Multiplayer, and some player is the head teacher.
bool IsTovinHuman();
/// Multiplayer with more than two players.
bool IsCrowdedRoom();
/// Multiplayer never stops time: an overlay holds the local player still instead.
bool IsMovementPaused();

/// The share of the way to a pose received from another machine that is made up in this frame.
float PoseCatchUp();

}  // namespace zt
