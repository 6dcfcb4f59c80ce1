#pragma once

#include "engine/ui/Control.h"

namespace zt {

class Text;

/// A choice among texts; its value is the index. A click opens the prefab "ui/DropdownList" over everything.
class Dropdown : public ValueControl<int> {
public:
    std::vector<std::string> options;
    Ref<Text> label;

    static void Describe(Fields& fields);
    void LateUpdate() override;
    void OnDisable() override;

    /// Empty when there are no options.
    std::string SelectedText() const;

private:
    int Limit(int wanted) const override;
    void Activate() override;
    void AddRow(int index, Object& rows);
    void Close();

    Ref<Object> list;
};

}  // namespace zt
