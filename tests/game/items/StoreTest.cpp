/*
 * Tests spending from two sides: another game's save file, rewritten in a temporary home folder,
 * and the store inside the school, which sells offers against its own Bucks. The save tests need
 * no scene, while the store tests enter the school and buy by interacting.
 */
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "game/items/CollabItem.h"
#include "game/items/TremmosStore.h"
#include "support/QuietSchool.h"

namespace zt {
namespace {

class OtherGamesSave : public testing::Test {
protected:
    TemporaryFolder home;
    // Both members are built from home, so it has to be declared before them. The save is given
    // this game's own folder and must find the other game's file from there.
    const Path file = home.Location() / "Brimwell/Pemberlin/Saves/PlayerSaveFile.pemberlin";
    const PemberlinSave save{home.Location() / "varnel/zentrope/"};
};

TEST_F(OtherGamesSave, IsReadAgainForEachPurchaseAndKeepsWhatItHolds) {
    EXPECT_FALSE(save.HasBeenPlayed());
    WriteFile(file, R"({"currentTovinBucks":5})");
    EXPECT_EQ(save.Balance(), 5);
    // 5 does not cover 25, so no balance is returned.
    EXPECT_EQ(save.Spend(25), std::nullopt);

    // Entries it has no use for, nested ones and null included, come back as they were. 12000 less
    // 25 leaves 11975, and the sum spent is added as a new entry.
    WriteFile(file, R"({"hats":[1,{"a":null}],"currentTovinBucks":12000})");
    EXPECT_EQ(save.Spend(25), 11975);
    EXPECT_EQ(ReadFile(file), R"({"hats":[1,{"a":null}],"currentTovinBucks":11975,"spentTovinBucks":25})");
}

TEST_F(OtherGamesSave, IsLeftAloneWhenItMakesNoSense) {
    // Its balance would cover the price, so it is the 999 nested arrays that get this text
    // refused.
    const std::string deep = R"({"currentTovinBucks":50,"a":)" + std::string(999, '[') + std::string(999, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "[]", "{}", R"({"currentTovinBucks":"50"})", deep}) {
        WriteFile(file, text);
        EXPECT_ANY_THROW(save.Spend(1)) << text;
        EXPECT_EQ(ReadFile(file), text);
    }
}

using Store = QuietSchool;

TEST_F(Store, SellsEachOfferOnceToThoseWhoCanPay) {
    Enter();
    auto& store = The<TremmosStore>();
    Face(store.object, 3);
    Hold(Key::W);
    StepSeconds(0.7f);
    Hold(Key::W, false);
    EXPECT_TRUE(store.Tremmo->IsPlaying());

    CollabItem& offer = *store.collabItems.at(0);
    offer.Offer(store, Item::Scissors, 20, PictureOf(Item::Scissors));
    Face(offer.object);
    // One short of the price of 20, so nothing is handed over.
    store.Bucks = 19;
    Interact();
    EXPECT_EQ(gc->SelectedItem(), Item::Nothing);

    store.Bucks = 50;
    Interact();
    // The second try must neither charge nor deliver: 50 less 20 leaves 30, and one slot is
    // filled.
    Interact();
    EXPECT_EQ(store.Bucks, 30);
    EXPECT_EQ(gc->item, (std::array<Item, kSlotCount>{Item::Scissors}));
    EXPECT_EQ(gc->itemSlot.at(0)->image.Name(), "items/store_scissors");

    gc->ResetItem();
    EXPECT_TRUE(gc->audioDevice->IsPlaying());
    gc->audioDevice->Stop();
    // The same item, given directly instead of bought, makes no sound when the slot is reset.
    gc->GetItem(0, Item::Scissors);
    gc->ResetItem();
    EXPECT_FALSE(gc->audioDevice->IsPlaying());
}

}  // namespace
}  // namespace zt
