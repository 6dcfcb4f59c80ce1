#pragma once

#include "engine/scene/Component.h"

namespace zt {

class Text;

/// The lobby screen of "MM_Connect": what the networking client reports to the player.
class Connection : public Component {
public:
    /// The connect panel, with the status of entering a room.
    Ref<Object> LoadingScreen;
    Ref<Text> Status;
    /// The start-up status line and bar, which the client fills while it connects.
    std::string LoadingStatus;
    float SliderUpdatedValue = 0;

    static void Describe(Fields& fields);

    /// The status of the screen in the scene, if there is one.
    static void SetStatus(const std::string& text);
    /// The account's name, or else the stored nickname; `WithHyphen` puts a guest's mark in front.
    std::string GetUsername(bool WithHyphen) const;
    void HasConnected();
    void SetBestRegion(const std::string& region);
    /// The players in the lobbies "Competitive" and "Cooperative".
    void UpdateTexts(int Default, int Cooperative);
    /// Stops entering a room and hides the connect panel.
    void DisableScreen();
    /// Joins the room of a launch link while the lobby is shown.
    void ConnectDeepLinkINSCENE(const std::string& Code);
    /// Leaves the room, or stops entering one.
    void Cancel();
};

}  // namespace zt
