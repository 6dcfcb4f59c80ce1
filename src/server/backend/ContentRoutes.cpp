/*
 * Serves what the game shows or downloads besides account data: version and notices, pictures, and
 * the level packages. Files are read anew on each request, so a replaced file takes effect without
 * a restart. The JSON routes for pictures and packages only give addresses, which the game then
 * fetches from the plain routes beside them.
 */
#include <ctime>

#include <zlib.h>

#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "server/backend/Paintings.h"
#include "server/backend/Site.h"

namespace zt::server {
namespace {

using enum Site::Method;

// Unix time divided by this gives a day number that changes at midnight UTC: 86,399 gives 0 and
// 86,400 gives 1.
constexpr std::time_t kSecondsPerDay = 24L * 60 * 60;

void AddNews(Site& site, const Path& dataFolder) {
    site.Function(Get, "latestVersion", [](Exchange& exchange) { exchange.ReplyText(kGameVersion.ToString()); });
    site.Function(Get, "zentropeCommunityStatus", [](Exchange& exchange) {
        exchange.Reply({{"available", true}, {"message", "Zentrope Community is available."}});
    });
    // The handler holds its own copy of the path, as the parameter is only a reference. A missing
    // file gives an empty text.
    site.Function(Get, "alertMessage", [file = dataFolder / "alert.txt"](Exchange& exchange) {
        exchange.ReplyText(std::string(Trim(ReadFile(file).value_or(""))));
    });
}

void AddPictures(Site& site, const Path& dataFolder) {
    site.Function(Get, "profilePicture", [&site](Exchange& exchange) {
        const std::string name = exchange.Query("username");
        // An unknown name becomes an Account with id 0. Only the default profile may go on with
        // that, and gets portrait 0 and an empty tag.
        const Account account = site.accounts.Find(name).value_or(Account());
        if (account.id == 0 && name != wire::kDefaultProfile) throw HttpError{kNotFound, "There is no such user."};
        const std::string address = exchange.AddressOf(format("pictures/portrait-{}.png", account.id));
        exchange.Reply({{"success", true}, {"profileUrl", address}, {"tag", account.tag}});
    });
    // At most nine digits keep std::stoi in range, as 999,999,999 fits an int. The portrait is
    // painted from the number alone, without looking up an account.
    site.Serve(Get, R"(/pictures/portrait-(\d{1,9})\.png)",
               [](Exchange& exchange) { exchange.Reply(PaintPortrait(std::stoi(exchange.PathPart())), "image/png"); });

    site.Function(Get, "elevatorArtImage", [](Exchange& exchange) {
        exchange.Reply({{"success", true}, {"imageurl", exchange.AddressOf("pictures/painting.png")}});
    });
    site.Serve(Get, R"(/pictures/painting\.png)", [file = dataFolder / "painting.png"](Exchange& exchange) {
        const std::optional<std::string> own = ReadFile(file);
        // Without a picture in the data folder, the day number picks the landscape, so it stays
        // the same for a whole UTC day.
        exchange.Reply(own ? *own : PaintLandscape(static_cast<int>(std::time(nullptr) / kSecondsPerDay)), "image/png");
    });
}

void AddPackages(Site& site, const Path& packageFolder) {
    const auto read = [packageFolder](const std::string& name) {
        std::optional<std::string> package = ReadFile(packageFolder / name);
        if (!package) throw HttpError{kNotFound, "This server has no school content."};
        return std::move(*package);
    };
    site.Function(Get, "RetrieveTemporaryContent", [read](Exchange& exchange) {
        const std::string level = read("v30_cache");
        // Computed from the file as it is now and sent as decimal text. It covers the level only,
        // not the textures.
        const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(level.data()), level.size());
        exchange.Reply({{"success", true},
                        {"url", exchange.AddressOf("packages/v30_cache")},
                        {"assets", exchange.AddressOf("packages/v30_textures")},
                        {"crc", std::to_string(crc)}});
    });
    // The pattern admits just these two names, so a request cannot choose another path in or
    // outside the folder.
    site.Serve(Get, "/packages/(v30_cache|v30_textures)",
               [read](Exchange& exchange) { exchange.Reply(read(exchange.PathPart()), "application/octet-stream"); });
}

}  // namespace

void AddContentRoutes(Site& site, const Path& dataFolder, const Path& packageFolder) {
    AddNews(site, dataFolder);
    AddPictures(site, dataFolder);
    AddPackages(site, packageFolder);
}

}  // namespace zt::server
