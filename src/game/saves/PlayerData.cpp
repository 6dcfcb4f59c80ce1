/*
 * Translates a saved run between its record and PlayerData in both directions, checking the values
 * on the way in. FromRecord takes the current layout, while ConvertOldToNew takes the flat older
 * one and has ConvertObjects build the object document from separate members. Both read through a
 * Reader, which tests the record's class name first and throws an Error when a value breaks its
 * limits, so no half-filled run is returned. ToRecord goes the other way without range checks, and
 * the member names it writes must stay the ones FromRecord asks for.
 */
#include "game/saves/PlayerData.h"

#include "engine/base/Base64.h"
#include "game/core/VersionInput.h"

namespace zt::SchoolSaves {
namespace {

using Numbers = std::vector<float>;
using Texts = std::vector<std::string>;

// ToRecord writes this name and FromRecord demands it, so a file saved under any other name is
// refused.
constexpr std::string_view kClassName = "SchoolSaves.PlayerData";
constexpr int kLargestCount = 100'000;
constexpr float kLargestAmount = 1e6f;

/// Reads members, and refuses those that are out of range.
class Reader {
public:
    // Keeps only a reference, so the record must outlive the reader.
    Reader(const Nrbf::Record& record, std::string_view className) : record(record) {
        if (record.className != className) throw Error("The file holds no saved run.");
    }

    bool Flag(std::string_view name) const { return record.Require<bool>(name); }
    // The upper limit comes first, which lets a caller give it alone: Count("Exits", 4) accepts 0
    // to 4, and Count("EventID", 7, -1) accepts -1 to 7, where -1 is the default for a run without
    // an event.
    int Count(std::string_view name, int high = kLargestCount, int low = 0) const { return Within(name, low, high); }
    float Amount(std::string_view name) const { return Within(name, -kLargestAmount, kLargestAmount); }
    Vec3 Vector(std::string_view name) const { return ToVector3(record.Require<Numbers>(name)); }

    // A missing member reads as empty instead of failing. FromRecord relies on this to choose
    // between SaveBIN and SaveXML, and OneOf to fall back on its default.
    std::string Text(std::string_view name) const {
        const auto* text = record.Find<std::string>(name);
        return text ? *text : "";
    }

    /// The first choice is the default.
    std::string OneOf(std::string_view name, std::initializer_list<std::string_view> choices) const {
        const std::string text = Text(name);
        if (text.empty()) return std::string(*choices.begin());
        // The match is exact, case included: with "School" and "School_2" as choices, an empty
        // text has already become "School", but "school" is refused.
        if (std::ranges::count(choices, text) == 0) Refuse(name);
        return text;
    }

    // A list shorter than the slots is accepted and leaves the rest at the default Item. A longer
    // list, or an id that ItemFromId does not know, is refused.
    std::array<Item, kSlotCount> Slots(std::string_view name) const {
        const auto& ids = record.Require<std::vector<int>>(name);
        std::array<Item, kSlotCount> slots{};
        if (ids.size() > slots.size()) Refuse(name);
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            const std::optional<Item> item = ItemFromId(ids[slot]);
            if (!item) Refuse(name);
            slots[slot] = *item;
        }
        return slots;
    }

    // Sets only a lower bound, and longer lists come back whole. Later code indexes the result up
    // to that bound, as ConvertObjects does with its seven notebooks and RestoreFinale with the
    // four exits.
    std::vector<bool> Flags(std::string_view name, size_t fewest) const {
        const auto& flags = record.Require<std::vector<bool>>(name);
        if (flags.size() < fewest) Refuse(name);
        return flags;
    }

    std::vector<Nrbf::Member> Pairs(std::string_view keysName, std::string_view valuesName) const {
        const auto* keys = record.Find<Texts>(keysName);
        // Without keys there are no parameters, and the values are not looked at.
        if (!keys || keys->empty()) return {};
        const auto& values = record.Require<Nrbf::List>(valuesName);
        // The loop below runs over the values and indexes the keys, so unequal lengths would read
        // past the end of the keys.
        if (values.size() != keys->size()) Refuse(valuesName);
        std::vector<Nrbf::Member> pairs;
        for (size_t i = 0; i < values.size(); ++i) {
            const auto* number = std::get_if<float>(&values[i]);
            if (number && !std::isfinite(*number)) Refuse(valuesName);
            pairs.push_back({(*keys)[i], values[i]});
        }
        return pairs;
    }

private:
    [[noreturn]] static void Refuse(std::string_view name) {
        throw Error(format("The saved \"{}\" is out of range.", name));
    }

