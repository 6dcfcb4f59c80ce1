#pragma once

#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "server/rooms/Admission.h"

namespace zt::server {

struct ServerOptions {
    Path dataFolder;
    Path packageFolder;
    std::string host = "127.0.0.1";
    /// TCP for the backend and UDP for the rooms; 0 picks free ones.
    int port = 0;
    /// The UDP port that players are sent to, when something passes their datagrams on to ours; 0 for ours.
    int advertisedRoomPort = 0;
    /// The threads that send the rooms' datagrams, each from a UDP port of its own, counted up from `port`. What
    /// passes datagrams on to us passes them to one port, so with an advertised port there is one.
    int roomThreads = 8;
    /// PEM files; without them the backend speaks plain HTTP.
    Path certificate;
    Path privateKey;
    Availability availability;
    AddressLimits perAddress;
};

/// The backend and the room service, serving on threads of their own for as long as this lives.
class Server {
public:
    /// Throws when the data cannot be opened or a port cannot be bound.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// What the game is given as its server.
    const std::string& BaseAddress() const { return baseAddress; }
    int RoomPort() const;

private:
    struct Services;
    std::unique_ptr<Services> services;
    std::string baseAddress;
};

}  // namespace zt::server
