// The list of players that is shown while its button is held, and the names and icons that it shows.

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/multiplayer/Client.h"
#include "game/multiplayer/MultiplayerManager.h"
#include "game/online/AccountManager.h"
#include "wire/Names.h"

namespace zt {
namespace {

constexpr std::string_view kGreyName = "<color=#383838>";
constexpr std::string_view kRedName = "<color=red>";
constexpr std::string_view kWhiteName = "<color=white>";
// Takes the place of the third username once that player has moved up to the second row.
// RefreshPlayerList then leaves the entry alone, and MorePlayers shows it like a name, as "(+1
// Player)".
constexpr std::string_view kOnePlayer = "1 Player";

/// Badges by account tag: the colour of the name, and the badge after it.
struct Badge {
    // In lower case, because HasNameTag lowers the account's tag before it compares.
    std::string_view tag;
    std::string_view nameColor;
    std::string_view badge;
};
constexpr Badge kBadges[] = {
    {"creator", "green", "<color=#2fad42><size=8>CREATOR</size></color>"},
    {"helper", "", "<color=#2f98ad><size=8>HELPER</size></color>"},
    {"dev", "", "<color=blue><size=8>DEV</size></color>"},
    {"yt", "", "<color=red><size=8>YT</size></color>"},
    {"supporter", "", "<color=yellow><size=8>SUPPORTER</size></color>"},
    {"verified", "", "<color=blue><size=8>VERIFIED</size></color>"},
};

// Each index here picks the sprite at the same index of DeviceSprites, so both lists must keep one
// order; "webgl" is the browser's.
constexpr std::string_view kDevices[] = {"windows", "macos", "linux", "android", "webgl"};

// The first character alone decides, and an empty name is no guest.
bool IsGuest(const std::string& name) {
    return name.starts_with('<');
}

/// The picture and badge of an entry, as the account service last gave them.
void Dress(PlayerListItem& item, const AssetRef<Picture>& fallback) {
    if (IsGuest(item.username)) {
        item.profilePicture = fallback;
        item.tag.clear();
    } else if (item.username == AccountManager::getUsername()) {
        item.profilePicture = AccountManager::getProfilePicture();
        item.tag = AccountManager::UserTag;
    } else {
        // The account service's latest answer is one shared slot, so it can fit only one other
        // account at a time. Until a picture is there, the fallback stands in.
        item.profilePicture =
            AccountManager::LatestGotProfilePicture ? AccountManager::LatestGotProfilePicture : fallback;
        item.tag = AccountManager::LatestUserTag;
    }
}

/// Whether the player has been caught or has escaped.
bool IsOut(const Client& client, int actor) {
    // An actor with no entry counts as still in the game, and so does one whose entry is false.
    const auto found = client.CapturedPeople.find(actor);
    return found != client.CapturedPeople.end() && found->second;
}

struct Row {
    Ref<Image> picture;
    Ref<Text> name;
    Ref<Image> device;
};

// The panel must hold a row of that name with all three children, since each is used as soon as it
// is looked up.
Row RowOf(const Object& panel, std::string_view name) {
    const Ref<Object> row = panel.FindChild(name);
    return {row->FindChild("Picture")->Get<Image>(), row->FindChild("Name")->Get<Text>(),
            row->FindChild("Device")->Get<Image>()};
}

}  // namespace

std::string MultiplayerManager::GetOtherUsername() const {
    if (PlayerList.empty()) return "";
    // With the local player first, the answer is the second entry; otherwise it is the first, so
    // either order works. A list of one gives its only name, even the local player's own.
    if (PlayerList.size() < 2 || PlayerList[0].username != AccountManager::getUsername()) {
        return PlayerList[0].username;
    }
    return PlayerList[1].username;
}

std::string MultiplayerManager::ShownName(std::string_view nickname) {
    // The room service lets through no other mark than a guest's.
    if (!nickname.starts_with(wire::kGuestMark)) return RichText::Literal(nickname);
    // The mark stays as it is, while the rest is made literal, so that markup typed into a
    // nickname shows as text.
    return std::string(wire::kGuestMark) + RichText::Literal(nickname.substr(wire::kGuestMark.size()));
}

std::string MultiplayerManager::HasNameTag(const PlayerListItem& item) {
    const std::string name = ShownName(item.username);
    const std::string tag = ToLower(item.tag);
    for (const Badge& badge : kBadges) {
        if (badge.tag != tag) continue;
        // Without a colour of its own the name takes whatever stands before it, such as the grey
        // or red prefix of the second row.
        if (badge.nameColor.empty()) return format("{} {}", name, badge.badge);
        return format("<color={}>{}</color> {}", badge.nameColor, name, badge.badge);
    }
    return name;
}

AssetRef<Picture> MultiplayerManager::GetImage(const std::string& device) const {
    for (size_t index = 0; index < std::size(kDevices); ++index) {
        // The match is exact, so callers lower the name first. A DeviceSprites list that is too
        // short gives no icon instead of a read past its end.
        if (device == kDevices[index] && index < DeviceSprites.size()) return DeviceSprites[index];
    }
    return {};
}

std::string MultiplayerManager::MorePlayers() const {
    if (PlayerList.size() <= 2) return "";
    // The two rows already show two players, so five entries give "(+3 Players)". Exactly three
    // give the third one's name instead.
    if (PlayerList.size() > 3) return format("(+{} Players)", PlayerList.size() - 2);
    return format("(+{}{}</color>)", thirdColor, ShownName(PlayerList[2].username));
}

// Update runs this once per press of the button, so the rows keep what they showed then while it
// is held. It needs two entries, and works on PlayerList itself: a name replaced here stays
// replaced.
void MultiplayerManager::RefreshPlayerList() {
    if (!gb) gb = FindObject("Player List", Inactive::Include);
    if (!gb || PlayerList.size() < 2) return;
    // Only the two entries that have rows get a picture and a tag; a third appears as a bare name.
    for (int index = 0; index < 2; ++index) Dress(PlayerList[index], Default);

    const Row first = RowOf(*gb, "Row 1");
    first.picture->image = PlayerList[0].profilePicture;
    first.name->text = HasNameTag(PlayerList[0]);
    first.device->image = GetImage(ToLower(PlayerList[0].device));

    // The list was made at the start; who is still here comes from the room.
    const std::vector<RoomPlayer> others = client->service.OtherPlayers();
    PlayerListItem& second = PlayerList[1];
    std::string prefix;
    thirdColor = kWhiteName;
    // With nobody else left, the second name stays on the list in grey, and a third one does too.
    if (others.empty()) {
        prefix = thirdColor = kGreyName;
    } else if (second.username != others[0].nickname) {
        second.username = others[0].nickname;
        if (IsGuest(second.username)) {
            second.profilePicture = Default;
            Log::Info("Replaced profile picture/tag since the other person left: " + second.username);
        } else {
            // Dress has already run this time, so what is fetched here can reach the row at the
            // next refresh at the earliest.
            AccountManager::GetProfilePicture(second.username);
            Log::Info("Fetching new profile picture/tag since the other person left: " + second.username);
        }
    } else if (IsOut(*client, others[0].actor)) {
        prefix = kRedName;
    }

    // Only a list of three names its third player; a longer one shows a count, which needs no name
    // or colour.
    if (PlayerList.size() == 3) {
        std::string& third = PlayerList[2].username;
        // When the second of A, B and C leaves, the room's first other player is C, who has just
        // taken over B's row. The third entry would name C again, so it becomes the fixed text.
        if (third == second.username) {
            third = kOnePlayer;
        } else if (third != kOnePlayer) {
            if (others.size() < 2) {
                // Too few others remain for a third, so the last known name stays, in grey.
                thirdColor = kGreyName;
            } else if (third != others[1].nickname) {
                third = others[1].nickname;
            } else if (IsOut(*client, others[1].actor)) {
                thirdColor = kRedName;
            }
        }
    }

    const Row row = RowOf(*gb, "Row 2");
    row.picture->image = second.profilePicture;
    row.name->text = prefix + HasNameTag(second);
    row.device->image = GetImage(ToLower(second.device));
    const Ref<Object> more = gb->FindChild("More");
    more->SetActive(PlayerList.size() > 2);
    // MorePlayers reads thirdColor and the third username, so it has to come after both are
    // settled above.
    more->Get<Text>()->text = MorePlayers();
}

void MultiplayerManager::ShowPlayerList(bool shown) {
    // The search must include inactive objects, because hiding the list makes it inactive. Once
    // found it is kept, which spares a search in every frame.
    if (!gb) gb = FindObject("Player List", Inactive::Include);
    if (gb) gb->SetActive(shown);
}

}  // namespace zt
