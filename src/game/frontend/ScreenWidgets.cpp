/*
 * Implements independent interface parts that share a pattern: Describe names the objects they
 * need, Start hooks up buttons or remembers the initial look, and later events or Update change
 * the display. SoloMusic and TextSelectHover also undo their effect when disabled, so both keep
 * what they need to restore. The calculator splits its work: Update keeps the result current, and
 * CalcuateAnswer only displays it.
 */
#include "game/frontend/ScreenWidgets.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace zt {
namespace {

const Registration<BasicButtonScript> basicButton{"BasicButtonScript"};
const Registration<BackButtonScript> backButton{"BackButtonScript"};
const Registration<Tabs> tabs{"Tabs"};
const Registration<SoloMusic> soloMusic{"SoloMusic"};
const Registration<TextSelectHover> textSelectHover{"TextSelectHover"};
const Registration<RainbowBackground> rainbowBackground{"RainbowBackground"};
const Registration<FPScript> fpScript{"FPScript"};
const Registration<CalcuateScript> calcuateScript{"CalcuateScript"};

constexpr std::string_view kUnderline = "<u>";
constexpr float kRainbowSeconds = 20;
constexpr float kFrameTimeSmoothing = 0.1f;

/// An empty field leaves the number as it was. False for a text that is no number.
bool ReadNumber(const TextField& field, float& number) {
    const std::optional<float> typed = ParseFloat(field.Value());
    // A text that can't be parsed leaves the number alone too; only the return value tells it from
    // an empty field.
    number = typed.value_or(number);
    return typed || field.Value().empty();
}

}  // namespace

void BasicButtonScript::Describe(Fields& fields) {
    fields.Required("screen", &BasicButtonScript::screen);
}

void BasicButtonScript::Start() {
    Get<Button>()->onClick.AddListener(*this, [this] { screen->SetActive(true); });
}

void BackButtonScript::Start() {
    // The base Start is not called, since its listener would show the screen that this one hides.
    Get<Button>()->onClick.AddListener(*this, [this] { screen->SetActive(false); });
}

void Tabs::Describe(Fields& fields) {
    fields.Required("buttons", &Tabs::buttons).Required("pages", &Tabs::pages);
}

void Tabs::Start() {
    for (size_t index = 0; index < buttons.size(); ++index) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        buttons[index]->onClick.AddListener(*this, [this, index] { Show(index); });
    }
    Show(0);
}

void Tabs::Show(size_t chosen) {
    for (size_t index = 0; index < buttons.size(); ++index) {
        // The chosen tab's button can't be pressed again, which also marks it as the current one.
        buttons[index]->interactable = index != chosen;
        pages.at(index)->SetActive(index == chosen);
    }
}

void SoloMusic::OnEnable() {
    for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
        // Sources that were silent already are left out of the list, so OnDisable won't start
        // music that wasn't playing. Music inside this object is the one meant to be heard.
        if (source->group != AudioGroup::Music || !source->IsPlaying() || source->object.IsInside(object)) continue;
        source->Pause();
        paused.push_back(source);
    }
}

void SoloMusic::OnDisable() {
    // Emptying the list while reading it keeps a later disable from resuming the same sources
    // twice. A source may have been destroyed in the meantime, hence the test.
    for (const Ref<AudioSource>& source : std::exchange(paused, {})) {
        if (source) source->Resume();
    }
}

void TextSelectHover::Describe(Fields& fields) {
    using Self = TextSelectHover;
    fields.Required("text", &Self::text);
    fields.Action("Underline", &Self::Underline).Action("RedColor", &Self::RedColor).Action("Normal", &Self::Normal);
}

void TextSelectHover::Start() {
    regularColor = text->color;
}

void TextSelectHover::Underline() {
    // The tag is added once however often this is called, so that the single erase in Normal
    // removes it completely.
    if (!text->text.starts_with(kUnderline)) text->text.insert(0, kUnderline);
}

void TextSelectHover::RedColor() {
    text->color = kRed;
}

void TextSelectHover::Normal() {
    // OnDisable can call this before Start has stored a colour, and then there is nothing to
    // restore.
    if (!text || !regularColor) return;
    text->color = *regularColor;
    if (text->text.starts_with(kUnderline)) text->text.erase(0, kUnderline.size());
}

void RainbowBackground::Describe(Fields& fields) {
    fields.Required("rainbow", &RainbowBackground::rainbow);
}

void RainbowBackground::Update() {
    // Unscaled time keeps the colours moving while the game is paused; one round takes 20 seconds.
    time += Time::UnscaledDelta() / kRainbowSeconds;
    if (time >= 1) time = 0;
    const float place = time * static_cast<float>(rainbow.size());
    const auto from = static_cast<size_t>(place);
    // With 5 colours and time at 0.9, place is 4.5: halfway from colour 4 to colour 0. The
    // remainder in the second index joins the end of the list to its start.
    Get<Graphic>()->color =
        Lerp(rainbow[from % rainbow.size()], rainbow[(from + 1) % rainbow.size()], place - std::floor(place));
}

void FPScript::Describe(Fields& fields) {
    fields.Required("fpsText", &FPScript::fpsText);
}

void FPScript::Update() {
    // Each frame moves the average a tenth of the way to the newest value: from 0.020 with a frame
    // of 0.030 it becomes 0.021, shown as 48. The test below avoids dividing by zero.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameTimeSmoothing;
    if (deltaTime > 0) fpsText->text = format("FPS: {}", RoundToInt(1 / deltaTime));
}

void CalcuateScript::Describe(Fields& fields) {
    using Self = CalcuateScript;
    fields.Required("Num1Text", &Self::Num1Text).Required("Num2Text", &Self::Num2Text);
    fields.Required("Symbol", &Self::Symbol).Required("Answer", &Self::Answer);
    fields.Action("CalcuateAnswer", &Self::CalcuateAnswer);
}

void CalcuateScript::Update() {
    // On unreadable input the last solution and the DivideByZero flag stay as they were.
    if (!ReadNumber(*Num1Text, num1) || !ReadNumber(*Num2Text, num2)) return;
    const std::string symbol = Symbol->SelectedText();
    // The symbols are compared with the dropdown's visible texts, so a changed label there must be
    // changed here too, or its operation leaves the solution untouched.
    const bool divides = symbol == "÷ Divided By";
    DivideByZero = divides && num2 == 0;
    if (symbol == "+ Plus") solution = num1 + num2;
    if (symbol == "- Minus") solution = num1 - num2;
    if (symbol == "x Times") solution = num1 * num2;
    if (divides && !DivideByZero) solution = num1 / num2;
}

void CalcuateScript::CalcuateAnswer() {
    Answer->text = DivideByZero ? "Cannot Divide by 0" : FormatFloat(solution);
}

}  // namespace zt
