#pragma once

#include "engine/ui/Control.h"

namespace zt {

class Rect;
class Text;

enum class TextFilter { Any, Integer, Decimal, Alphanumeric };
constexpr auto EnumNames(TextFilter) {
    return std::to_array<std::string_view>({"any", "integer", "decimal", "alphanumeric"});
}

/// One line that the player types; its value is the text. Enter, Escape and a press elsewhere end the edit.
class TextField : public ValueControl<std::string> {
public:
    Ref<Text> label;
    Ref<Rect> caret;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    bool password = false;
    /// Both apply to what is typed or pasted. 0 is no limit.
    int characterLimit = 0;
    TextFilter filter = TextFilter::Any;
    Signal<> onFocus;
    /// Enter was pressed; `onEndEdit` follows.
    Signal<std::string> onSubmit;
    Signal<std::string> onEndEdit;

    static void Describe(Fields& fields);
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;

    /// Typing starts with the next frame, so the key that opened the field does not land in it.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused == this; }
    /// None while nothing is being typed.
    static Ref<TextField> Focused() { return focused; }
    /// For the frame loop: gives the field this frame's keys.
    void TakeKeys();

private:
    void Insert(std::u32string& characters, std::string_view typed);
    bool Accepts(const std::u32string& characters, char32_t character) const;
    /// Moves the caret to its character, and the label so that the caret can be seen.
    void PlaceCaret() const;

    static inline Ref<TextField> focused;

    int caretIndex = 0;
    double lastKeyTime = 0;
};

}  // namespace zt