    template <class Number>
    Number Within(std::string_view name, Number low, Number high) const {
        const Number value = record.Require<Number>(name);
        // Written as a negated acceptance because comparisons with NaN are false: NaN fails the
        // inner test and is refused, whereas "value < low || value > high" would let it through.
        if (!(value >= low && value <= high)) Refuse(name);
        return value;
    }

    const Nrbf::Record& record;
};

// Leaves the document's items empty, so HideTakenPickups hides nothing for a converted run.
SaveXML ConvertObjects(const Nrbf::Record& old, const Reader& read) {
    constexpr std::string_view kGolden = "goldenPos";
    // Pairs the name by which RestoreCharacters looks up a character with the old member that
    // holds its position.
    constexpr std::pair<std::string_view, std::string_view> kCast[] = {
        {"Tovin", "tovinPos"},       {"1st Prize", "firstPos"},
        {"5th Prize", "fifthPos"},   {"GoldenTovin (Removed)", kGolden},
        {"Duzeriru", "duzeriruPos"}, {"Vudi raz Erizerid", "vudiPos"},
        {"Mrs Zude", "zudePos"},     {"Principal of the School", "prinPos"},
        {"Davur Avave", "sweepPos"}, {"Zuriz", "zurizPos"}};
    // The order is that of the flags in "notebooksActive": flag 0 belongs to GeographyNotebook,
    // flag 4 to MathNotebook. Reordering the names would restore the wrong notebooks.
    constexpr std::array kNotebooks{"GeographyNotebook", "EnglishNotebook", "SpellingNotebook", "HistoryNotebook",
                                    "MathNotebook",      "GeologyNotebook", "ScienceNotebook"};
    SaveXML document;
    for (const auto& [name, member] : kCast) {
        // This character is optional and is left out when its position is absent or exactly zero.
        // Find has to be tested first, so that Vector is called only for a member that exists.
        if (member == kGolden && (!old.Find<Numbers>(kGolden) || read.Vector(kGolden) == kZero)) continue;
        // The last value is Active: true for each character but Tovin, who is on only if
        // "spoopMode" was set.
        document.Characters.push_back(
            {std::string(name), read.Vector(member), {}, name != "Tovin" || read.Flag("spoopMode")});
    }
    const std::vector<bool> up = read.Flags("notebooksActive", kNotebooks.size());
    for (size_t i = 0; i < kNotebooks.size(); ++i) document.Notebooks.push_back({kNotebooks[i], up[i]});
    return document;
}

}  // namespace

PlayerData PlayerData::FromRecord(const Nrbf::Record& record) {
    const Reader read(record, kClassName);
    // A text here means the document is Base64; if it is empty, the document is taken from
    // "SaveXML" as it stands and wasPlainText is set.
    const std::string encoded = read.Text("SaveBIN");
    return {
        .Name = read.Text("Name"),
        .Version = read.Text("Version"),
        .Health = read.Amount("Health"),
        .Stamina = read.Amount("Stamina"),
        .Position = read.Vector("Position"),
        .Rotation = read.Vector("Rotation"),
        .Items = read.Slots("Items"),
        .ItemCurrentlySelected = read.Count("ItemCurrentlySelected", kSlotCount - 1),
        .Notebooks = read.Count("Notebooks"),
        .MaxNotebooks = read.Count("MaxNotebooks"),
        .FailedNotebooks = read.Count("FailedNotebooks"),
        .TovinIsAngry = read.Flag("TovinIsAngry"),
        .Angry = read.Amount("Angry"),
        .TemporaryAngry = read.Amount("TemporaryAngry"),
        .TovinWait = read.Amount("TovinWait"),
        .FinaleModeActivated = read.Flag("FinaleModeActivated"),
        .Exits = read.Count("Exits", 4),
        .ExitsReached = read.Flags("ExitsReached", 4),
        .EventID = read.Count("EventID", 7, -1),
        .EventTimer = read.Amount("EventTimer"),
        .Param_ModeSelected = read.OneOf("Param_ModeSelected", {"story", "endless", "hideAndSeekGame"}),
        .Param_ModeType =
            read.OneOf("Param_ModeType", {"Normal", "NULL", "Custom", "Random", "FT", "Stealthy", "Grapple", "Speedy"}),
        .Param_Scene = read.OneOf("Param_Scene", {"School", "School_2"}),
        .ExtraParameters = read.Pairs("Params_Keys", "Params_Values"),
        .document = GetXMLContent(encoded.empty() ? read.Text("SaveXML") : Base64Decode(encoded)),
        .wasPlainText = encoded.empty(),
    };
}

