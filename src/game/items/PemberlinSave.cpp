/*
 * Reads and changes the money in another game's JSON save while keeping the rest of its contents.
 * The balance query and the purchase each read the file afresh, so a change that the other game
 * has written in the meantime is picked up. A purchase parses the whole document, edits its
 * balance and its total, and writes everything back.
 */
#include "game/items/PemberlinSave.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace zt {
namespace {

using Document = nlohmann::ordered_json;

constexpr const char* kBalance = "currentTovinBucks";
constexpr const char* kSpent = "spentTovinBucks";
/// Writing a document recurses as deep as it is nested.
constexpr int kDeepestNesting = 100;

Document Read(const Path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw Error("Cannot read " + file.string());
    // Throwing from the callback stops the parse at the first value that is too deep.
    return Document::parse(*text, [](int depth, Document::parse_event_t, Document&) {
        if (depth > kDeepestNesting) throw Error("The Pemberlin save is nested too deeply");
        return true;
    });
}

int64_t BalanceOf(const Document& document) {
    const Document& balance = document.at(kBalance);
    if (!balance.is_number_integer()) throw Error("The Pemberlin save's balance is not a whole number");
    return balance.get<int64_t>();
}

/// The total is only a statistic: one that makes no sense is left alone.
void AddToSpent(Document& document, int cost) {
    // A save without a total counts as 0, so a first purchase of 30 writes 30.
    const Document spent = document.value(kSpent, Document(0));
    // Subtracting the cost from the limit keeps the test itself from overflowing, as adding first
    // could.
    if (!spent.is_number_integer() || spent.get<int64_t>() > std::numeric_limits<int64_t>::max() - cost) return;
    document[kSpent] = spent.get<int64_t>() + cost;
}

}  // namespace

// From /data/Maker/Game this leads to /data/Brimwell/Pemberlin. `folder` is declared before
// `SaveFilePath`, which is built from it.
PemberlinSave::PemberlinSave(const Path& ownDataFolder)
    : folder((std::filesystem::absolute(ownDataFolder) / "../../Brimwell/Pemberlin").lexically_normal()),
      SaveFilePath(folder / "Saves" / "PlayerSaveFile.pemberlin") {}

bool PemberlinSave::HasBeenPlayed() const {
    return std::filesystem::is_directory(folder);
}

int64_t PemberlinSave::Balance() const {
    return BalanceOf(Read(SaveFilePath));
}

std::optional<int64_t> PemberlinSave::Spend(int cost) const {
    Document document = Read(SaveFilePath);
    const int64_t balance = BalanceOf(document);
    if (balance < cost) return std::nullopt;
    document[kBalance] = balance - cost;
    AddToSpent(document, cost);
    WriteFile(SaveFilePath, document.dump());
    return balance - cost;
}

void PemberlinSave::ClearLeftovers() const {
    ClearStaleTemporariesOf(SaveFilePath);
}

}  // namespace zt
