/*
 * Builds scenes of repeating halls and rooms as XML text and times the drawing of each against
 * that of one full-screen quad. `Wing` makes its text out of `Tile` and `Place`; `MeasureWings`
 * mounts the scene under a name, loads it by that name and reports the figures. `MeasureDrawing`
 * runs this for one wing and then for five, within one run of the application and on one offscreen
 * display.
 */
#include <chrono>

#include "Figures.h"
#include "engine/app/Application.h"
#include "engine/app/Frame.h"
#include "engine/base/Content.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

namespace zt::bench {
namespace {

constexpr Resolution kScreen{1280, 720};
constexpr int kFrames = 120;
constexpr int kStoreys = 3;
constexpr int kBlockTiles = 4;
constexpr float kTile = 10;

std::string Place(Vec3 at, Vec3 rotation, float scale, std::string_view renderer) {
    return format(R"(<Object name="Piece" position="{} {} {}" rotation="{} {} {}" scale="{}">{}</Object>)", at.x, at.y,
                  at.z, rotation.x, rotation.y, rotation.z, scale, renderer);
}

std::string Tile(Vec3 at, Vec3 rotation, std::string_view material) {
    return Place(at, rotation, kTile, format(R"(<MeshRenderer material="{}"/>)", material));
}

/// Halls that run between furnished rooms. A wing of 32 tiles a side has some 8,000 quads and 1,000 props.
std::string Wing(Vec3 corner) {
    constexpr int kSide = 32;
    // Every fourth row and column is a hall (0), which leaves rooms (1) of three by three tiles.
    // Outside is -1, unlike either, so the wall test below closes the wing's edge too.
    const auto regionOf = [](int x, int z) {
        if (x < 0 || z < 0 || x >= kSide || z >= kSide) return -1;
        return x % kBlockTiles == 0 || z % kBlockTiles == 0 ? 0 : 1;
    };
    std::string wing;
    for (int index = 0; index < kStoreys * kSide * kSide; ++index) {
        // Unpacks the flat index: 1100 is x 12, z 2 on storey 1, since 12 + 2 * 32 + 1024 = 1100.
        const int x = index % kSide;
        const int z = index / kSide % kSide;
        const int storey = index / (kSide * kSide);
        const Vec3 floor = corner + Vec3(x, 2 * storey, z) * kTile;
        wing += Tile(floor, {90, 0, 0}, "floors/hall_1") + Tile(floor + kUp * kTile, {-90, 0, 0}, "ceilings/plain");
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 outwards = FromYaw(yaw) * kForward;
            // A hall tile and the room tile beside it each put up a wall on their border, turned
            // opposite ways. Rounding takes up the small error a rotation can leave, where a plain
            // cast would cut 0.9999 to 0.
            if (regionOf(x + RoundToInt(outwards.x), z + RoundToInt(outwards.z)) == regionOf(x, z)) continue;
            wing += Tile(floor + (outwards + kUp) * (kTile / 2), {0, yaw, 0}, "walls/hall_1");
        }
        if (index % 3 == 0) {
            wing += Place(floor + Vec3(3, 0, 3), kZero, 1,
                          R"(<Sprite image="props/plant_fern" height="5" pivot="0.5 0" facing="Upright"/>)");
        }
    }
    return wing;
}

double MillisecondsOf(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Finishing before the clock is read again counts the drawing itself, not just the handing
    // over of it.
    Rendering::Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Turns once round at a crossing of the first wing. Each frame is timed beside a bare full-screen quad, so that a busy
/// machine slows both alike.
void MeasureWings(std::string_view name, int wings) {
    // 120 is tile 12, a multiple of 4 both ways, hence a crossing. The far clip lies well beyond
    // the fifth wing, which ends short of 2,000.
    std::string scene = R"(<Object name="Eye" position="120 5 120"><Camera farClip="10000"/></Object>)";
    for (int wing = 0; wing < wings; ++wing) scene += Wing(kRight * (40 * kTile * static_cast<float>(wing)));
    Content::Mount({{format("scenes/{}.xml", name), format("<Scene>{}</Scene>", scene)}});
    Scenes::Load(name);
    RunFrame(0);

    const Vec2 size = Display::Size();
    DrawList bareQuad;
    bareQuad.AddQuad(PictureRef("walls/hall_1"), {{{{0, 0}, {0, 0}, kWhite},
                                                   {{size.x, 0}, {1, 0}, kWhite},
                                                   {size, {1, 1}, kWhite},
                                                   {{0, size.y}, {0, 1}, kWhite}}});
    std::vector<double> frames;
    std::vector<double> quads;
    for (int frame = 0; frame < kFrames; ++frame) {
        Camera::Main()->object.Rotate({0, 360.0f / kFrames, 0});
        quads.push_back(MillisecondsOf([&] { Rendering::DrawOverlayAlone(bareQuad); }));
        frames.push_back(MillisecondsOf([] { Rendering::DrawFrame({}); }));
    }
    Report(format("{}_ms", name), Percentile(frames, 0.5));
    Report(format("{}_in_bare_quads", name), Percentile(frames, 0.5) / Percentile(quads, 0.5));
    // Counts the last frame alone, when the eye is back at the angle it started from.
    Report(format("{}_renderers_drawn", name), Rendering::LastFrame().renderers);
}

}  // namespace

void MeasureDrawing() {
    const TemporaryFolder folder;
    Application::Begin({.dataFolder = folder.Location(), .headless = true});
    Display::SetResolution(kScreen, ScreenMode::Windowed);
    Display::OpenOffscreen();
    MeasureWings("halls", 1);
    MeasureWings("halls_with_hidden_wings", 5);
    Application::End();
    Content::UnmountAll();
}

}  // namespace zt::bench
