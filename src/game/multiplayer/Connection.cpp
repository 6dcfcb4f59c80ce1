#include "game/multiplayer/Connection.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/online/AccountManager.h"
#include "wire/Names.h"

namespace zt {
namespace {

const Registration<Connection> registration{"Connection"};

}  // namespace

void Connection::Describe(Fields& fields) {
    fields.Optional("LoadingScreen", &Connection::LoadingScreen).Optional("Status", &Connection::Status);
    fields.Optional("LoadingStatus", &Connection::LoadingStatus);
    fields.Optional("SliderUpdatedValue", &Connection::SliderUpdatedValue);
}

void Connection::SetStatus(const std::string& text) {
    const Ref<Connection> screen = Find<Connection>();
    if (screen && screen->Status) screen->Status->text = text;
}

std::string Connection::GetUsername(bool WithHyphen) const {
    const std::string account = AccountManager::getUsername();
    if (!account.empty() && !AccountManager::getSessionId().empty()) return account;
    const std::string nickname = Settings::GetString("MP_DefUser", "");
    return WithHyphen ? std::string(wire::kGuestMark) + nickname : nickname;
}

void Connection::HasConnected() {
    SliderUpdatedValue = 1;
}

void Connection::SetBestRegion(const std::string& /*region*/) {}

void Connection::UpdateTexts(int /*Default*/, int /*Cooperative*/) {}

void Connection::DisableScreen() {
    StopAllRoutines();
    if (LoadingScreen) LoadingScreen->SetActive(false);
}

}  // namespace zt

namespace zt {

void Connection::ConnectDeepLinkINSCENE(const std::string& /*Code*/) {}

void Connection::Cancel() {
    DisableScreen();
}

}  // namespace zt
