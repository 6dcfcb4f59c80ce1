/*
 * Keeps the board as five separate lines of tagged text and rebuilds the whole display from them
 * after a change. The setters pass through SetLine, which swaps one line and redraws; ResetStatus
 * fills the five itself and redraws once.
 */
#include "game/events/StatusBoardScreen.h"

#include "engine/scene/Registry.h"
#include "engine/ui/WorldText.h"

namespace zt {

const Registration<StatusBoardScreen> statusBoardScreen{"StatusBoardScreen"};

void StatusBoardScreen::Describe(Fields& fields) {
    fields.Required("statusText", &StatusBoardScreen::statusText).State("status", &StatusBoardScreen::status);
}

void StatusBoardScreen::ResetStatus() {
    status = "<#00ff00>OK";
    fogMachineStatus = "<#00ff00>Ready";
    lightStatus = "<#00ff00>ON";
    wallDoorStatus = "<#00ff00>Lifted";
    informationStatus = "<#00ff00>No issues or problems detected in this school.";
    ReloadBoard();
}

void StatusBoardScreen::SetLine(std::string& line, std::string_view value, Color color) {
    constexpr int kLengthWithoutAlpha = 7;
    // The first seven characters are the # and six colour digits; the alpha digits after them are
    // dropped.
    line = format("<{}>{}", color.ToHtml().substr(0, kLengthWithoutAlpha), value);
    ReloadBoard();
}

void StatusBoardScreen::ReloadBoard() const {
    statusText->text = format(
        "<#FFFFFF>Status: {}\n<#FFFFFF>Fog Machine: {}\n<#FFFFFF>Lights: {}\n<#FFFFFF>Wall Doors: {}\n"
        "<#FFFFFF>--- Information ---\n{}",
        status, fogMachineStatus, lightStatus, wallDoorStatus, informationStatus);
}

}  // namespace zt
