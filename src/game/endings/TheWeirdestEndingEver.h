#pragma once

#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "game/endings/Ending.h"

namespace zt {

class EndingElevator;
class MinimapScript;
class NotebookScript;

/// The longest way out, kept to the real clock: through a maze, up in a lift to a park, whose notebook names a time, to
/// a wedding that starts at that time for a guest who came in by its door, and to one last notebook.
class TheWeirdestEndingEver : public Ending {
public:
    enum StageOf { kMaze = 1, kPark, kWedding, kLastArea, kFinished };

    Ref<AudioSource> audioDevice;
    Ref<Object> CheatMenu;
    Ref<EndingElevator> Elevator1;
    ClipRef CloseSound_Old;
    Ref<Object> Maze, Park, Wedding, LastArea;
    int Stage = kMaze;
    /// Hidden for the whole ending. The first one's parent is the HUD.
    Refs<Object> HUDElements;
    Ref<MinimapScript> Minimap;
    Ref<Camera> MinimapCamera;
    Ref<NotebookScript> Notebook;
    Ref<NotebookScript> LastNotebook;
    ClipRef DarkSky_NoClip;
    float time = 0;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// From the wedding, once its tune is over, to the last area.
    void Next();

private:
    void HideHud() const;
    void NameTheTime();
    void Finish();
    Routine RideToPark();
    Routine FadeToWedding();
    Routine NoCheating();

    /// The park notebook's page that names the time, as it was written.
    std::string goalPage;
};

}  // namespace zt
