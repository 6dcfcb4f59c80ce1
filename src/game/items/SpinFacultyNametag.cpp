/*
 * Keeps a spinning tag in front of the player and writes the account's name on it. The name is
 * filled in once, at the start; without a username the front keeps its own picture. Spin and
 * position are handled in separate callbacks and do not depend on the account.
 */
#include "game/items/SpinFacultyNametag.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WorldText.h"
#include "game/online/AccountManager.h"

namespace zt {
namespace {

const Registration<SpinFacultyNametag> registration{"SpinFacultyNametag"};

constexpr float kDistanceAhead = 2;

std::string_view ColorOf(std::string_view userTag) {
    static constexpr std::pair<std::string_view, std::string_view> kColors[] = {
        {"creator", "#2fad42"},  {"helper", "#2f98ad"}, {"yt", "#FF4040"},
        {"supporter", "yellow"}, {"dev", "blue"},       {"verified", "blue"},
    };
    // The comparison is exact, so the caller lowers the case first: "Creator" then finds
    // "#2fad42".
    for (const auto& [tag, color] : kColors) {
        if (tag == userTag) return color;
    }
    return "";
}

}  // namespace

void SpinFacultyNametag::Describe(Fields& fields) {
    using Self = SpinFacultyNametag;
    fields.Required("player", &Self::player).Required("Front", &Self::Front);
    fields.Required("Front_Blank", &Self::Front_Blank).Required("Front_Text", &Self::Front_Text);
    fields.Optional("Speed", &Self::Speed).Optional("Offset", &Self::Offset);
}

std::string SpinFacultyNametag::HasNameTag(std::string_view username, std::string_view userTag) {
    // Only the name is made literal. Doing it to the finished string would show the colour markup
    // as text too.
    const std::string name = RichText::Literal(username);
    return userTag.empty() ? name : format("<color={}>{}</color>", ColorOf(ToLower(userTag)), name);
}

void SpinFacultyNametag::Start() {
    const std::string username = AccountManager::getUsername();
    if (username.empty()) return;
    Front->SetImage(Front_Blank);
    Front_Text->object.SetActive(true);
    Front_Text->text = HasNameTag(username, AccountManager::UserTag);
}

void SpinFacultyNametag::FixedUpdate() {
    object.Rotate(kUp * Speed * Time::Delta());
}

void SpinFacultyNametag::LateUpdate() {
    // `Offset` is not turned with the player, so it counts along the world's axes.
    object.SetPosition(player->Position() + player->Forward() * kDistanceAhead + Offset);
}

}  // namespace zt
