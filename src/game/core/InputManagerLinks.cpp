/*
 * Turns an invitation link into a join. `RoomCodeOf` checks the link and takes out its code,
 * `CutPlaceOffRoom` splits that into room, region and kind, and `GoToLobby` picks the way to the
 * connection screen by what is running. The parts share their result through the static `MPID`,
 * `MPLobby` and `MPJoin`. At start-up `TakeLaunchLink` goes only as far as the split, while
 * `OnDeepLinkActivated` goes all the way.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/Connection.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "wire/Names.h"

namespace zt {
namespace {

constexpr std::string_view kJoinPath = "_discord/join?secret=";
constexpr std::string_view kConnectScene = "MM_Connect";
constexpr size_t kLongestCode = 96;
/// A longer name is a public room's, which cannot be found without its lobby.
constexpr size_t kLongestPrivateRoom = 6;
constexpr int kDefaultRegion = 1;

// The dash is required because `CutPlaceOffRoom` cuts at one. Characters outside printable ASCII
// and angle brackets are refused, and so is a code of more than 96 characters.
bool IsRoomCode(std::string_view code) {
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '<' && letter != '>'; };
    return code.size() <= kLongestCode && Contains(code, "-") && std::ranges::all_of(code, isPlain);
}

std::optional<std::string> RoomCodeOf(const std::string& link) {
    const std::string path = InputManager::URLRemoveUnneeded(link);
    // Both verbs lead to the same join, and the verb is dropped: "join-ABC123-eu_coop" gives
    // "ABC123-eu_coop".
    for (const std::string_view verb : {"join-", "spectate-"}) {
        const std::string prefix = format("{}{}", kJoinPath, verb);
        if (path.starts_with(prefix) && IsRoomCode(path.substr(prefix.size()))) return path.substr(prefix.size());
    }
    return std::nullopt;
}

struct Place {
    std::string region;
    std::string kind;
};

/// Leaves only the room in `MPID`, and sets `MPLobby`.
Place CutPlaceOffRoom() {
    // The last dash is the border, so a room's name may hold dashes itself. "ABC123-eu_coop"
    // leaves "ABC123" in `MPID` and gives region "eu", kind "coop" and the cooperative lobby. The
    // callers make sure that there is a dash, as `resize` would throw on npos.
    const size_t dash = InputManager::MPID.rfind('-');
    const std::vector<std::string> place = Split(InputManager::MPID.substr(dash + 1), '_');
    InputManager::MPID.resize(dash);
    const std::string kind = place.size() > 1 ? place[1] : "";
    // Without a kind, the lobby of an earlier link must not carry over.
    if (place.size() == 1) InputManager::MPLobby = InputManager::kNoLobby;
    if (kind == "coop") InputManager::MPLobby = InputManager::kCooperativeLobby;
    if (kind == "comp") InputManager::MPLobby = InputManager::kCompetitiveLobby;
    return {place.front(), kind};
}

/// Whether it was another before.
bool ChooseRegion(std::string_view code) {
    // An unknown code falls back to the first region, not to `kDefaultRegion`. The default stands
    // only for a preference that was never stored: then index 1 counts as unchanged and nothing is
    // written.
    const auto* found = std::ranges::find(wire::kRegions, code);
    const int index = found == wire::kRegions.end() ? 0 : static_cast<int>(found - wire::kRegions.begin());
    if (index == Preferences::GetInt("Region", kDefaultRegion)) return false;
    Preferences::SetInt("Region", index);
    return true;
}

/// A link that comes while the lobby is shown leaves the room that the player is in for the new one.
void JoinFromLobby(const Client& client, Connection& screen) {
    // The room is left first. If the screen is still loading inside a room after that, the new
    // join is dropped, and all three fields are reset so that nothing is left pending.
    if (client.service.InRoom()) screen.Cancel();
    const bool busy = screen.LoadingScreen && screen.LoadingScreen->IsActive();
    if (busy && client.service.IsConnected() && client.service.InRoom()) {
        InputManager::MPID.clear();
        InputManager::MPJoin = false;
        InputManager::MPLobby = InputManager::kNoLobby;
        return;
    }
    screen.ConnectDeepLinkINSCENE(InputManager::MPID);
}

void GoToLobby(bool regionChanged) {
    const Ref<MultiplayerManager> manager = MultiplayerManager::isActive ? MultiplayerManager::instance : nullptr;
    const bool started = manager && manager->client && manager->client->Started;
    // With no manager, or with one that has not started outside the connection scene, loading that
    // scene is enough. `MPID` and `MPJoin` stay set for its screen to pick up.
    if (!manager || (!started && Scenes::ActiveName() != kConnectScene)) {
        Settings::SetString("ModeType", "Multiplayer");
        Settings::SetString("ModeSelected", kConnectScene);
        Scenes::Load(kConnectScene);
    } else if (started || regionChanged) {
        // The handler is replaced before the manager is destroyed, so that a disconnect caused by
        // this does not run the previous one. The manager is destroyed at once, so it is gone
        // before the new load begins.
        Client::DisconnectAction = [](const std::exception&, DisconnectCause) {};
        DestroyImmediate(manager->object);
        Scenes::LoadAsync(kConnectScene);
    } else if (const Ref<Connection> screen = Find<Connection>()) {
        JoinFromLobby(*manager->client, *screen);
    }
}

}  // namespace

std::string InputManager::URLRemoveUnneeded(std::string_view text) {
    // The longer form goes first; the other way round, its two slashes would be left behind. One
    // leading space is dropped as well.
    const std::string bare = Replace(Replace(text, "zentrope://", ""), "zentrope:", "");
    return bare.substr(bare.starts_with(' ') ? 1 : 0);
}

void InputManager::OnDeepLinkActivated(const std::string& link) {
    const std::optional<std::string> code = RoomCodeOf(link);
    // A refused link leaves `MPID` and a pending join as they were.
    if (!code) return;
    MPID = *code;
    HandleMPID();
}

bool InputManager::TakeLaunchLink(const std::string& link) {
    const std::optional<std::string> code = RoomCodeOf(link);
    if (!code) return false;
    MPID = *code;
    CutPlaceOffRoom();
    // A manager that woke before the link was read would never see it pending.
    if (instance) MPJoin = true;
    return true;
}

void InputManager::DiscordInteractedJoin(const std::string& code) {
    // Puts the code back into the form of a link, so it passes the same checks. It must therefore
    // start with "join-" or "spectate-".
    OnDeepLinkActivated(format("{}{}", kJoinPath, code));
}

void InputManager::HandleMPID() {
    if (!Contains(MPID, "-")) return;
    const auto [region, kind] = CutPlaceOffRoom();
    // `MPID` holds only the room by now, so its length is the name's. "ABCDEFGH-eu" stops here,
    // since 8 letters are more than 6 and no lobby is named, while "ABCDEFGH-eu_coop" goes on. A
    // join that is already pending is not started twice.
    if (MPJoin || (kind != "coop" && kind != "comp" && MPID.size() > kLongestPrivateRoom)) return;
    MPJoin = true;
    GoToLobby(ChooseRegion(region));
}

}  // namespace zt
