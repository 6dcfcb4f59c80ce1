/*
 * Declares the status board, a component whose setters each replace one line and redraw the whole
 * board at once.
 */
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace zt {

class WorldText;

/// The board that lists the state of the school's systems.
class StatusBoardScreen : public Component {
public:
    Ref<WorldText> statusText;
    /// Each starts with its colour's tag.
    std::string status, fogMachineStatus, lightStatus, wallDoorStatus, informationStatus;

    // An empty value leaves the label standing with nothing after it, which is how a flashing word
    // goes dark.
    void SetStatus(std::string_view value, Color color) { SetLine(status, value, color); }
    void SetFogMachineStatus(std::string_view value, Color color) { SetLine(fogMachineStatus, value, color); }
    void SetLightStatus(std::string_view value, Color color) { SetLine(lightStatus, value, color); }
    void SetWallDoorStatus(std::string_view value, Color color) { SetLine(wallDoorStatus, value, color); }
    void SetInformation(std::string_view value, Color color) { SetLine(informationStatus, value, color); }
    /// All is well.
    void ResetStatus();

    static void Describe(Fields& fields);
    void Awake() override { ResetStatus(); }

private:
    // The line must be one of the members above, since ReloadBoard takes no argument and reads
    // those.
    void SetLine(std::string& line, std::string_view value, Color color);
    void ReloadBoard() const;
};

}  // namespace zt