// Members not set here keep their defaults: story mode, Normal, School, no event and four exits
// not reached. The version becomes the running game's, and MaxNotebooks is 7 to agree with the
// seven notebooks from ConvertObjects.
PlayerData PlayerData::ConvertOldToNew(const Nrbf::Record& old) {
    const Reader read(old, "PlayerData");
    return {
        .Name = read.Text("name"),
        .Version = VersionInput::currentVersion.ToString(),
        .Health = read.Amount("playerHealth"),
        .Stamina = read.Amount("stamina"),
        .Position = read.Vector("playerPos"),
        .Rotation = read.Vector("playerRotation"),
        .Items = read.Slots("itemsHas"),
        .ItemCurrentlySelected = read.Count("itemSelected", kSlotCount - 1),
        .Notebooks = read.Count("notebooks"),
        .MaxNotebooks = 7,
        .FailedNotebooks = read.Count("failedNotebooks"),
        .TovinIsAngry = read.Flag("spoopMode"),
        .Angry = read.Amount("tovinAngry"),
        .TemporaryAngry = read.Amount("tovinTempAngry"),
        .TovinWait = read.Amount("tovinWait"),
        .FinaleModeActivated = read.Flag("finaleMode"),
        .Exits = read.Count("exitsTaken", 4),
        .document = ConvertObjects(old, read),
    };
}

Nrbf::Record PlayerData::ToRecord() const {
    std::vector<int> ids;
    for (const Item item : Items) ids.push_back(IdOf(item));
    // Filled in one pass, so that entry i of the keys belongs to entry i of the values, which is
    // how Pairs joins them again.
    Texts keys;
    Nrbf::List values;
    for (const Nrbf::Member& parameter : ExtraParameters) {
        keys.push_back(parameter.name);
        values.push_back(parameter.value);
    }
    return {std::string(kClassName),
            {
                {"Name", Name},
                {"Version", Version},
                {"Health", Health},
                {"Stamina", Stamina},
                {"Position", ToFloat(Position)},
                {"Rotation", ToFloat(Rotation)},
                {"Items", ids},
                {"ItemCurrentlySelected", ItemCurrentlySelected},
                {"Notebooks", Notebooks},
                {"MaxNotebooks", MaxNotebooks},
                {"FailedNotebooks", FailedNotebooks},
                {"TovinIsAngry", TovinIsAngry},
                {"Angry", Angry},
                {"TemporaryAngry", TemporaryAngry},
                {"TovinWait", TovinWait},
                {"FinaleModeActivated", FinaleModeActivated},
                {"Exits", Exits},
                {"ExitsReached", ExitsReached},
                {"EventID", EventID},
                {"EventTimer", EventTimer},
                {"Param_ModeSelected", Param_ModeSelected},
                {"Param_ModeType", Param_ModeType},
                {"Param_Scene", Param_Scene},
                {"Params_Keys", keys},
                {"Params_Values", values},
                {"SaveXML", {}, std::string()},  // only older versions wrote the document as plain text
                {"SaveBIN", Base64Encode(GetCharacterXML(document))},
            }};
}

}  // namespace zt::SchoolSaves
