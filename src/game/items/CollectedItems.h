#pragma once

#include "engine/scene/Component.h"
#include "game/session/Item.h"

namespace zt {

class Button;
class GameControllerScript;
class Text;

/// The panel of the mode select in which the player picks the prizes to bring into the next run.
class CollectedItems : public Component {
public:
    Refs<Button> itemButtons;  ///< a page of them; each has a picture and a label as its children
    Ref<Object> noItems;
    Ref<Button> pageNextButton, pageBackButton;
    Ref<Text> pageNumber, itemsUsed;

    /// Moves the choice out of the stored list and into the slots of a run that is starting.
    static void HandOver(GameControllerScript& gc);

    /// Chooses the entry on that button of the page, or takes the choice back.
    void Toggle(int button);
    void NextPage();
    void PreviousPage();

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

private:
    struct CollectedItemToBeUsed {
        Item id;
        int collectedId;  ///< its place in the list
    };

    int EntryOn(int button) const;
    static bool IsChosen(int entry);
    void ShowButton(int button) const;

    /// In the order of choosing, which is that of the slots.
    static inline std::vector<CollectedItemToBeUsed> itemIdsToUse;

    std::vector<Item> collectedItems;
    int page = 1;
};

}  // namespace zt
