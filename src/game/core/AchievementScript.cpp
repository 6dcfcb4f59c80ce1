/*
 * Builds the achievement list once, in Start, by copying the template row for each entry in the
 * manager's table and filling the copy. An entry's index in the table doubles as its id, which
 * HasEarned is asked about. Start reads AchievementManager::Instance, so the manager must be there
 * first.
 */
#include "game/core/AchievementScript.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AchievementManager.h"

namespace zt {
namespace {

const Registration<AchievementScript> registration{"AchievementScript"};

void FillRow(const Object& row, Achievements id, const PictureRef& secretPicture) {
    const auto& achievement = AchievementManager::Instance->achievements.at(static_cast<size_t>(id));
    const bool earned = AchievementManager::HasEarned(id);
    // A secret one shows its name and rarity even while unearned; its picture and description give
    // way to the secret picture and question marks.
    const bool hidden = achievement.Secret && !earned;
    const auto label = [&](std::string_view name) { return row.FindChild(name)->Get<Text>(); };
    row.FindChild("Picture")->Get<Image>()->image = hidden ? secretPicture : achievement.image;
    label("Name")->text = achievement.name;
    label("Description")->text = hidden ? "? ? ?" : achievement.description;
    label("Rarity")->text = Codec<AchievementManager::AchievementType>::Print(achievement.RareType);
    label("Rarity")->color = AchievementManager::GetAchievementColorType(achievement.RareType);
    // What follows is for earned rows; the others keep the template's own Back colour and Earned
    // label.
    if (!earned) return;
    row.FindChild("Back")->Get<Image>()->color = kWhite;
    label("Earned")->text = "EARNED";
    label("Earned")->color = kGreen;
}

}  // namespace

void AchievementScript::Describe(Fields& fields) {
    fields.Required("template", &AchievementScript::templateRow)
        .Required("SecretTexture", &AchievementScript::SecretTexture);
}

void AchievementScript::Start() {
    for (size_t index = 0; index < AchievementManager::Instance->achievements.size(); ++index) {
        FillRow(Instantiate(*templateRow, templateRow->Parent()), static_cast<Achievements>(index), SecretTexture);
    }
    // Goes last, since the rows are copied from it, and goes at all because it would stay in the
    // list as an unfilled row.
    DestroyImmediate(templateRow);
}

}  // namespace zt
