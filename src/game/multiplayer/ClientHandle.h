#pragma once

#include <string>
#include <vector>

#include "game/multiplayer/MultiplayerManager.h"

/// Applies what the other players send to the local game.
namespace zt::ClientHandle {

/// `players` holds the nickname and device of each player, the local one first. A name may hold any character.
void StartGame(bool isTovin, const std::vector<PlayerListItem>& players, bool isMainPlayer,
               const MultiplayerManager::GameSettings& settings);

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
