#include "server/Server.h"

#include <future>

#include "engine/base/Strings.h"
#include "server/backend/Site.h"
#include "server/rooms/RoomService.h"

namespace zt::server {

struct Server::Services {
    explicit Services(const ServerOptions& options)
        : database(options.dataFolder),
          admission(accounts, options.availability),
          rooms(options.host, options.port, admission),
          site(accounts, options.certificate, options.privateKey) {}

    Database database;
    Accounts accounts{database};
    Admission admission;
    RoomService rooms;
    Site site;

    std::atomic<bool> stopping = false;
    std::future<void> servingRooms;
    std::future<void> servingSite;
};

Server::Server(const ServerOptions& options) : services(std::make_unique<Services>(options)) {
    Site& site = services->site;
    AddAccountRoutes(site);
    AddGameServiceRoutes(site);
    AddMultiplayerRoutes(site, services->admission,
                         options.advertisedRoomPort != 0 ? options.advertisedRoomPort : services->rooms.Port());
    AddContentRoutes(site, options.dataFolder, options.packageFolder);
    AddPages(site);

    const int port = options.port == 0 ? site.http->bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !site.http->bind_to_port(options.host, port))) {
        throw std::runtime_error(format("Cannot listen on {}:{}.", options.host, options.port));
    }
    baseAddress = format("{}://{}:{}/_functions/", site.scheme, options.host, port);

    services->servingSite = std::async(std::launch::async, [&site] { site.http->listen_after_bind(); });
    services->servingRooms = std::async(std::launch::async, [this] { services->rooms.Run(services->stopping); });
}

int Server::RoomPort() const {
    return services->rooms.Port();
}

Server::~Server() {
    services->stopping = true;
    services->servingRooms.wait();
    // The web server ignores a stop that comes before it has begun to listen, and takes only one after that.
    constexpr std::chrono::milliseconds kGlance{1};
    while (!services->site.http->is_running() && services->servingSite.wait_for(kGlance) != std::future_status::ready) {
    }
    services->site.http->stop();
    services->servingSite.wait();
}

}  // namespace zt::server
