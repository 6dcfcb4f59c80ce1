/*
 * Lets the player fill named places one by one: Update finds a free place under the reticle and
 * within reach, Place marks it and gives it a cover, and DrawCover deals the covers without
 * repeats until each has been used. The seventh placement swaps _1 and _2.
 */
#include "game/endings/EndingNotebook.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "game/session/player/AimTarget.h"

namespace zt {
namespace {

const Registration<EndingNotebook> registration{"EndingNotebook"};

constexpr std::string_view kFree = "ENDING_NOTEBOOKPLACER";
constexpr std::string_view kTaken = "ENDING_NOTEBOOKPLACED";
/// One place for each notebook of the school.
constexpr int kAllNotebooks = 7;

}  // namespace

void EndingNotebook::Describe(Fields& fields) {
    using Self = EndingNotebook;
    fields.Required("player", &Self::player).Required("NotebooksSprites", &Self::NotebooksSprites);
    fields.Required("_1", &Self::_1).Required("_2", &Self::_2);
    fields.State("Max", &Self::Max);
}

void EndingNotebook::Awake() {
    Done.assign(NotebooksSprites.size(), false);
}

void EndingNotebook::Update() {
    const Ref<Collider> hit = AimTarget::UnderReticle();
    if (!hit || hit->object.Name() != kFree || Distance(hit->object.Position(), player->Position()) >= kReach) return;
    AimTarget::ShowHand();
    if (Time::Scale() != 0 && AimTarget::InteractPressed()) Place(hit->object);
}

void EndingNotebook::Place(Object& place) {
    // The name is the record that a place is taken: Update compares it with kFree, so a renamed
    // place is passed over from then on.
    place.SetName(std::string(kTaken));
    if (const Ref<Sprite> cover = place.GetInChildren<Sprite>()) cover->SetImage(DrawCover());
    if (++Max < kAllNotebooks) return;
    _1->SetActive(true);
    _2->SetActive(false);
}

PictureRef EndingNotebook::DrawCover() {
    // With three covers, the fourth draw finds every flag set and clears them, so left has
    // something to pick from as long as NotebooksSprites is not empty.
    if (std::ranges::all_of(Done, [](bool done) { return done; })) Done.assign(Done.size(), false);
    std::vector<int> left;
    for (int index = 0; index < std::ssize(Done); ++index) {
        if (!Done[index]) left.push_back(index);
    }
    const int drawn = Random::Pick(left);
    Done[drawn] = true;
    return NotebooksSprites.at(drawn);
}

}  // namespace zt
