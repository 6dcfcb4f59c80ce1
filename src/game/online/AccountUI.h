#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace zt {

class Image;
class Text;

/// The menu's account panel: who is signed in, and the ways to sign in and out.
class AccountUI : public Component {
public:
    Ref<Image> profilePicture, accountPicture;
    Ref<Text> accountUsername;
    PictureRef DefaultPicture;

    static void Describe(Fields& fields);
    void Start() override;

    void Refresh();
    /// Sends a player who is signed out to the login screen.
    static void CheckLoggedIn();
    void LogoutAccount();
    static void ChangeProfile();
    static void LinkAccount();
    /// Pushes the session out of the part of an address that a browser shows.
    static std::string GenerateGibberishString();

private:
    Routine WaitForPicture();
    void ShowPicture(const PictureRef& picture);
    void ShowSignedOut();

    PictureRef accountImage;
};

}  // namespace zt
