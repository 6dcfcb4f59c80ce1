/*
 * Gathers log entries and typed commands in a list and shows the newest in a window that a key or
 * button opens. Logging, clearing and collapsing only mark the text as stale; the next update with
 * the window open rebuilds it, so a burst of entries costs one rebuild per frame.
 */
#include "game/core/ConsoleTraceInGame.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/GameSystem.h"
#include "game/core/InputManager.h"
#include "game/core/Settings.h"

namespace zt {
namespace {

const Registration<ConsoleTraceInGame> registration{"ConsoleTraceInGame"};

constexpr Key kToggleKey = Key::F8;
/// All are kept, but setting more than these as text would slow the game whenever it logs.
constexpr size_t kMostShown = 300;

// Any other kind is white, including the assertion kind that Send gives to typed commands.
Color ColorOf(Log::Kind kind) {
    if (kind == Log::Kind::Warning) return kYellow;
    return kind == Log::Kind::Error || kind == Log::Kind::Exception ? kRed : kWhite;
}

std::string Written(const Log::Entry& entry) {
    const std::string trace = entry.kind == Log::Kind::Exception ? "\n   -> " + entry.trace : "";
    return format("<color={}>{}</color>", ColorOf(entry.kind).ToHtml(), RichText::Literal(entry.message + trace));
}

}  // namespace

void ConsoleTraceInGame::Describe(Fields& fields) {
    fields.Required("windowRect", &ConsoleTraceInGame::windowRect)
        .Required("openButton", &ConsoleTraceInGame::openButton);
    fields.Required("scrollView", &ConsoleTraceInGame::scrollView)
        .Required("entriesText", &ConsoleTraceInGame::entriesText);
    fields.Required("statsText", &ConsoleTraceInGame::statsText)
        .Required("commandField", &ConsoleTraceInGame::commandField);
    fields.State("shown", &shown).Action("Show", &ConsoleTraceInGame::Show).Action("Send", &ConsoleTraceInGame::Send);
    fields.Action("Clear", &ConsoleTraceInGame::Clear).Action("SetCollapse", &ConsoleTraceInGame::SetCollapse);
}

void ConsoleTraceInGame::Awake() {
    // A component that is not the first stops here, without subscribing to the log.
    if (!KeepFirst(*this, instance)) return;
    EnableMobileLogs = Settings::GetBool("OpenLogs", false);
    listening = Log::Written().Subscribe([this](const Log::Entry& entry) { Add(entry); });
    commandField->onSubmit.AddListener(*this, [this](const std::string&) {
        Send();
        refocus = true;
    });
}

// Ending the subscription keeps the log from calling into a destroyed object. Only the registered
// instance closes the window, so a duplicate's end leaves it open.
void ConsoleTraceInGame::OnDestroy() {
    listening = {};
    if (instance == this) shown = false;
}

void ConsoleTraceInGame::Update() {
    if (Input::WentDown(kToggleKey)) Show(!shown);
    windowRect->object.SetActive(shown);
    openButton->SetActive(!shown && EnableMobileLogs);
    // While the window is closed the flags stay set, so entries logged meanwhile appear once it
    // opens.
    if (!shown) return;
    if (std::exchange(refocus, false)) commandField->Focus();
    statsText->text = InputManager::Stats;
    // The flag is cleared before the rebuild, so an entry added during it would still cause
    // another.
    if (std::exchange(stale, false)) WriteEntries();
}

void ConsoleTraceInGame::Show(bool open) {
    shown = open;
    refocus = open;
    windowRect->anchoredPosition = {};
}

void ConsoleTraceInGame::Send() {
    const std::string commandText = commandField->Value();
    commandField->SetValue("");
    // The command is listed before it runs, so that whatever it logs comes below it. Scrolling to
    // the end first makes the next rebuild follow the new entries.
    Add({Log::Kind::Assertion, commandText, "No Stack Trace :)"});
    scrollView->SetProgress(1);
    GameSystem::SendCommand(commandText);
}

void ConsoleTraceInGame::Clear() {
    logs.clear();
    stale = true;
}

void ConsoleTraceInGame::SetCollapse(bool on) {
    collapse = on;
    stale = true;
}

void ConsoleTraceInGame::Add(const Log::Entry& entry) {
    logs.push_back(entry);
    stale = true;
}

void ConsoleTraceInGame::WriteEntries() {
    std::vector<std::string> lines;
    // Walks from the newest entry back, so that the limit cuts off the oldest, and the lines are
    // then reversed. Collapsing compares neighbours only and keeps the first of each run: A, A, B,
    // A becomes A, B, A. Skipped repeats do not count towards the limit.
    for (size_t index = logs.size(); index-- > 0 && lines.size() < kMostShown;) {
        const bool repeats = index > 0 && logs[index].message == logs[index - 1].message;
        if (!collapse || !repeats) lines.push_back(Written(logs[index]));
    }
    std::ranges::reverse(lines);
    entriesText->text = Join(lines, "\n");

    // The view follows new entries, unless the reader has scrolled away from the end.
    if (!scrollView->scrollbar->object.IsActive() || scrollView->Progress() >= 1) scrollView->SetProgress(1);
}

}  // namespace zt
