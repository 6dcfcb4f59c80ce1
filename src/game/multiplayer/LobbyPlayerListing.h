#pragma once

#include "engine/net/RoomClient.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {

class Dropdown;
class Image;
class Text;
class TextField;

/// The panel of a private room in the lobby: the first three other players with their pictures, a count of the rest,
/// and for the host the rules of the game, the room's size and the start. Without its controls it only keeps the rules.
class LobbyPlayerListing : public Component {
public:
    static constexpr int kSlots = 3;
    static constexpr float kPictureTimeout = 15;

    bool CurrentlyFetchingProfilePicture = false;
    /// Each holds a name text and a picture.
    Ref<Object> Player_1;
    Ref<Object> Player_2;
    Ref<Object> Player_3;
    Ref<Text> MorePlayerCount;
    Ref<Object> HostControls;
    Ref<Object> SettingsPanel;
    Ref<Object> CharacterEnabler;
    Ref<Object> GoButton;
    /// Shown for a guest, and for a player whose picture does not come.
    PictureRef DefaultPicture;

    Ref<Dropdown> MaxPlayerDropdown;
    Ref<Dropdown> RandomEventsDropdown;
    Ref<Dropdown> SecondFloorDropdown;
    Ref<Dropdown> NotebooksDropdown;
    Ref<TextField> NotebooksCustomField;
    Ref<Dropdown> CustomTovinDropdown;
    Ref<Dropdown> InProgressDropdown;
    Ref<Dropdown> QuizDropdown;
    Ref<Dropdown> SodaFriendlyFireDropdown;
    Ref<Dropdown> NotebookRespawningDropdown;
    Ref<Dropdown> PerPlayerPickupsDropdown;
    Ref<TextField> TovinSpeedField;
    Ref<Dropdown> InfiniteItemsDropdown;
    Ref<TextField> PlayerSpeedField;
    Ref<TextField> InfiniteCooldownField;

    MultiplayerManager::GameSettings Settings;

    static void Describe(Fields& fields);
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void UpdateList();
    /// One at a time; a guest, a picture that does not come and a failed fetch all show `DefaultPicture`.
    Routine FetchProfilePicture(std::string username, Ref<Image> picture, Ref<Text> nameText);
    void OnMaxPlayersChanged(int index);
    void EnableCharacter(int i);
    void StartTheGame();
    static std::string RemoveTags(const std::string& text);
    static std::string NameTagColor(const std::string& tag, const std::string& user);

    // The rules, as their controls change them. Each clamps what it stores and shows the clamp in its field.

    void OnRandomEvents(int i);
    void OnSecondFloor(int i);
    void OnNotebooks(int i);
    void OnNotebooksCustom(const std::string& text);
    void OnNotebooksCustomEnd(const std::string& text);
    void OnCustomTovin(int i);
    void OnNotebookRespawning(int i);
    void OnTovinSpeed(const std::string& text);
    void OnTovinSpeedEnd(const std::string& text);
    void OnPlayerSpeed(const std::string& text);
    void OnPlayerSpeedEnd(const std::string& text);
    void OnInfiniteItems(int i);
    void OnInfiniteCooldown(const std::string& text);
    void OnInfiniteCooldownEnd(const std::string& text);

private:
    bool HasControls() const;
    void RebuildTovinChoice();
    void FillSlot(const Ref<Object>& slot, const RoomPlayer* player);
    /// In each one's avatar, which may arrive after him.
    void PaintPortraits(const std::vector<RoomPlayer>& others) const;
    /// The players' actors and names, to notice a change of the room.
    std::string RoomSignature() const;

    std::string lastRoom;
};

}  // namespace zt
