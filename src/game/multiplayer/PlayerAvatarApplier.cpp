/*
 * Carries a player's look between a model and the texts that travel. Outward, Get and GetFull read
 * the colours off the renderers and the accessory off the active objects, so the model itself
 * holds the state. Inward, Look::Read parses a received list without touching a model, and Apply
 * then changes only what parsed. Both directions rely on the one order of parts in kPartNames,
 * with the accessory last.
 */
#include "game/multiplayer/PlayerAvatarApplier.h"

#include "engine/base/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "wire/Value.h"

namespace zt {
namespace {

const Registration<PlayerAvatarApplier> registration{"PlayerAvatarApplier"};

// This order is also that of the texts in Set, the colours in Get and Look, and the cases in
// PartsOf; they must change together.
constexpr auto kPartNames = std::to_array<std::string_view>({"Arms", "Torso", "Legs", "Body", "Hair"});
constexpr int kTorso = 1;
constexpr float kFullChannel = 255;

// The first renderer speaks for its whole part, since SetColor paints them all alike. A part with
// none reads as white.
std::string FirstColor(const Refs<MeshRenderer>& parts) {
    return parts.empty() || !parts.front() ? PlayerAvatarApplier::ToText(kWhite)
                                           : PlayerAvatarApplier::ToText(parts.front()->color);
}

}  // namespace

void PlayerAvatarApplier::Describe(Fields& fields) {
    using Self = PlayerAvatarApplier;
    fields.Required("Arms", &Self::Arms).Required("Torso", &Self::Torso).Required("Legs", &Self::Legs);
    fields.Required("Body", &Self::Body).Required("Hair", &Self::Hair).Optional("Accessories", &Self::Accessories);
    fields.Action("SetAccessory", &Self::SetAccessory);
}

void PlayerAvatarApplier::Set(const std::string& arms, const std::string& torso, const std::string& legs,
                              const std::string& body, const std::string& hair) {
    const std::array<const std::string*, kParts> texts{&arms, &torso, &legs, &body, &hair};
    for (int part = 0; part < kParts; ++part) {
        if (const auto color = Color::FromHtml(*texts.at(part))) SetColor(*color, PartsOf(kPartNames.at(part)));
    }
}

void PlayerAvatarApplier::SetColor(Color color, const Refs<MeshRenderer>& parts) {
    for (const Ref<MeshRenderer>& part : parts) {
        if (part) part->color = color.WithAlpha(1);
    }
}

void PlayerAvatarApplier::SetColor(Color color, const Ref<MeshRenderer>& part) {
    SetColor(color, Refs<MeshRenderer>{part});
}

std::array<std::string, PlayerAvatarApplier::kParts> PlayerAvatarApplier::Get() const {
    return {FirstColor(Arms), FirstColor({Torso}), FirstColor(Legs), FirstColor(Body), FirstColor(Hair)};
}

PlayerAvatarApplier::Full PlayerAvatarApplier::GetFull() const {
    const auto colors = Get();
    Full full;
    std::ranges::copy(colors, full.begin());
    full.back() = std::to_string(GetAccessory());
    return full;
}

int PlayerAvatarApplier::GetAccessory() const {
    int shown = 0;
    for (size_t index = 0; index < Accessories.size(); ++index) {
        // The loop runs on after a hit, so with the first and third active the result is 3.
        if (Accessories[index] && Accessories[index]->IsActiveSelf()) shown = static_cast<int>(index) + 1;
    }
    return shown;
}

void PlayerAvatarApplier::SetAccessory(int i) {
    ShowAccessory(Accessories, i);
}

void PlayerAvatarApplier::ShowAccessory(const Refs<Object>& accessories, int number) {
    for (const Ref<Object>& accessory : accessories) {
        // Hiding them all first is what keeps two from showing at once, and it makes any number
        // outside the list show none.
        if (accessory) accessory->SetActive(false);
    }
    const bool listed = number > 0 && number <= static_cast<int>(accessories.size());
    if (listed && accessories.at(number - 1)) accessories.at(number - 1)->SetActive(true);
}

PlayerAvatarApplier::Look PlayerAvatarApplier::Look::Read(const wire::Value& avatar) {
    Look look;
    const wire::List* list = avatar.If<wire::List>();
    if (!list) return look;
    // One step past the colours, for the accessory at index 5; later items are ignored. An item
    // that is no text is skipped but still takes up its place, so the ones after it keep their
    // parts.
    for (size_t index = 0; index < list->size() && index <= kParts; ++index) {
        const std::string* text = (*list)[index].If<std::string>();
        if (!text) continue;
        if (index < kParts) {
            look.colors.at(index) = Color::FromHtml(*text);
        } else {
            look.accessory = ParseInt(*text);
        }
    }
    return look;
}

void PlayerAvatarApplier::Apply(const Look& look) {
    for (int part = 0; part < kParts; ++part) {
        if (const auto color = look.colors.at(part)) SetColor(*color, PartsOf(kPartNames.at(part)));
    }
    // A missing accessory leaves the shown one alone, while a received "0" takes it off.
    if (look.accessory) SetAccessory(*look.accessory);
}

Refs<MeshRenderer> PlayerAvatarApplier::PartsOf(std::string_view part) const {
    switch (PartIndex(part)) {
        case 0: return Arms;
        case 2: return Legs;
        case 3: return Body;
        case 4: return Hair;
        // Takes in the torso's own index 1, which is also what PartIndex gives for an unknown
        // name.
        default: return {Torso};
    }
}

int PlayerAvatarApplier::PartIndex(std::string_view part) {
    const auto found = std::ranges::find(kPartNames, part);
    return found == kPartNames.end() ? kTorso : static_cast<int>(found - kPartNames.begin());
}

std::string PlayerAvatarApplier::ToText(Color color) {
    // The clamp keeps each channel to two digits: 0.2, 1.5 and 0 become 51, 255 and 0, and so
    // "#33FF00".
    const auto channel = [](float value) { return RoundToInt(Clamp01(value) * kFullChannel); };
    return format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace zt
