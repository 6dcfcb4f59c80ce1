/*
 * Swaps the credits' texts for a player's own files when config.ini asks for it. Awake works out
 * the paths, ReadConfigAndModify decides whether to go on, and LoadTexts does the replacing. The
 * two handle failure differently: trouble with the config keeps the original text, while an
 * unreadable text file closes the game after a popup.
 */
#include "game/frontend/Credits.h"

#include "engine/app/Application.h"
#include "engine/input/Cursor.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/IniStorage.h"
#include "game/core/InputManager.h"
#include "game/core/console.h"

namespace zt {
namespace {

const Registration<Credits> registration{"Credits"};

constexpr float kPopupSeconds = 5;

// The match is exact, so "arial" in small letters gets the bold font, as does an unknown name.
Font FontNamed(const std::string& name) {
    if (name == "COMIC") return Font::Comic;
    return name == "ARIAL" ? Font::Sans : Font::Bold;
}

// The file is read before the text is touched, so a failed read leaves that text and its font as
// they were.
void LoadInto(Text& text, const Path& file, Font font) {
    const std::optional<std::string> words = ReadFile(file);
    if (!words) throw Error(format("Could not read {}", file.string()));
    text.font = font;
    // Windows line ends are cut down to the plain newline.
    text.text = Replace(*words, "\r", "");
}

}  // namespace

void Credits::Describe(Fields& fields) {
    fields.Required("fullText", &Credits::fullText).Required("slideshowTexts", &Credits::slideshowTexts);
    fields.Action("ReadConfigAndModify", &Credits::ReadConfigAndModify);
    fields.Action("Quit", &ApplicationConfigure::closeApplication);
}

void Credits::Awake() {
    dataPath = Application::DataFolder() / "Credits Data";
    configPath = dataPath / "config.ini";
    Cursor::SetPicture("");
}

void Credits::ReadConfigAndModify() {
    if (!std::filesystem::is_directory(dataPath)) return;
    if (!INIConfigure::INI_Exists(configPath)) return console::log("No config file found! Using original text.");
    try {
        // Nothing but the exact word counts; "True" or "1" keeps the original text.
        if (INIConfigure::GetValue(configPath, "custom_credits") != "true") {
            return console::log("Config wasn't set to true. Using original text.");
        }
        // LoadTexts catches the errors of the text files itself, so the handler below deals with
        // those of the config.
        LoadTexts(INIConfigure::GetValue(configPath, "text_font"));
    } catch (const Error& failure) {
        InputManager::DisplayException(failure, kPopupSeconds);
        console::logException(failure);
        console::log("An exception was thrown. Using original text.");
    }
}

void Credits::LoadTexts(const std::string& fontName) {
    const Font font = FontNamed(fontName);
    try {
        LoadInto(*fullText, dataPath / "FullCredits.txt", font);
        int number = 0;
        for (const Ref<Text>& slide : slideshowTexts) {
            // Counts from 1 in the order of the list, and each slide needs its file. With three
            // slides, a missing 3.txt fails after the first two have already been replaced.
            LoadInto(*slide, dataPath / "SlideShow" / format("{}.txt", ++number), font);
        }
    } catch (const Error& failure) {
        InputManager::DisplayException(failure, kPopupSeconds,
                                       "Quitting game because the files cannot be read probably.");
        console::logException(failure);
        console::log("An exception was thrown. Quitting game...");
        StartRoutine(QuitAfterPopup());
    }
}

Routine Credits::QuitAfterPopup() {
    // Matches the popup's duration, so that the message can be read before the game closes.
    co_await RealSeconds(kPopupSeconds);
    ApplicationConfigure::closeApplication();
}

}  // namespace zt
