#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class MeshRenderer;

namespace wire {
class Value;
}

/// Colours a player's model, part by part, and shows at most one of its accessories. The lobby's preview, the models of
/// the other players and the player's own body each carry one.
class PlayerAvatarApplier : public Component {
public:
    static constexpr int kParts = 5;
    /// Arms, torso, legs, body and hair, then the accessory's number: what travels as the player's "avatar".
    using Full = std::array<std::string, kParts + 1>;

    Refs<MeshRenderer> Arms;
    Ref<MeshRenderer> Torso;
    Refs<MeshRenderer> Legs;
    Refs<MeshRenderer> Body;
    Refs<MeshRenderer> Hair;
    Refs<Object> Accessories;

    static void Describe(Fields& fields);

    /// A text that is no colour leaves its part as it was.
    void Set(const std::string& arms, const std::string& torso, const std::string& legs, const std::string& body,
             const std::string& hair);
    /// Opaque, whatever the alpha.
    static void SetColor(Color color, const Refs<MeshRenderer>& parts);
    static void SetColor(Color color, const Ref<MeshRenderer>& part);
    /// "#RRGGBB" each.
    std::array<std::string, kParts> Get() const;
    Full GetFull() const;
    /// 0 for none; else 1 + the index of the last one shown.
    int GetAccessory() const;
    void SetAccessory(int i);
    /// An avatar as it travels, read as far as it can be: each colour and the accessory that parse.
    struct Look {
        std::array<std::optional<Color>, kParts> colors;
        std::optional<int> accessory;

        /// A property that is no list of texts gives nothing; a short list gives what it holds.
        static Look Read(const wire::Value& avatar);
    };
    void Apply(const Look& look);
    /// Shows the `number`-th alone, counting from 1; 0 shows none.
    static void ShowAccessory(const Refs<Object>& accessories, int number);

    /// The parts of "Arms", "Torso", "Legs", "Body" or "Hair"; anything else is the torso.
    Refs<MeshRenderer> PartsOf(std::string_view part) const;
    /// 0 to 4 in the order above; anything else is the torso's 1.
    static int PartIndex(std::string_view part);
    /// "#RRGGBB", without alpha.
    static std::string ToText(Color color);
};

}  // namespace zt
