/*
 * Shows the chosen option and, on a click, builds a list of buttons from prefabs. `Activate` fills
 * the list, then sizes and places it against the dropdown on the screen. A row's click closes the
 * list and sets the value; the list's own button just closes it. `list` refers to the open list
 * and keeps a second from opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace zt {
namespace {

const Registration<Dropdown> registration{"Dropdown"};

constexpr int kMostRowsShown = 6;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("options", &Dropdown::options).Optional("label", &Dropdown::label);
    fields.Property("value", &Dropdown::Value, &Dropdown::SetField)
        .Optional("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::LateUpdate() {
    Control::LateUpdate();
    if (label) label->text = SelectedText();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // An open list does not outlast the dropdown's being switched off.
    Destroy(list);
}

std::string Dropdown::SelectedText() const {
    return options.empty() ? "" : options.at(Value());
}

int Dropdown::Limit(int wanted) const {
    // With three options, 5 becomes 2. With none the result is 0, which is no valid index, so
    // callers check for empty options first.
    return std::max(0, std::min(wanted, static_cast<int>(options.size()) - 1));
}

void Dropdown::Activate() {
    // Without options there would be no first row to measure below.
    if (list || options.empty()) return;
    list = Instantiate(PrefabTemplate("ui/DropdownList"), object);
    // A canvas scales by its own reference size, so this gives the list the same units as the
    // dropdown's canvas.
    list->Get<Canvas>()->referenceSize = object.GetInParent<Canvas>()->referenceSize;
    list->Get<Button>()->onClick.AddListener(*this, [this] { Close(); });

    ScrollView& view = *list->GetInChildren<ScrollView>();
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) AddRow(index, view.content->object);
    // The third of four options gives 2/3; the `max` avoids dividing by zero for a single one.
    view.SetProgress(static_cast<float>(Value()) / static_cast<float>(std::max(count - 1, 1)));

    // The list's own height is that of its frame.
    Rect& rect = *view.Get<Rect>();
    const float rowHeight = view.content->object.Child(0).Get<Rect>()->sizeDelta.y;
    const Area screen = Area::Of(*list);
    const Box own = Area::Of(object).OnScreen();
    // The dropdown's corners go through pixels into the list's units, since the two lie under
    // different canvases.
    const Box opener{screen.ToLocal(own.min), screen.ToLocal(own.max)};
    rect.sizeDelta = {opener.Size().x,
                      rect.sizeDelta.y + rowHeight * static_cast<float>(std::min(count, kMostRowsShown))};
    // The list hangs from the dropdown's bottom edge if it fits above the screen's lower edge, and
    // otherwise stands on its top edge. The pivot moves with it, to the list's top or bottom.
    const bool fitsBelow = opener.min.y - rect.sizeDelta.y >= screen.box.min.y;
    rect.pivot = {0, fitsBelow ? 1 : 0};
    rect.anchoredPosition = opener.At({0, fitsBelow ? 0 : 1});
}

void Dropdown::AddRow(int index, Object& rows) {
    Object& row = Instantiate(PrefabTemplate("ui/DropdownRow"), rows);
    row.GetInChildren<Text>()->text = options.at(index);
    row.FindChild("Tick")->SetActive(index == Value());
    if (index == Value()) Navigation::Select(row);
    row.Get<Button>()->onClick.AddListener(*this, [this, index] {
        // Closed first, so that those who hear of the new value no longer find the list open.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    // Switched off as well, so that hiding it does not depend on when `Destroy` takes effect.
    list->SetActive(false);
    Destroy(list);
}

}  // namespace zt
