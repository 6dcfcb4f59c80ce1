/*
 * Edits one line of text with the keys of each frame. The static `focused` lets at most one field
 * have the focus. TakeKeys works on a decoded copy of the value and stores it once at the end;
 * LateUpdate then copies the value to the label and places the caret by the label's letters. The
 * caret index counts characters, not bytes.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<TextField> registration{"TextField"};

constexpr double kBlinkSeconds = 1;
// Text::OffsetOf takes this for the end of the line, so the caret needs no update when the value
// grows.
constexpr int kAtEnd = std::numeric_limits<int>::max();

}  // namespace

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Property("value", &TextField::Value, &TextField::SetField)
        .Optional("onValueChanged", &TextField::onValueChanged);
    fields.Required("label", &TextField::label).Required("caret", &TextField::caret);
    fields.Optional("placeholder", &TextField::placeholder).Optional("password", &TextField::password);
    fields.Optional("characterLimit", &TextField::characterLimit).Optional("filter", &TextField::filter);
    fields.Optional("onFocus", &TextField::onFocus).Optional("onSubmit", &TextField::onSubmit);
    fields.Optional("onEndEdit", &TextField::onEndEdit);
    fields.Action("Focus", &TextField::Focus);
}

void TextField::LateUpdate() {
    Control::LateUpdate();
    // Tags that are typed show as they stand, and the caret's offsets rely on a single line.
    label->richText = label->wrap = false;
    // One star for each character, so that caretIndex fits the hidden text as well.
    label->text = password ? std::string(CharacterCount(Value()), '*') : Value();
    if (placeholder) placeholder->object.SetActive(Value().empty());
    // Counted from the last key, so the caret is lit for the first half second after it.
    const bool isLit = std::fmod(Time::UnscaledNow() - lastKeyTime, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->object.SetActive(IsFocused() && isLit);
    PlaceCaret();
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Unlike Unfocus, this raises no onEndEdit.
    if (IsFocused()) focused = nullptr;
}

void TextField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!IsInteractable()) return;
    // Comes before the search below, since Focus puts the caret at the end.
    Focus();
    const float x = Area::Of(label->object).ToLocal(pointer.position).x;
    // Walks back from the end to the nearest gap. With gaps at 0, 10 and 20 and x at 12, it passes
    // the middle at 15, stops at the one at 5, and leaves the caret at 1.
    caretIndex = CharacterCount(Value());
    while (caretIndex > 0 && x < (label->OffsetOf(caretIndex - 1) + label->OffsetOf(caretIndex)) / 2) --caretIndex;
}

void TextField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // The other field ends its edit, and its handlers run, before this one has the focus.
    if (focused) focused->Unfocus();
    focused = this;
    caretIndex = kAtEnd;
    lastKeyTime = Time::UnscaledNow();
    onFocus.Raise();
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    focused = nullptr;
    onEndEdit.Raise(Value());
}

void TextField::TakeKeys() {
    if (!IsInteractable()) return Unfocus();
    using Input::WentDownOrRepeated;
    std::u32string characters = DecodeUtf8(Value());
    const auto length = [&] { return static_cast<int>(characters.size()); };
    // Turns kAtEnd into a real index, and pulls the caret in if code has shortened the value.
    caretIndex = std::min(caretIndex, length());

    Insert(characters, Input::TypedText());
    const bool control = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
    if (control && WentDownOrRepeated(Key::V)) Insert(characters, Input::Clipboard());
    if (control && Input::WentDown(Key::C) && !password) Input::SetClipboard(Value());
    if (WentDownOrRepeated(Key::Backspace) && caretIndex > 0) characters.erase(--caretIndex, 1);
    // At the end of the text this erases nothing; an index beyond it would throw.
    if (WentDownOrRepeated(Key::Delete)) characters.erase(caretIndex, 1);
    if (WentDownOrRepeated(Key::LeftArrow)) caretIndex = std::max(caretIndex - 1, 0);
    // May step past the end, which the check below turns into kAtEnd.
    if (WentDownOrRepeated(Key::RightArrow)) ++caretIndex;
    if (Input::WentDown(Key::Home)) caretIndex = 0;
    // A caret at the end stays there when code changes the text.
    if (Input::WentDown(Key::End) || caretIndex >= length()) caretIndex = kAtEnd;
    if (Input::AnyHeld()) lastKeyTime = Time::UnscaledNow();
    SetValue(EncodeUtf8(characters));

    // Escape keeps what was typed, as the value is already stored.
    if (Input::WentDown(Key::Escape)) return Unfocus();
    if (!Input::WentDown(Key::Return) && !Input::WentDown(Key::KeypadEnter)) return;
    // The focus goes first, so that a handler can take it back.
    const std::string entered = Value();
    focused = nullptr;
    onSubmit.Raise(entered);
    onEndEdit.Raise(entered);
}

void TextField::Insert(std::u32string& characters, std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        // Judged one by one against the text so far: pasting "1a2" into an integer field gives
        // "12", and a paste stops growing at the limit.
        if (Accepts(characters, character)) characters.insert(caretIndex++, 1, character);
    }
}

bool TextField::Accepts(const std::u32string& characters, char32_t character) const {
    if (character < ' ' || (characterLimit > 0 && std::ssize(characters) >= characterLimit)) return false;
    if (filter == TextFilter::Any) return true;
    const bool isDigit = character >= '0' && character <= '9';
    if (filter == TextFilter::Alphanumeric) {
        return isDigit || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    }
    // Nothing may be put in front of a minus sign.
    if (caretIndex == 0 && characters.starts_with('-')) return false;
    const bool isFirstPoint = character == '.' && characters.find('.') == std::u32string::npos;
    return isDigit || (character == '-' && caretIndex == 0) || (isFirstPoint && filter == TextFilter::Decimal);
}

void TextField::PlaceCaret() const {
    // Without the focus the label shows its text from the start.
    const float x = label->OffsetOf(IsFocused() ? caretIndex : 0);
    // With x at 95, a caret 2 wide and the label's right edge at 90, both move left by 7, and the
    // caret ends flush with the edge.
    const float overflow = std::max(x + caret->sizeDelta.x - Area::Of(label->object).box.max.x, 0.0f);
    label->object.SetLocalPosition({-overflow, 0, 0});
    caret->anchoredPosition.x = x - overflow;
}

}  // namespace zt
