/*
 * Builds the services, registers the routes on the site, then starts listening and runs the rooms
 * on a thread of their own. The destructor raises the stop flag and waits for that thread before
 * the services go.
 */
#include "server/Server.h"

#include <future>

#include "engine/base/Strings.h"
#include "server/Scores.h"
#include "server/backend/Site.h"
#include "server/rooms/RoomService.h"
#include "wire/Names.h"

namespace zt::server {

// Members are built in the order they are declared and destroyed in reverse, so the database must
// stay ahead of the accounts and scores that refer to it, and the accounts ahead of admission and
// the site.
struct Server::Services {
    explicit Services(const ServerOptions& options)
        : database(options.dataFolder),
          admission(accounts, options.availability, options.perAddress),
          rooms(options.host, options.port, admission, options.advertisedRoomPort != 0 ? 1 : options.roomThreads),
          site(accounts, options.certificate, options.privateKey) {}

    Database database;
    Accounts accounts{database};
    Scores scores{database};
    Admission admission;
    RoomService rooms;
    Site site;

    std::atomic<bool> stopping = false;
    std::future<void> servingRooms;
};

Server::Server(const ServerOptions& options) : services(std::make_unique<Services>(options)) {
    Site& site = services->site;
    AddAccountRoutes(site);
    AddGameServiceRoutes(site);
    RoomService& rooms = services->rooms;
    const int advertised = options.advertisedRoomPort;
    AddMultiplayerRoutes(site, services->admission,
                         [&rooms, advertised] { return advertised != 0 ? advertised : rooms.PortForNewcomer(); });
    AddContentRoutes(site, options.dataFolder, options.packageFolder);
    AddPages(site);
    AddShopRoutes(site, options.dataFolder);
    AddScoreRoutes(site, services->scores);

    // Listening comes after all routes are added, so no early request misses one. The address uses
    // the port that Listen returns, since the option may be 0.
    baseAddress = format("{}://{}:{}/{}", site.scheme, options.host, site.Listen(options.host, options.port),
                         wire::kFunctionsPath);
    services->servingRooms = std::async(std::launch::async, [this] { services->rooms.Run(services->stopping); });
}

int Server::RoomPort() const {
    return services->rooms.Port();
}

Server::~Server() {
    // The flag must be set before the wait, or the rooms would not be told to stop. Using wait
    // rather than get keeps an exception from Run out of the destructor.
    services->stopping = true;
    services->servingRooms.wait();
}

}  // namespace zt::server
