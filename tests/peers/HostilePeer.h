#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "wire/Transport.h"

namespace zt::hostile {

/// A room client that misbehaves on purpose, from a network address of its own, so that limits per address spare the
/// honest players beside it. Each attack runs on the calling thread.
class HostilePeer {
public:
    /// The room that the attacks open for themselves, away from the honest players.
    static constexpr const char* kOwnRoom = "hostile";

    /// What one wrong message met: the service must refuse it, or end the connection that sent it.
    struct Probe {
        std::string what;
        bool refused = false;
        std::string seen;
    };
    /// The honest player whose name and user id are claimed: by default the room's first player.
    struct Victim {
        std::string room;
        std::string nickname;  ///< Without the guest's mark.
        std::string userId;
    };

    /// `backend` is the server's base address; `from` a local IPv4 address, such as 127.0.0.2.
    HostilePeer(std::string backend, std::string from);

    /// Keeps that many connections open and says nothing on them, opening new ones for those that are closed.
    void StaySilent(int connections, std::stop_token stop);
    /// Asks for guest tickets as fast as it can, and returns how many it got.
    int AskForTickets(int requests);
    /// Joins the room, or `kOwnRoom`, asks for the longest keep-alive, and then reads nothing more.
    void StopReading(const std::string& room, std::stop_token stop);
    /// Joins the room, or `kOwnRoom`, and sends as much as it can, joining again whenever it is put out.
    void Flood(const std::string& room, std::stop_token stop);
    /// Joins the room as a player and reports ready like one. Once the game has started it sends, round after round,
    /// every call, event and text action of the game in the wrong way, and then a flood of poses, until stopped; it
    /// says how many of each it sent.
    void PlayFoul(const std::string& room, std::stop_token stop);
    /// Forged, out-of-role, oversized and malformed messages, and claims on another's name, user id and seat.
    std::vector<Probe> Misbehave(Victim victim);

private:
    struct Session;

    /// A guest ticket and the port of the rooms, or none.
    std::optional<std::pair<std::string, int>> Ticket(const std::string& nickname);
    std::string Get(const std::string& path, int* status = nullptr) const;
    std::unique_ptr<Session> Enter(const std::string& nickname, const std::string& userId, const std::string& room);

    std::string backendHost;
    int backendPort = 0;
    std::string basePath;
    std::string from;
    int guests = 0;
};

}  // namespace zt::hostile
