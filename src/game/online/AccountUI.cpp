/*
 * Keeps the account panel in step with the stored settings and AccountManager. The settings key
 * "Account" decides whether the player counts as signed in, while the manager supplies the name
 * and picture. Refresh draws what is known at once and, if no picture has been shown yet, starts a
 * routine that draws it when the manager has finished retrieving it.
 */
#include "game/online/AccountUI.h"

#include "engine/base/Base64.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"
#include "game/frontend/SceneFlow.h"
#include "game/online/AccountManager.h"
#include "game/online/Backend.h"

namespace zt {
namespace {

const Registration<AccountUI> registration{"AccountUI"};

void OpenCommunityPage(std::string_view page) {
    // Base64 may contain '+', '/' and '=', which have meanings of their own in an address, so the
    // encoded session is escaped as well.
    ApplicationConfigure::openUrlTo(Backend::PageAddress(
        format("zentrope-community/{}?lite=1&a={}&sl={}", page, AccountUI::GenerateGibberishString(),
               WebRequest::Escape(Base64Encode(AccountManager::sessionId)))));
}

}  // namespace

void AccountUI::Describe(Fields& fields) {
    using Self = AccountUI;
    fields.Required("profilePicture", &Self::profilePicture).Required("accountPicture", &Self::accountPicture);
    fields.Required("accountUsername", &Self::accountUsername).Required("DefaultPicture", &Self::DefaultPicture);
    fields.Action("Refresh", &Self::Refresh).Action("CheckLoggedIn", &CheckLoggedIn);
    fields.Action("LogoutAccount", &Self::LogoutAccount);
    fields.Action("ChangeProfile", &ChangeProfile).Action("LinkAccount", &LinkAccount);
}

void AccountUI::Start() {
    // With no stored account a missing manager is simply created. A stored account without one is
    // an error, and the panel hides itself instead of showing half an account.
    if (!AccountManager::hasInstance()) {
        if (Settings::HasKey("Account")) {
            InputManager::DisplayException(Error("Account Manager instance has not been created."));
            return object.SetActive(false);
        }
        CreateObject("Account Manager").Add<AccountManager>();
    }
    Refresh();
}

void AccountUI::Refresh() {
    if (!Settings::HasKey("Account")) return ShowSignedOut();
    AccountManager::GetLatestProfile();
    if (!accountImage) StartRoutine(WaitForPicture());
    ShowPicture(AccountManager::userProfile);
    const std::string name = AccountManager::getUsername();
    // Until the manager knows the name, the stored one is shown.
    accountUsername->text = name.empty() ? Settings::GetString("Account", "") : name;
}

void AccountUI::CheckLoggedIn() {
    if (Settings::HasKey("Account")) return;
    // AccountScript::Leave loads this scene once the login is done.
    LOAD_TO_SCENE = "MainMenu";
    Scenes::Load("Logon");
}

void AccountUI::LogoutAccount() {
    // A picture routine still waiting would otherwise draw the old account's picture over the
    // signed-out panel.
    StopAllRoutines();
    AccountManager::LogoutSession();
    ShowSignedOut();
}

void AccountUI::ChangeProfile() {
    OpenCommunityPage("manage/profile");
}

void AccountUI::LinkAccount() {
    OpenCommunityPage("linked-accounts");
}

std::string AccountUI::GenerateGibberishString() {
    return "LEAK_PROTECTION_GIBBERISH_"
           "q7Vd2mXo9RbT4kLw1ZsHc8NyE3uJf6PaG0iWr5tKx2BnM7vQe4YhD9l"
           "C1oSg8UzA3jFp6Tw0RkI5dXm2VbN7yLq4HeZ9sOc1GuW8fJa3PiE6rB";
}

Routine AccountUI::WaitForPicture() {
    co_await Until([] { return !AccountManager::RetrievingProfilePicture; });
    co_await NextFrame();
    ShowPicture(AccountManager::userProfile);
}

void AccountUI::ShowPicture(const PictureRef& picture) {
    // Keeps null even while the default is drawn, so the next Refresh still knows that a picture
    // is wanted.
    accountImage = picture;
    profilePicture->image = accountPicture->image = picture ? picture : DefaultPicture;
}

void AccountUI::ShowSignedOut() {
    ShowPicture(nullptr);
    accountUsername->text = "Logged Out";
}

}  // namespace zt
