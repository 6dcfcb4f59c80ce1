#pragma once

#include <string>
#include <vector>

#include "wire/Codec.h"
#include "wire/Messages.h"

namespace zt::hostile {

/// Who the foul player is in the room, and whom he pretends to be or names.
struct Stage {
    int actor = 0;
    std::string nickname;
    std::string userId;
    wire::Player victim;     ///< Another player of the room, whose id is forged and who is named.
    std::string victimMark;  ///< The victim's nickname as the room shows it.
};

/// Every call, event and text action of a running game, each sent in the wrong way: left out, one too few or three
/// too many, with each argument of the wrong type, the largest numbers, far outside the world or a huge text, and
/// every action under another player's id or naming another player. Numbers are finite, since the wire carries no
/// other: `NotFinite` is the one message that has some. None of them may change a game.
std::vector<wire::Content> FoulMessages(const Stage& stage);

/// A pose of the player's own whose place is not a number and infinite, encoded as the encoder would never write it.
wire::Bytes NotFinite(const Stage& stage);

/// A pose of the player's own, as a game of many players sends it, on a ring around a point of the school.
wire::Content Pose(const Stage& stage, int step);

}  // namespace zt::hostile
