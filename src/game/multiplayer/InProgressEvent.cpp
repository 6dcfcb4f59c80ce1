/*
 * Turns the snapshot of a running game, and the list of taken items inside it, into JSON text and
 * back. The two levels are separate: DisabledItems holds the text that ItemsToJson makes, so
 * ToJson writes it as an escaped string, and a reader needs FromJson first and ItemsFromJson after
 * it. ToJson and FromJson spell each key by hand, so a new field has to be added to both.
 */
#include "game/multiplayer/InProgressEvent.h"

#include <nlohmann/json.hpp>

namespace zt {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

std::string InProgressEvent::ToJson() const {
    Json json;
    json["Notebooks"] = Notebooks;
    json["Exits"] = Exits;
    json["Settings"] = Settings;
    json["CurrentActor_Tovin"] = CurrentActor_Tovin;
    json["CurrentActor_HasPingPriority"] = CurrentActor_HasPingPriority;
    json["NotebooksCollected"] = NotebooksCollected;
    json["NotebooksTimers"] = NotebooksTimers;
    json["DisabledItems"] = DisabledItems;
    json["LockedDoors"] = LockedDoors;
    json["LockedDarkDoors"] = LockedDarkDoors;
    json["BrokenWindows"] = BrokenWindows;
    return json.dump();
}

InProgressEvent InProgressEvent::FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    InProgressEvent snapshot;
    // An absent key leaves the field's default, so without "NotebooksTimers" there are nine zeros.
    // A key that is present replaces the whole field, whatever its length, and a value of the
    // wrong type throws.
    const auto take = [&](const char* key, auto& field) {
        if (json.contains(key)) json.at(key).get_to(field);
    };
    take("Notebooks", snapshot.Notebooks);
    take("Exits", snapshot.Exits);
    take("Settings", snapshot.Settings);
    take("CurrentActor_Tovin", snapshot.CurrentActor_Tovin);
    take("CurrentActor_HasPingPriority", snapshot.CurrentActor_HasPingPriority);
    take("NotebooksCollected", snapshot.NotebooksCollected);
    take("NotebooksTimers", snapshot.NotebooksTimers);
    take("DisabledItems", snapshot.DisabledItems);
    take("LockedDoors", snapshot.LockedDoors);
    take("LockedDarkDoors", snapshot.LockedDarkDoors);
    take("BrokenWindows", snapshot.BrokenWindows);
    return snapshot;
}

std::string InProgressEvent::ItemsToJson(const std::vector<InProgressItem>& items) {
    // Starting from an explicit array makes an empty list dump as "[]"; a default Json would dump
    // as "null".
    Json list = Json::array();
    for (const InProgressItem& item : items) list.push_back({{"Position", item.Position}, {"Name", item.Name}});
    return list.dump();
}

std::vector<InProgressItem> InProgressEvent::ItemsFromJson(const std::string& text) {
    std::vector<InProgressItem> items;
    for (const Json& entry : Json::parse(text)) {
        InProgressItem item;
        if (entry.contains("Position")) entry.at("Position").get_to(item.Position);
        if (entry.contains("Name")) entry.at("Name").get_to(item.Name);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace zt
