#include "game/multiplayer/ClientHandle.h"

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "game/multiplayer/Chat.h"
#include "game/multiplayer/Client.h"
#include "game/online/AccountManager.h"

namespace zt::ClientHandle {
namespace {

constexpr std::array kCaptured = {
    "{0} was captured",
    "{0} was slapped by Tovin",
    "{0} was caught",
    "{0} was so close, yet so far",
    "Tovin had to stop {0}",
    "{0} has vanished",
    "{0} was jumpscared",
    "{0} was outsmarted",
    "{0} just lost",
    "{0} decided to join the spectating party",
    "{0} got pushed to Tovin",
    "{0} could not escape",
    "{0} failed too many math problems",
    "{0} lost in Hide & Seek",
    "{0} likely fell off their chair",
};

constexpr std::array kEscaped = {
    "{0} has escaped",
    "{0} left the school",
    "{0} outran Tovin",
    "{0} won in Hide & Seek",
    "{0} got out of here",
    "{0} fled to get to their friend",
    "{0} carried their notebooks to the exit",
    "{0} was forgotten and escaped",
    "Who forgot about {0}?",
    "Who led {0} escape?",
    "{0} got to the last exit",
    "{0} found the last exit",
    "{0} went to home",
    "{0} avoided being slapped by Tovin",
    "{0} went on vacation",
};

constexpr std::array kLeave = {
    "{0} left the game",
    "{0} disconnected",
    "Think {0} crashed",
    "{0} didn't want to spectate",
    "{0} hopped off from this game",
    "{0} didn't want to help",
    "{0} quit",
    "{0} had enough",
    "There {0} goes",
    "{0} went back to the elevator",
    "{0} didn't want to play anymore",
};

constexpr std::array kJoin = {
    "{0} joined the game",    "{0} wanted to help", "{0} joined the team", "{0} decided to stop by",
    "{0} came to stop Tovin", "Did {0} sneak in?",  "{0} hopped in",
};

/// The computer's entry in the list of players, when nobody plays the head teacher.
const PlayerListItem kComputerTovin{.username = "TovinAI", .device = "null"};

std::string Announce(const auto& table, const std::string& user) {
    return Replace(Random::PickRounded(table), "{0}", user);
}

/// The first two rows of the list show a picture: the account's own, or one fetched by name. A guest's name begins
/// with its mark and has none.
AssetRef<Picture> PictureOf(const std::string& name, bool local) {
    const std::string account = AccountManager::getUsername();
    if (!account.empty() && name == account) return AccountManager::getProfilePicture();
    if ((local && account.empty()) || name.starts_with('<')) return {};
    AccountManager::GetProfilePicture(name);
    return {};
}

}  // namespace

void StartGame(bool isTovin, const std::vector<PlayerListItem>& players, bool isMainPlayer,
               const MultiplayerManager::GameSettings& settings) {
    MultiplayerManager& manager = *MultiplayerManager::instance;
    try {
        const bool computerTovin = settings.PickedTovin == MultiplayerManager::GameSettings::kComputerTovin;
        std::vector<PlayerListItem> list = players;
        if (computerTovin) list.push_back(kComputerTovin);
        if (list.size() < 2) throw Error("A game needs two players.");
        manager.CurrentSettings = settings;
        manager.isMainPlayer = isMainPlayer;
        manager.isAITovin = computerTovin;
        manager.isTovin = !computerTovin && isTovin;
        list[0].profilePicture = PictureOf(list[0].username, true);
        list[1].profilePicture = PictureOf(list[1].username, false);
        // Only the first two rows of the list show a device.
        for (size_t index = 2; index < list.size(); ++index) list[index].device = "null";
        manager.HasMoreThan2Players = list.size() > 2 || computerTovin;
        manager.PlayerList = std::move(list);
    } catch (const std::exception&) {
        if (manager.client) manager.client->service.Disconnect(DisconnectCause::Exception);
        throw;
    }
}

std::string GenerateRandomCapturedMessage(const std::string& user) {
    return Announce(kCaptured, user);
}

std::string GenerateRandomEscapedMessage(const std::string& user) {
    return Announce(kEscaped, user);
}

std::string GenerateRandomLeaveMessage(const std::string& user) {
    return Announce(kLeave, user);
}

std::string GenerateRandomJoinMessage(const std::string& user) {
    return Announce(kJoin, user);
}

void MessageReceive(const std::string& user, const std::string& text) {
    if (Chat::Manager) Chat::Manager->AddMessage("[" + user + "] " + RemoveTags(text));
}

std::string RemoveTags(std::string_view text) {
    std::string bare;
    while (!text.empty()) {
        const size_t open = text.find('<');
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) break;
        bare += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
    return bare + std::string(text);
}

}  // namespace zt::ClientHandle
