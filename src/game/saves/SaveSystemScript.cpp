/*
 * Runs the save menu: it lists the files, shows the details of the chosen one, and loads, writes
 * or deletes it. RefreshSaves builds the entries, and a click on one leads to OpenSave, which sets
 * saveFileName, saveTitle and pending. LoadFile, OverwriteSave and DeleteFile act on that choice,
 * so OpenSave has to come first. Both ways of saving end in Write, which rebuilds the list and
 * opens the saved file again.
 */
#include "game/saves/SaveSystemScript.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "game/core/AchievementManager.h"
#include "game/core/GameSystem.h"
#include "game/core/InputManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/Settings.h"
#include "game/core/VersionInput.h"
#include "game/core/console.h"
#include "game/saves/SaveSystem.h"
#include "game/session/RunRules.h"
#include "game/session/controller/GameControllerScript.h"

namespace zt {
namespace {

using SchoolSaves::PlayerData;

const Registration<SaveSystemScript> registration{"SaveSystemScript"};

constexpr int kLongestShownTitle = 60;
constexpr Time::DateTime kDateOfUnreadableSaves{2021, 5, 7, 19, 26, 23};

// Fills {VERSION} and {PROBLEMS} in the details. The problems are rich text that starts with its
// own colour.
struct Verdict {
    std::string version;
    std::string problems;
};

// The order of the tests matters: a stamina of 0 marks the save as older than 1.4 whatever version
// it names, and only then does a lacking version mean older than 1.5. For a legacy file the ending
// becomes the warning about conversion, except in the verdict for the current version, which has
// no ending.
Verdict Judge(const std::string& versionText, float stamina, bool legacy) {
    const auto ending = [legacy](std::string_view current) {
        return std::string(legacy
                               ? " File was saved in the old save format. You might experience issues once we convert "
                                 "the save file to the new format."
                               : current);
    };
    const std::optional<Version> version = Version::Parse(versionText);
    // Text that is there but does not parse makes OpenSave treat the whole save as unreadable.
    // Empty text passes, since it stands for a save without a version.
    if (!version && !versionText.empty()) throw Error("The save's version is not a version number.");
    if (stamina == 0) {
        return {"< V1.4", "<#c26904>Save was saved before version 1.4. You'll start up with no stamina." + ending("")};
    }
    if (!version)
        return {"< V1.5", "<#dff516>Save was saved before version 1.5." + ending(" No minor problems found!")};
    const std::string number = version->ToString();
    if (*version == VersionInput::currentVersion) return {number, "<#16f51a>Save is up to date! No problems found."};
    if (*version > VersionInput::currentVersion) {
        return {number,
                "<#c26904>Save was saved on version " + number + ". The save file may not load properly." + ending("")};
    }
    return {number, "<#dff516>Save was saved on version " + number + "." + ending(" You may experience small issues.")};
}

std::string GetFullDateTime(double unixTime) {
    constexpr std::array kDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    const Time::DateTime at = Time::ToLocal(unixTime);
    // c_encoding counts from Sunday as 0, which is why kDays starts there, while months count from
    // 1 and need the shift. For 7 May 2021, 19:26:23, the weekday is 5 and the month index 4,
    // giving "Friday, 7 May 2021 | 19:26:23".
    const std::chrono::weekday weekday{std::chrono::year(at.year) / at.month / at.day};
    return format("{}, {} {} {} | {:02}:{:02}:{:02}", kDays.at(weekday.c_encoding()), at.day, kMonths.at(at.month - 1),
                  at.year, at.hour, at.minute, at.second);
}

// For titles and file names, which come from outside and must not act as rich text. The cut comes
// first, so it cannot split anything that Literal adds.
std::string Shown(const std::string& outsideText) {
    return RichText::Literal(Left(outsideText, kLongestShownTitle));
}

// Either the achievement or a nonzero NULL_FirstTime lifts the lock; a setting that is absent
// counts as 0.
bool IsLockedNull(const PlayerData& save) {
    return save.Param_ModeType == "NULL" && !AchievementManager::HasEarned(Achievements::undefined) &&
           Settings::GetInt("NULL_FirstTime", 0) == 0;
}

// Mind the crossed names: the setting "ModeSelected" takes the scene, and the save's
// Param_ModeSelected goes to "CurrentMode".
void StoreMode(const PlayerData& save) {
    Settings::SetString("CurrentMode", save.Param_ModeSelected);
    Settings::SetString("ModeType", save.Param_ModeType);
    Settings::SetString("ModeSelected", save.Param_Scene);
}

void RestoreHideAndSeek(const PlayerData& save) {
    for (const Nrbf::Member& parameter : save.ExtraParameters) {
        const std::string& key = parameter.name;
        // The parameters come from the file, so only the listed keys may reach the settings;
        // otherwise a save could change any setting.
        if (std::ranges::count(SchoolSaves::kHideAndSeekKeys, key) == 0) continue;
        // The stored type decides the setter. A value that is neither an int nor a string is left
        // out.
        if (const auto* number = std::get_if<int>(&parameter.value)) Settings::SetInt(key, *number);
        if (const auto* text = std::get_if<std::string>(&parameter.value)) Settings::SetString(key, *text);
    }
}

}  // namespace

void SaveSystemScript::Describe(Fields& fields) {
    using Self = SaveSystemScript;
    fields.Required("saveObject", &Self::saveObject).Required("list", &Self::list).Required("text", &Self::text);
    fields.Required("saveDetailsObject", &Self::saveDetailsObject).Required("saveDetails", &Self::saveDetails);
    fields.Required("saveAsButton", &Self::saveAsButton).Required("saveButton", &Self::saveButton);
    fields.Required("loadText", &Self::loadText).Required("loader", &Self::loader);
    fields.Action("LoadFile", &Self::LoadFile).Action("SaveFile", &Self::SaveFile).Action("Close", &Self::Close);
    fields.Action("OverwriteSave", &Self::OverwriteSave).Action("DeleteFile", &Self::DeleteFile);
}

void SaveSystemScript::Start() {
    // Kept before OpenSave first overwrites this text, because the placeholders are gone from the
    // label afterwards.
    templateDescription = saveDetails->text;
    IsSchoolScene = InSchool();
    // Saving needs a running game, so outside a school both buttons are hidden.
    saveAsButton->SetActive(IsSchoolScene);
    saveButton->SetActive(IsSchoolScene);
    if (IsSchoolScene) {
        loadText->text =
            "Resume this save's progress?\n<#FF0000>Remember that any progress made right now will be lost!";
    }
    RefreshSaves();
}

void SaveSystemScript::Update() {
    // Escape is left alone while a title is being typed, and once the loader is showing.
    if (Input::WentDown(Key::Escape) && !Ui::IsTyping() && !loader->object.IsActive()) Close();
}

void SaveSystemScript::RefreshSaves() {
    for (const Ref<Object>& entry : list->Children()) Destroy(entry);
    // The details go away with the entries, as the file they describe may have just been deleted.
    // Write opens them again itself.
    saveDetailsObject->SetActive(false);
    std::vector<std::pair<double, std::string>> files;
    std::error_code ignored;
    // With an error code, a folder that does not exist gives an empty range instead of throwing,
    // and the menu shows its text for an empty list.
    for (const auto& file : std::filesystem::directory_iterator(SaveSystem::directoryPath(), ignored)) {
        files.emplace_back(TimesOf(file.path()).written, file.path().filename());
    }
    // Newest first; files written at the same moment fall back to their names, in descending
    // order.
    std::ranges::sort(files, std::greater());
    for (const auto& [writtenAt, fileName] : files) {
        const std::optional<std::string> title = SaveSystem::TitleOf(fileName);
        // A file that cannot be read is still listed, so that it can be opened and deleted. It
        // shows the fixed date but keeps the place that its real time gave it.
        AddSave(title.value_or("Unknown Name"), fileName, title ? writtenAt : Time::FromLocal(kDateOfUnreadableSaves));
    }
    text->object.SetActive(files.empty());
}

void SaveSystemScript::AddSave(const std::string& title, const std::string& fileName, double writtenAt) {
    Object& entry = Instantiate(*saveObject, list);
    entry.SetActive(true);
    // The template must hold at least two labels, the title before the date; `at` throws if one is
    // lacking.
    const Refs<Text> labels = entry.GetAllInChildren<Text>();
    labels.at(0)->text = Shown(title);
    labels.at(1)->text = GetFullDateTime(writtenAt);
    // The name is captured by copy, since the string passed in dies with the local list in
    // RefreshSaves while the button lives on.
    entry.Get<Button>()->onClick.AddListener(*this, [this, fileName] { OpenSave(fileName); });
}

void SaveSystemScript::OpenSave(const std::string& fileName) {
    const Path path = SaveSystem::directoryPath() / fileName;
    // The file can vanish between listing and click. The list is then rebuilt and the earlier
    // choice stays as it was.
    if (!std::filesystem::exists(path)) {
        console::warn("[Save Manager] Save file was deleted: " + path.string());
        return RefreshSaves();
    }
    console::log("[Save Manager] Opened: " + path.string());
    saveFileName = fileName;
    Verdict verdict;
    try {
        const Nrbf::Record record = SaveSystem::ReadRecord(fileName);
        const bool legacy = SaveSystem::IsLegacy(fileName);
        // This is set before Judge runs, and Judge can still throw. The handler therefore resets
        // pending, title and verdict together, so that no half of a bad save remains.
        pending = legacy ? PlayerData::ConvertOldToNew(record) : PlayerData::FromRecord(record);
        const auto* version = record.Find<std::string>(legacy ? "version" : "Version");
        verdict = Judge(version ? *version : "", pending.Stamina, legacy);
        saveTitle = pending.Name;
    } catch (const Error& failure) {
        InputManager::DisplayException(failure, 5);
        console::logException(failure);
        pending = {};
        saveTitle = "UNKNOWN TITLE";
        verdict = {"UNKNOWN VERSION", "<#ff0000>Unable to read save details. The save may be corrupted."};
    }
    // On the mode select, choosing a save already stores its mode, with a default PlayerData in
    // place of a locked one. In a school the settings belong to the current run and wait for
    // LoadFile.
    if (!IsSchoolScene) StoreMode(IsLockedNull(pending) ? PlayerData() : pending);

    const FileTimes times = TimesOf(path);
    std::string details = Replace(templateDescription, "{CREATED_DATE}", GetFullDateTime(times.created));
    details = Replace(details, "{UPDATED_DATE}", GetFullDateTime(times.written));
    details = Replace(Replace(details, "{VERSION}", verdict.version), "{PROBLEMS}", verdict.problems);
    // The names go in after the other placeholders, so a save titled "{VERSION}" is shown as it
    // was typed.
    saveDetails->text = Replace(Replace(details, "{FILE_NAME}", Shown(saveFileName)), "{SAVE_NAME}", Shown(saveTitle));
    saveDetailsObject->SetActive(true);
    // Keys and pads go on to what can be done with the save.
    if (const Ref<Button> first = saveDetailsObject->GetInChildren<Button>()) Navigation::Select(first->object);
}

void SaveSystemScript::LoadFile() {
    // OpenSave lets a locked save be chosen, so the refusal happens here, before "Save" is set or
    // a scene is loaded.
    if (IsLockedNull(pending)) {
        for (const char* key : {"CurrentMode", "ModeType", "ModeSelected"}) Settings::DeleteKey(key);
        return GameSystem::AbortApplication("null", "NULL_ACCESS_DENIED");
    }
    // All settings are written before the load begins, so that the new scene can rely on them.
    Settings::SetString("Save", saveFileName);
    StoreMode(pending);
    RestoreHideAndSeek(pending);
    loader->LoadSceneAsync(pending.Param_Scene);
}

// A title that is already in use leads back to its own file, which is then overwritten.
void SaveSystemScript::SaveFile(Ref<TextField> titleField) {
    Write(SaveSystem::FileNameFor(titleField->Value()), titleField->Value());
}

void SaveSystemScript::OverwriteSave() {
    if (saveFileName.ends_with(".sav")) return Write(saveFileName, saveTitle);
    // A legacy file stays, and its successor must not land on somebody else's save.
    const std::string successor = Path(Replace(saveFileName, "_schoolData.dat", ".dat")).stem().string() + ".sav";
    // "a_schoolData.dat" and "a.sdat" both lead to "a.sav". If that file gives no title, value_or
    // makes the comparison true and the name is taken; if it holds a different title, FileNameFor
    // finds another name.
    Write(SaveSystem::TitleOf(successor).value_or(saveTitle) == saveTitle ? successor
                                                                          : SaveSystem::FileNameFor(saveTitle),
          saveTitle);
}

// Needs gameController to be set. A failure leaves the list and the details as they are. After a
// success the refresh must come before OpenSave, because it hides the details.
void SaveSystemScript::Write(const std::string& fileName, const std::string& title) {
    try {
        SaveSystem::SavePlayer(*gameController, fileName, title);
    } catch (const Error& failure) {
        InputManager::DisplayException(failure);
        console::logException(failure);
        return;
    }
    RefreshSaves();
    OpenSave(fileName);
}

void SaveSystemScript::DeleteFile() {
    try {
        SaveSystem::DeletePlayer(saveFileName);
    } catch (const std::exception& failure) {
        InputManager::DisplayException(failure);
    }
    RefreshSaves();
}

void SaveSystemScript::Close() {
    Scenes::Unload("SaveSystem");
}

}  // namespace zt
