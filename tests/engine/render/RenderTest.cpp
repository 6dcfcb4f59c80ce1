/*
 * Draws small scenes into an offscreen view of 320 by 320 pixels and checks the colours that come
 * back, and asks the renderer which pieces it drew, saw or told of their visibility. A test writes
 * its scene as text, shows it before an eye at the origin, changes objects or materials, and then
 * either draws a frame and reads its pixels or steps the stage and reads what the probe components
 * heard. Pictures are decoded by worker threads, so tests about what shows meanwhile block those
 * threads first, draw, let them go, and then poll for a bounded time. Some settings belong to the
 * whole program, such as patience, glancing and mounted content, and a test that turns one on
 * turns it off at its end.
 */
#include <atomic>
#include <latch>
#include <memory>
#include <thread>

#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/StorageMaker.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "support/Stage.h"

namespace zt {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Keeps what it hears in order, so that a test can tell one change of visibility from several, and
// can tell silence from a change there and back.
struct GazeProbe : Component {
    std::vector<std::string> heard;
    // Returned by WatchesVisibility, so a test can turn the interest off and on while the object
    // stays in the scene.
    bool watching = true;

    bool WatchesVisibility() const override { return watching; }

    void OnBecameVisible() override { heard.emplace_back("visible"); }
    void OnBecameInvisible() override { heard.emplace_back("invisible"); }
};

// The scene texts name the component by this string, as in <GazeProbe enabled="0"/>.
const Registration<GazeProbe> registration{"GazeProbe"};

/// Counts the drawings that it hears of.
struct DrawProbe : Component {
    int drawings = 0;

    // Counts calls and ignores the camera, so tests compare differences between two readings
    // rather than totals from the start of a scene.
    void OnWillRender(Camera&) override { ++drawings; }
};

const Registration<DrawProbe> drawProbeRegistration{"DrawProbe"};

/// Keeps every worker waiting from its making until it is opened or goes, so that no picture can be decoded meanwhile.
/// The jobs that wait share the gate, since a worker may start one after the test is done.
class HeldWorkers {
public:
    HeldWorkers() {
        // One waiting job for each thread: a thread that has taken one cannot take a second, so
        // together they occupy all of them. The lambda copies the pointer to the gate rather than
        // capturing this, so a job that starts late does not touch a destroyed object.
        for (unsigned worker = 0; worker < Workers::kThreads; ++worker) Workers::Post([gate = gate] { gate->wait(); });
    }
    // A copy would share the gate but carry a flag of its own, and both would count the same latch
    // down.
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    ~HeldWorkers() { Open(); }

    void Open() {
        // Tests open the gate by hand and the destructor opens it again, and one test opens it
        // from another thread. The exchange lets only the first of these count down, since taking
        // a latch below zero is undefined.
        if (!opened.exchange(true)) gate->count_down();
    }

private:
    std::shared_ptr<std::latch> gate = std::make_shared<std::latch>(1);
    std::atomic<bool> opened = false;
};

// Compares red, green and blue and leaves alpha out. The tolerance of 0.03 is between 7 and 8
// steps of 255, so 128/255 = 0.502 passes for 0.5, while a red of 0.95 does not pass for a red of
// 1.
MATCHER_P(Shows, color, "") {
    constexpr float kTolerance = 0.03f;
    const Color error = arg - color;
    *result_listener << arg.ToHtml() << " in place of " << color.ToHtml();
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < kTolerance;
}

class RenderTest : public Stage {
protected:
    // At a distance of 10 the view is 20 units wide, so a unit covers 16 pixels there: an object
    // at x = 5 appears at column 160 + 5 * 16 = 240. The pixel positions in the tests follow from
    // this.
    static constexpr int kSide = 320;
    static constexpr int kMiddle = kSide / 2;
    static constexpr int kChannels = 4;

    // The members are initialised before this body runs, so resolutionBefore already holds the
    // earlier resolution when the new one is set, and the destructor can put it back.
    RenderTest() { Display::SetResolution({kSide, kSide}, ScreenMode::Windowed); }
    ~RenderTest() override { Display::SetResolution(resolutionBefore, ScreenMode::Windowed); }

    /// The eye is at the origin, and sees from -10 to 10 at a distance of 10.
    void ShowToEye(std::string_view objects, std::string_view sceneName = "Stage") {
        Show(format(R"(<Object name="Eye"><Camera fieldOfView="90" background="#000"/></Object>{})", objects),
             sceneName);
    }

    /// An unlit picture of 64 texels that fills the view, before a red wall.
    void ShowCloseBeforeRed(const std::string& name, const std::vector<uint8_t>& pixels) {
        // At a distance of 10 a side of 20 just fills the view. The wall at 15 needs 30 to do so
        // and has 40, so red shows wherever the close picture lets the eye through.
        ShowToEye(R"(<Object name="Close" position="0 0 10" scale="20"><MeshRenderer/></Object>
            <Object name="Behind" position="0 0 15" scale="40"><MeshRenderer color="#f00"/></Object>)");
        // The picture has to go on the close quad, so this counts on The finding the renderer that
        // stands first in the scene.
        Material& material = The<MeshRenderer>().OwnMaterial();
        material.picture = Picture::Decode(name, EncodePng(pixels, 64, 64));
        material.shader = Shader::Unlit;
    }

    // Replaces pixels with the new frame. A test that compares two frames has to copy pixels
    // before it draws again, and At and Middle speak of the last frame drawn here.
    void Draw(const DrawList& overlay = {}) {
        Display::OpenOffscreen();
        Rendering::DrawFrame(overlay);
        pixels = Display::ReadPixels();
    }

    /// Its middle is green enough, unlike black or red, once a decoded picture has arrived.
    void DrawUntilThePosterArrives(const std::function<void()>& draw) {
        // Waits for at most 400 turns of 5 milliseconds, about two seconds and the time of the
        // drawings. It gives up without a failure, so the caller must check the colour afterwards.
        // If the last frame is already green enough it draws nothing, so the picture before must
        // have almost no green in its middle.
        for (int tries = 0; tries < 400 && Middle().g < 0.1f; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            draw();
        }
    }

    Color At(int x, int y) const {
        // Rows count upwards from the lowest, as they do in the pictures that the tests build.
        // At(1, 0) reads bytes 4, 5 and 6, and the alpha in byte 7 is left out. Before the first
        // Draw there are no pixels, and at() throws.
        const auto channel = [&](int index) { return pixels.at((y * kSide + x) * kChannels + index) / 255.0f; };
        return {channel(0), channel(1), channel(2)};
    }
    Color Middle() const { return At(kMiddle, kMiddle); }

    // The text of a square of 10 units. The name matters: tests pick these pieces out from others
    // by comparing it with "Tile".
    static std::string Tile(Vec3 at, std::string_view rotation, std::string_view color) {
        return format(R"(<Object name="Tile" position="{} {} {}" rotation="{}" scale="10">
            <MeshRenderer color="{}"/></Object>)",
                      at.x, at.y, at.z, rotation, color);
    }

    /// Two storeys of random walls, floors and ceilings, each of its own colour, with boxes between.
    static std::string Maze() {
        // The text grows cell by cell, and the caller shows it as one scene.
        std::string maze;
        const auto maybe = [&](float chance, Vec3 at, std::string_view rotation) {
            // The colour is padded to six digits, so that a small number is still a full colour:
            // 255 becomes #0000ff.
            if (Random::Float(0, 1) < chance) maze += Tile(at, rotation, format("#{:06x}", Random::Int(0, 1 << 24)));
        };
        // A ceiling hangs 10 above its floor, so the storeys at 0 and 20 leave a gap from 10 to 20
        // between them. A box may stand there too, as its height runs from 1 to 18 above the
        // floor.
        for (const float y : {0.0f, 20.0f}) {
            for (int cell = 0; cell < 144; ++cell) {
                const int row = cell / 12;
                // Twelve cells to a row, 10 apart: cell 25 is in row 2 and column 1, so its floor
                // lies at (10, y, 20). The middles run from 0 to 110 on both axes, the range from
                // which the occlusion test picks its eye.
                const Vec3 floor{cell % 12 * 10, y, row * 10};
                maybe(0.9f, floor, "90 0 0");
                maybe(0.9f, floor + kUp * 10.0f, "-90 0 0");
                // Each wall stands 5 out from the middle of the cell and faces inwards. Two
                // neighbouring cells may both put a wall on their shared edge, back to back, which
                // is why a wall may be seen from one side and not from the other.
                for (int yaw = 0; yaw < 360; yaw += 90) {
                    maybe(0.3f, floor + FromYaw(yaw) * Vec3(0, 5, 5), format("0 {} 0", yaw));
                }
                maze += format(R"(<Object name="Box" position="{} {} {}"><MeshRenderer mesh="box"/></Object>)", floor.x,
                               y + Random::Float(1, 18), floor.z);
            }
        }
        return maze;
    }

    // Read when the fixture is made, before its constructor changes the resolution.
    const Resolution resolutionBefore = Display::CurrentResolution();
    std::vector<uint8_t> pixels;
};

TEST_F(RenderTest, AFigureIsDrawnCoarserOnlyWhereItsHandsSpanTooFewPixelsToTell) {
    // Seen from 10 away, a unit spans 16 pixels of this view, and the hands are half of one: under 40 pixels 3.1 away
    // and under 26 pixels 2 away. The span is measured where the figure comes nearest, which is 0.575 before its
    // middle.
    ShowToEye(R"(<Object name="Figure"><MeshRenderer mesh="avatar_body"/></Object>)");
    const Camera& eye = The<Camera>();
    const Mesh& body = *The<MeshRenderer>().GetMesh();
    // The cases need two coarser levels below the full figure, and would follow a null pointer
    // without them.
    ASSERT_TRUE(body.coarse && body.coarse->coarse);
    // At a distance d the half unit of the hands spans 80 / d pixels. With the nearest point 0.575
    // before the middle, z = 2 gives 80 / 1.425, about 56 pixels, z = 3.5 gives about 27 and z = 4
    // about 23, and each falls to the next coarser mesh. The last case lies behind the eye, and
    // keeps the full mesh.
    const struct {
        Vec3 at;
        const Mesh* seen;
    } cases[] = {{{0, -3, 2}, &body},
                 {{0, -3, 3.5f}, body.coarse.get()},
                 {{0, -3, 4}, body.coarse->coarse.get()},
                 {{0, -3, 30}, body.coarse->coarse.get()},
                 {{0, -3, -4}, &body}};
    for (const auto& [at, seen] : cases) {
        SCOPED_TRACE(testing::Message() << at.x << " " << at.y << " " << at.z);
        const Mat4 pose = glm::translate(Mat4(1), at);
        EXPECT_EQ(&body.Seen(eye, pose), seen);
        // The quad is expected to stand for itself at each of these places, however few pixels it
        // spans.
        EXPECT_EQ(&Mesh::Quad().Seen(eye, pose), &Mesh::Quad());
    }
}

TEST_F(RenderTest, PicturesAreNeitherMirroredNorUpsideDown) {
    std::vector<uint8_t> topRightRed(kSide * kSide * kChannels, 255);
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        // Column and row both in their upper halves, which is the top right corner. Only one
        // quarter differs from the rest, so a picture flipped along either axis would put the red
        // where a check expects white.
        const bool isRed = pixel % kSide >= kMiddle && pixel / kSide >= kMiddle;
        if (isRed) topRightRed[pixel * kChannels + 1] = topRightRed[pixel * kChannels + 2] = 0;
    }
    ShowToEye(R"(<Object name="Wall" position="0 0 10" scale="20"><MeshRenderer/></Object>)");
    Material& material = The<MeshRenderer>().OwnMaterial();
    material.picture = Picture::Decode("corner", EncodePng(topRightRed, kSide, kSide));
    // Unlit keeps light and the shading of faces out of the colours, so that they can be compared
    // with those of the picture.
    material.shader = Shader::Unlit;

    Draw();
    EXPECT_THAT(At(240, 240), Shows(kRed));
    EXPECT_THAT(At(80, 240), Shows(kWhite));
    EXPECT_THAT(At(240, 80), Shows(kWhite));

    // Half a turn shows the eye the back of the quad, and the black background is what remains.
    The("Wall").SetEulerAngles({0, 180, 0});
    Draw();
    EXPECT_THAT(Middle(), Shows(kBlack)) << "A wall has no back.";
}

TEST_F(RenderTest, AmbientColourFogAndLightsShadeAWall) {
    // The torch starts inactive, so the first drawing shows the ambient colour alone.
    ShowToEye(R"(<Object name="Wall" position="0 0 10" scale="20"><MeshRenderer/></Object>
        <Object name="Torch" active="0"><Light range="100" spotAngle="30"/></Object>)");
    Material& material = The<MeshRenderer>().OwnMaterial();
    material.shader = Shader::Diffuse;
    Atmosphere& air = Atmosphere::Current();

    // The wall has no colour of its own, so red ambient light on white gives plain red.
    air.ambient = kRed;
    Draw();
    EXPECT_THAT(Middle(), Shows(kRed));

    air.ambient = kBlack;
    The("Torch").SetActive(true);
    Draw();
    // Green can come only from the torch, since the ambient light is black by now. Column 8 lies
    // 9.5 units to the left at a distance of 10, about 43 degrees off the axis, which is outside a
    // cone of 30 degrees.
    EXPECT_GT(Middle().g, 0.4f);
    EXPECT_THAT(At(8, kMiddle), Shows(kBlack));

    material.shader = Shader::Unlit;
    air.fog = true;
    air.fogColor = kBlue;
    // Chosen so that half of the colour is left after 10 units: exp(-10 * ln 2 / 10) = 0.5. White
    // mixed evenly with blue is then (0.5, 0.5, 1).
    air.fogDensity = std::log(2.0f) / 10;
    Draw();
    EXPECT_THAT(Middle(), Shows(Color{0.5f, 0.5f, 1}));

    The("Wall").SetActive(false);
    air.sky = PictureRef("sky/day");
    Draw();
    EXPECT_THAT(Middle(), Shows(kBlue)) << "Thick fog hides the sky.";

    // A new scene brings its own atmosphere, so the fog set above must not carry over. Current()
    // is asked again here, rather than using the reference taken from the scene before.
    ShowToEye("");
    EXPECT_FALSE(Atmosphere::Current().fog);
}

TEST_F(RenderTest, ANewSkyShowsOnceItIsDecodedAndTheOneBeforeUntilThen) {
    // Encodes a small picture of one opaque colour, as the bytes of a file.
    const auto plain = [](Color color) {
        constexpr int kWidth = 8, kHeight = 4;
        std::vector<uint8_t> pixels;
        for (int texel = 0; texel < kWidth * kHeight; ++texel) {
            for (const float channel : {color.r, color.g, color.b, 1.0f}) pixels.push_back(channel * 255);
        }
        return EncodePng(pixels, kWidth, kHeight);
    };
    // The files are mounted under pictures/ and with their ending, while a PictureRef names them
    // without either.
    Content::Mount({{"pictures/tests/red_sky.png", plain(kRed)}, {"pictures/tests/green_sky.png", plain(kGreen)}});
    ShowToEye("");
    Atmosphere& air = Atmosphere::Current();
    air.sky = PictureRef("tests/red_sky");
    Draw();
    EXPECT_THAT(Middle(), Shows(kRed));

    // Held only after the red sky has been drawn, since that frame needs its picture decoded. From
    // here until Open the green one cannot be.
    HeldWorkers held;
    air.sky = PictureRef("tests/green_sky");
    Draw();
    EXPECT_THAT(Middle(), Shows(kRed)) << "the frame did not wait for the new sky";
    held.Open();
    // Red has no green in it, so the loop runs until the green sky replaces it.
    DrawUntilThePosterArrives([&] { Draw(); });
    EXPECT_THAT(Middle(), Shows(kGreen));
    Content::UnmountAll();
}

TEST_F(RenderTest, ALargePictureShowsOnlyOnceTheFramesAfterItsDecodingHaveCopiedAllOfIt) {
    // Red below and blue above, which a sky copied in part would show black or strange in one of its halves.
    constexpr int kWidth = 1024, kHeight = 512;
    std::vector<uint8_t> halves(kChannels * kWidth * kHeight, 0);
    for (int texel = 0; texel < kWidth * kHeight; ++texel) {
        // The rows below 256 get their red channel filled and the others their blue, with one
        // index expression: 0 is red and 2 is blue.
        halves[kChannels * texel + (texel / kWidth < kHeight / 2 ? 0 : 2)] = 255;
        halves[kChannels * texel + 3] = 255;
    }
    std::vector<uint8_t> green(kChannels * 8 * 4, 255);
    for (size_t texel = 0; texel < green.size(); texel += kChannels) green[texel] = green[texel + 2] = 0;
    Content::Mount({{"pictures/tests/green_sky.png", EncodePng(green, 8, 4)},
                    {"pictures/tests/halves.png", EncodePng(halves, kWidth, kHeight)}});
    ShowToEye("");
    Atmosphere& air = Atmosphere::Current();
    // A plain sky is drawn first, so that there is one to go on showing while the large one is on
    // its way.
    air.sky = PictureRef("tests/green_sky");
    Draw();
    Picture::SetGlancing(true);
    air.sky = PictureRef("tests/halves");
    Draw();
    // IsHeld turns true while the copying may still be going on, so the loop ends at the start of
    // what the test measures and not at its end.
    for (int tries = 0; tries < 400 && !air.sky->IsHeld(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Draw();
    }
    ASSERT_TRUE(air.sky->IsHeld()) << "decoded";
    const auto above = [this] { return At(kMiddle, kSide / 4); };
    const auto below = [this] { return At(kMiddle, kSide * 3 / 4); };
    int late = 0;
    // Counts the frames that still show the old sky after the new one is held. The first level
    // alone is 1024 * 512 * 4 bytes, or 2 MiB, too much for one frame's share, so at least two
    // such frames are expected. The limit of 100 ends the loop if the sky never changes.
    for (; late < 100 && testing::Value(above(), Shows(kGreen)); ++late) Draw();
    EXPECT_GE(late, 2) << "the frames after its decoding copied it in parts, and went on showing the sky before";
    EXPECT_THAT(below(), AnyOf(Shows(kRed), Shows(kBlue)));
    EXPECT_THAT(above(), AnyOf(Shows(kRed), Shows(kBlue)));
    // The checks before it accept either colour at either place. This one requires that the two
    // places differ, so a sky of one colour fails.
    EXPECT_THAT(below(), Not(Shows(above())));
    Picture::SetGlancing(false);
    Content::UnmountAll();
}

TEST_F(RenderTest, AWallOfTilesSeenAslantHasNoSeams) {
    constexpr int kTexels = 256, kStripe = 16, kTiles = 6;
    std::vector<uint8_t> stripes(kTexels * kTexels * kChannels, 255);
    for (int pixel = 0; pixel < kTexels * kTexels; ++pixel) {
        // Stripes of 16 rows: row 20 gives 20 / 16 = 1, which is odd and so black, and row 35
        // gives 2, which stays white. They run along the wall, so a column of the view crosses
        // them.
        if (pixel / kTexels / kStripe % 2) std::fill_n(&stripes[pixel * kChannels], 3, 0);
    }
    const PictureRef picture = Picture::Decode("stripes", EncodePng(stripes, kTexels, kTexels));
    std::string wall;
    // Six tiles with their middles 10 apart, from 5 to 55, make one wall from 0 to 60 along z, 3
    // units to the right of the eye.
    for (int tile = 0; tile < kTiles; ++tile) wall += Tile({3, 0, 5 + 10 * tile}, "0 90 0", "#fff");
    ShowToEye(wall);
    for (const Ref<MeshRenderer>& tile : FindAll<MeshRenderer>()) {
        tile->OwnMaterial().picture = picture;
        tile->OwnMaterial().shader = Shader::Unlit;
    }
    Draw();

    // How much the stripes still show in a column, as the spread of its brightness.
    const auto contrast = [&](int x) {
        // The root of the mean square less the squared mean, over the 40 rows round the middle.
        // Black and white in equal parts give 0.5, an even grey gives 0. Rounding may push the
        // difference just below zero, and the max keeps the root from becoming NaN.
        float sum = 0, squares = 0;
        const int rows = kSide / 8;
        for (int y = kMiddle - rows / 2; y < kMiddle + rows / 2; ++y) {
            const float brightness = At(x, y).r;
            sum += brightness;
            squares += brightness * brightness;
        }
        return std::sqrt(std::max(squares / rows - (sum / rows) * (sum / rows), 0.0f));
    };
    // Far away the stripes fade to grey, but gradually: a tile or a triangle of its own level would jump.
    constexpr int kStep = 2;
    constexpr float kSteepest = 0.2f;
    // The point 40 away falls at column 160 + 160 * 3 / 40 = 172. From there to the right edge the
    // wall comes nearer, and the stripes grow clearer.
    const int farthest = RoundToInt(The<Camera>().WorldToScreenPoint({3, 0, 40}).x);
    for (int x = farthest; x + kStep < kSide; x += kStep) {
        EXPECT_NEAR(contrast(x), contrast(x + kStep), kSteepest) << "at x " << x;
    }
}

TEST_F(RenderTest, TheNearPlaneStaysWithinTheClearance) {
    // The expected distance is the clearance divided by how much farther the corners lie than the
    // middle, but no more than nearClip and no less than 0.01. At 90 degrees 1.5 / 1.732 = 0.866.
    // At 120 degrees the factor is sqrt(1 + 3 + 3) = 2.646, and 2 / 2.646 = 0.756. A clearance of
    // 0 sets no limit.
    struct Case {
        float fieldOfView, nearClip, clearance, nearest;
    };
    // At 90 degrees on a square view the near plane's corners lie sqrt(3) times as far as its middle.
    for (const auto [fieldOfView, nearClip, clearance, nearest] :
         {Case{90, 1, 0, 1}, Case{90, 1, 2, 1}, Case{90, 1, 1.5f, 0.866f}, Case{120, 1, 2, 0.756f},
          Case{90, 1, 1e-6f, 0.01f}}) {
        ShowToEye("");
        Camera& eye = The<Camera>();
        eye.fieldOfView = fieldOfView;
        eye.nearClip = nearClip;
        eye.clearance = clearance;
        // The middle of the near plane in clip space, taken back into the world. The eye stands at
        // the origin and looks along z, so z after the division by w is the distance of the plane.
        const Vec4 nearMiddle = glm::inverse(eye.WorldToClip()) * Vec4(0, 0, -1, 1);
        EXPECT_NEAR(nearMiddle.z / nearMiddle.w, nearest, 1e-3f) << fieldOfView << " " << clearance;
    }
}

/// A figure is a tree on the layer of characters. Whichever part of one comes within the eye's clearance, none of it is
/// drawn; anything else is, and so is a picture that turns to the eye from beyond the clearance, whatever its bounds.
TEST_F(RenderTest, NoPartOfAFigureWithinTheEyesClearanceIsDrawn) {
    // In the second case the middle of the legs is at (0, 1, 2), 2.24 from the eye, and that of
    // the head at (0, 2, 2), 2.83 from it. The legs alone come within the clearance, yet the head
    // must vanish as well.
    const struct {
        std::string_view layer;
        Vec3 at;
        float clearance;
        bool drawn;
    } cases[] = {
        {"Character", {0, 0, 1}, 1.8f, false},  // the eye is in its head
        {"Character", {0, 2, 2}, 1.8f, false},  // only its legs come near
        {"Character", {0, 0, 6}, 1.8f, true},
        {"Character", {0, 0, 1}, 0, true},   // a camera with no clearance draws all
        {"Default", {0, 0, 1}, 1.8f, true},  // a box is no figure
    };
    for (const auto& [layer, at, clearance, drawn] : cases) {
        SCOPED_TRACE(testing::Message() << layer << " at " << at.z << ", clearance " << clearance);
        ShowToEye(format(R"(<Object name="Figure" layer="{}" position="{} {} {}">
            <Object name="Head"><MeshRenderer mesh="box"/></Object>
            <Object name="Legs" position="0 -1 0"><MeshRenderer mesh="box"/></Object>
          </Object>)",
                         layer, at.x, at.y, at.z));
        // Each case shows a new scene with a new camera, so the clearance has to be set again
        // after it.
        The<Camera>().clearance = clearance;
        Draw();
        for (const char* part : {"Head", "Legs"}) {
            EXPECT_EQ(The(part).Get<MeshRenderer>()->WasDrawn(), drawn) << part;
        }
    }

    // Its bounds reach within the clearance, since it may turn any way; as it turns to the eye, it stands beyond.
    ShowToEye(R"(<Object name="Teacher" layer="Character" position="0 -2 2.2">
        <Sprite image="effects/wind" height="4" pivot="0.5 0" facing="Upright"/></Object>)");
    The<Camera>().clearance = 1.8f;
    const Sprite& teacher = The<Sprite>();
    // Without this the test would prove nothing: only a sprite whose bounds reach within the
    // clearance can show that its bounds are not what decides.
    ASSERT_LT(teacher.WorldBounds().DistanceTo(kZero), 1.8f);
    Draw();
    EXPECT_NEAR(teacher.DistanceFromEye(The<Camera>()), 2.2f, 1e-3f);
    EXPECT_TRUE(teacher.WasDrawn());
}

TEST_F(RenderTest, TheOverlayIsBlendedAndClipped) {
    ShowToEye("");
    // Half opaque green over the black background leaves a green of 0.5.
    const Color veil = kGreen.WithAlpha(0.5f);
    DrawList overlay;
    // The quad covers the whole view, so only the clip limits what is seen. Its four numbers are
    // edges and not a size: columns 10 to 40 and rows 10 to 30. Column 39 is inside and column 41
    // outside, whereas a width of 40 would have reached column 50.
    overlay.AddQuad(nullptr,
                    {{{{0, 0}, {}, veil}, {{kSide, 0}, {}, veil}, {{kSide, kSide}, {}, veil}, {{0, kSide}, {}, veil}}},
                    {10, 10, 40, 30});
    Draw(overlay);
    EXPECT_THAT(At(39, 29), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(At(41, 29), Shows(kBlack));
    EXPECT_THAT(At(39, 31), Shows(kBlack));
}

TEST_F(RenderTest, AMaskShowsWhatIsWrittenIntoItAfterItWasDrawn) {
    ShowToEye("");
    // A new mask is clear, so the first drawing leaves the background black.
    const PictureRef mask = Picture::Mask(2, 2);
    DrawList overlay;
    overlay.AddQuad(mask, {{{{0, 0}, {0, 0}}, {{kSide, 0}, {1, 0}}, {{kSide, kSide}, {1, 1}}, {{0, kSide}, {0, 1}}}});
    Draw(overlay);
    EXPECT_THAT(Middle(), Shows(kBlack));
    // As a font's page gains letters while the frame before still draws from it, in frame after frame.
    for (const uint8_t opacity : {255, 128, 64, 32}) {
        // The draw list is not built again. It keeps referring to the same mask, and each drawing
        // must show what was last written there: an opacity of 64 gives a grey of 64 / 255 = 0.25.
        mask->WriteAlpha(0, 0, 2, 2, std::vector<uint8_t>(4, opacity));
        Draw(overlay);
        EXPECT_THAT(Middle(), Shows(kWhite * (opacity / 255.0f)));
    }
}

TEST_F(RenderTest, VisibilityFollowsTheMainCameraAlone) {
    // The second camera looks backwards, straight at the statue, but draws to a target of its own.
    // The statue must count as out of view until the eye itself turns. The probe is disabled, and
    // is still expected to hear.
    ShowToEye(R"(<Object name="Map" yaw="180"><Camera targetSize="32"/></Object>
        <Object name="Statue" position="0 0 -20"><MeshRenderer mesh="box"/><GazeProbe enabled="0"/></Object>)");
    Step();
    EXPECT_THAT(The<GazeProbe>().heard, IsEmpty());

    The("Eye").SetEulerAngles({0, 180, 0});
    Step(2);
    EXPECT_TRUE(The<MeshRenderer>().IsVisible());

    // Moves the statue far to the side of the turned eye, and the second word must follow the
    // first.
    The("Statue").SetPosition({100, 0, -20});
    Step(2);
    EXPECT_THAT(The<GazeProbe>().heard, ElementsAre("visible", "invisible"));
}

TEST_F(RenderTest, FewWatchersAndManyHearTheSame) {
    // A few watchers and many may be looked up in different ways, through the grid when there are
    // many, and the outcome must be the same.
    for (const int count : {3, 300}) {
        std::string statues;
        for (int i = 0; i < count; ++i) {
            statues +=
                format(R"(<Object name="Statue" position="{} {} 30"><MeshRenderer mesh="box"/><GazeProbe/></Object>)",
                       i % 20 - 10, i / 20);
        }
        ShowToEye(statues);
        Step();
        const Refs<GazeProbe> probes = FindAll<GazeProbe>();
        ASSERT_EQ(probes.size(), static_cast<size_t>(count));
        // One goes and comes back in view, then the eye turns away from all.
        GazeProbe& first = *probes.front();
        // Leaving the scene counts as going out of view and returning as coming back, so this
        // probe hears two words more than the others.
        first.object.SetActive(false);
        Step();
        first.object.SetActive(true);
        Step();
        The("Eye").SetEulerAngles({0, 180, 0});
        Step(2);
        const std::vector<std::string> once{"visible", "invisible"},
            twice{"visible", "invisible", "visible", "invisible"};
        for (const Ref<GazeProbe>& probe : probes) {
            // The first probe is told from the rest by its address, since all of the statues share
            // one name.
            EXPECT_EQ(probe->heard, probe == &first ? twice : once) << count << " watchers";
        }
    }
}

TEST_F(RenderTest, APieceThatMovesInItsCellAfterAnotherLeftItIsSeenWhereItIs) {
    // Enough watchers for the grid to find those in view; five share one cell, to the right of the eye.
    std::string statues;
    // The five stand at x = 15 and z from 15 to 19, at the right edge of a view that is as wide to
    // each side as it is deep.
    for (int i = 0; i < 5; ++i) {
        statues +=
            format(R"(<Object name="Near{}" position="15 {} {}"><MeshRenderer mesh="box"/><GazeProbe/></Object>)", i, i,
                   15 + i);
    }
    for (int i = 0; i < 300; ++i) {
        statues += format(R"(<Object name="Far" position="{} {} 50"><MeshRenderer mesh="box"/><GazeProbe/></Object>)",
                          i % 20 - 10, i / 20);
    }
    ShowToEye(statues);
    Step();
    // Takes a piece out from among the five, before the last of them moves. What the grid knows of
    // the others in the cell must stay right when one of them leaves.
    The("Near1").SetActive(false);
    Step();
    // Still in the same cell, but beside the eye and out of its view, then back.
    Object& last = The("Near4");
    // At z = 2 the view reaches only 2 units to the side, and the piece is at 15.
    last.SetPosition({15, 4, 2});
    Step();
    EXPECT_THAT(last.Get<GazeProbe>()->heard, ElementsAre("visible", "invisible"));
    last.SetPosition({15, 4, 19});
    Step();
    EXPECT_THAT(last.Get<GazeProbe>()->heard, ElementsAre("visible", "invisible", "visible"));
    // The pieces that never moved must have heard nothing from the changes beside them.
    for (const char* name : {"Near0", "Near2", "Near3"})
        EXPECT_THAT(The(name).Get<GazeProbe>()->heard, ElementsAre("visible")) << name;
}

TEST_F(RenderTest, AWatcherAddedLaterHearsAsOneThatWasThereFirst) {
    ShowToEye(R"(<Object name="Statue" position="0 0 20"><MeshRenderer mesh="box"/></Object>)");
    Step();
    // The statue has been in view for a while, so no change of its visibility is to come. The new
    // probe must be told of the present state all the same, and only once over two steps.
    GazeProbe& probe = The("Statue").Add<GazeProbe>();
    Step(2);
    EXPECT_THAT(probe.heard, ElementsAre("visible"));

    The("Statue").SetPosition({0, 0, -20});
    Step(2);
    EXPECT_THAT(probe.heard, ElementsAre("visible", "invisible"));
}

TEST_F(RenderTest, OneThatHearsOfDrawingHearsOfEachWhileInViewWhenEverItJoined) {
    // Enough watchers for the grid to find those in view, all of them shown before the late one joins.
    std::string statues = R"(<Object name="Early" position="0 0 20"><MeshRenderer mesh="box"/><DrawProbe/></Object>)";
    statues += R"(<Object name="Late" position="2 0 20"><MeshRenderer mesh="box"/><GazeProbe/></Object>)";
    for (int i = 0; i < 300; ++i) {
        statues += format(R"(<Object name="Far" position="{} {} 50"><MeshRenderer mesh="box"/><GazeProbe/></Object>)",
                          i % 20 - 10, i / 20);
    }
    ShowToEye(statues);
    Step(2);
    // The object already has a watcher of another kind and is in view, so its visibility does not
    // change when this one joins. It must be counted in from the next step.
    DrawProbe& late = The("Late").Add<DrawProbe>();
    DrawProbe& early = *The("Early").Get<DrawProbe>();
    // The early probe has been counting since the scene was shown, so only the difference is
    // compared.
    const int earlyBefore = early.drawings;
    Step(3);
    EXPECT_EQ(late.drawings, 3);
    EXPECT_EQ(early.drawings, earlyBefore + 3);

    // Out of view it hears of none; back in view, of each again.
    The("Late").SetPosition({2, 0, -20});
    Step(2);
    EXPECT_EQ(late.drawings, 3);
    The("Late").SetPosition({2, 0, 20});
    Step(2);
    EXPECT_EQ(late.drawings, 5);
}

TEST_F(RenderTest, AWatcherWithNothingToDoHearsNothingUntilItHasAgain) {
    ShowToEye(R"(<Object name="Statue" position="0 0 -20"><MeshRenderer mesh="box"/><GazeProbe/></Object>)");
    Step();
    // The renderer still follows its own visibility while the probe declines to watch. When it
    // watches again it must hear of the present state, although nothing in the view has changed.
    The<GazeProbe>().watching = false;
    The("Statue").SetPosition({0, 0, 20});
    Step(2);
    EXPECT_TRUE(The<MeshRenderer>().IsVisible());
    EXPECT_THAT(The<GazeProbe>().heard, IsEmpty());

    The<GazeProbe>().watching = true;
    Step();
    EXPECT_THAT(The<GazeProbe>().heard, ElementsAre("visible"));
}

TEST_F(RenderTest, OcclusionNeverHidesWhatIsInView) {
    ShowToEye(Maze());
    Refs<MeshRenderer> tiles = FindAll<MeshRenderer>();
    // Only the tiles change meshes below. The boxes keep theirs, and are among what can be hidden.
    std::erase_if(tiles, [](const Ref<MeshRenderer>& renderer) { return renderer->Name() != "Tile"; });
    // A copy of the quad looks the same, but is not trusted to hide anything.
    const MeshRef lookAlike = std::make_shared<Mesh>(Mesh::Quad());
    // Gives all tiles the same mesh, draws, and returns how many renderers the frame drew. The
    // pixels of that frame are left for the caller to compare.
    const auto drawWith = [&](const MeshRef& mesh) {
        for (const Ref<MeshRenderer>& tile : tiles) tile->SetMesh(mesh);
        Draw();
        return Rendering::LastFrame().renderers;
    };

    int drawnWithOcclusion = 0;
    int drawnWithout = 0;
    for (int view = 0; view < 40; ++view) {
        The("Eye").SetPosition({Random::Float(0, 110), Random::Float(1, 29), Random::Float(0, 110)});
        // Each fourth view is rolled by 160 degrees, nearly upside down, so that the hiding is not
        // tested with a level eye alone.
        The("Eye").SetEulerAngles({Random::Float(-80, 80), Random::Float(0, 360), view % 4 == 0 ? 160 : 0});
        drawnWithout += drawWith(lookAlike);
        // Copied, since the next drawing replaces pixels. Both frames are taken from the same eye.
        const std::vector<uint8_t> everything = pixels;
        drawnWithOcclusion += drawWith(MeshRef("quad"));

        int differences = 0;
        for (size_t index = 0; index < pixels.size(); ++index) {
            // Counts single channels that differ by more than 2 of 255. The limit of 4 * kChannels
            // allows for four whole pixels in a view.
            differences += std::abs(pixels[index] - everything[index]) > 2;
        }
        EXPECT_LE(differences, 4 * kChannels) << "view " << view;  // tiles may tie along a shared edge
    }
    // Compares the sums over all views, since a single view may have nothing to hide. Without this
    // check a renderer that never hid anything would pass.
    EXPECT_LT(drawnWithOcclusion, drawnWithout);
}

TEST_F(RenderTest, AShudderingRoomHidesWhatItHidesAtRestOnlyWhileItHoldsItsPlace) {
    // Floor, ceiling and four walls close a cube of 10 round the eye. The box upstairs lies in the
    // direction of the view but behind the wall, so at rest it is not drawn.
    std::string room = Tile({0, -5, 0}, "90 0 0", "#800") + Tile({0, 5, 0}, "-90 0 0", "#080");
    for (int yaw = 0; yaw < 360; yaw += 90) {
        const Vec3 at = FromYaw(static_cast<float>(yaw)) * Vec3(0, 0, 5);
        room += Tile(at, format("0 {} 0", yaw), "#008");
    }
    ShowToEye(room + R"(<Object name="Upstairs" position="0 15 20"><MeshRenderer mesh="box"/></Object>)");
    Refs<MeshRenderer> tiles = FindAll<MeshRenderer>();
    std::erase_if(tiles, [](const Ref<MeshRenderer>& renderer) { return renderer->Name() != "Tile"; });
    Draw();
    const int atRest = Rendering::LastFrame().renderers;

    // As the boss music shrinks every piece on a beat: the tiles part, and their turns ease off.
    constexpr float kShrink = 1.05f;
    for (const Ref<MeshRenderer>& tile : tiles) {
        // The resting pose has to be taken before the next statement shrinks the tile, since it is
        // read from the transform as it stands.
        tile->HoldStillPose(tile->object.LocalToWorld());
        // The turns and sizes shrink while the positions stay: 90 degrees become about 85.7 and a
        // side of 10 about 9.5, which opens gaps between the tiles.
        tile->object.SetLocalRotationAndScale(FromEuler(ToEuler(tile->object.LocalRotation()) / kShrink),
                                              tile->object.LocalScale() / kShrink);
    }
    Draw();
    EXPECT_EQ(Rendering::LastFrame().renderers, atRest);
    // The transforms stay shrunk and only the held poses go, so any difference in the count comes
    // from the poses.
    for (const Ref<MeshRenderer>& tile : tiles) tile->HoldStillPose(std::nullopt);
    Draw();
    EXPECT_GT(Rendering::LastFrame().renderers, atRest) << "the parted tiles should not close the view of themselves";
}

/// With nothing drawn, what is in view counts as seen; once the camera draws, what its walls hide does not, as the
/// pieces of a boss fight in the rooms round the player.
TEST_F(RenderTest, WhatTheWallsHideFromADrawingCameraIsNotSeen) {
    for (const int count : {1, 300}) {
        SCOPED_TRACE(testing::Message() << count << " watchers");
        std::string room = Tile({0, -5, 0}, "90 0 0", "#800") + Tile({0, 5, 0}, "-90 0 0", "#080");
        // Starts at 90, since the wall straight ahead is the door, made below under a name of its
        // own so that it can be opened.
        for (int yaw = 90; yaw < 360; yaw += 90) {
            room += Tile(FromYaw(static_cast<float>(yaw)) * Vec3(0, 0, 5), format("0 {} 0", yaw), "#008");
        }
        room += R"(<Object name="Door" position="0 0 5" scale="10"><MeshRenderer color="#008"/></Object>)";
        for (int i = 0; i < count; ++i) {
            room +=
                format(R"(<Object name="Statue" position="{} {} 20"><MeshRenderer mesh="box"/><GazeProbe/></Object>)",
                       i % 20 - 10, i / 20);
        }
        ShowToEye(room);
        // No drawing has been asked for yet, so only the bounds of the view can have decided what
        // the probes heard.
        const Refs<GazeProbe> probes = FindAll<GazeProbe>();
        const auto allHeard = [&](const std::vector<std::string>& heard) {
            return std::ranges::all_of(probes, [&](const Ref<GazeProbe>& probe) { return probe->heard == heard; });
        };
        EXPECT_TRUE(allHeard({"visible"})) << "with no drawing yet, the view decides";
        EXPECT_TRUE(The<MeshRenderer>().IsVisible());

        // A drawing finds what the walls hide, and a step passes it on to the probes, so the two
        // alternate.
        for (int frame = 0; frame < 3; ++frame) {
            Draw();
            Step();
        }
        EXPECT_TRUE(allHeard({"visible", "invisible"})) << "the door hides them";
        EXPECT_FALSE(probes.front()->object.Get<MeshRenderer>()->IsSeen());

        The("Door").SetActive(false);
        // The renderer counts as seen directly after the drawing, while the probes are checked
        // only after the step that follows.
        Draw();
        EXPECT_TRUE(probes.front()->object.Get<MeshRenderer>()->IsSeen());
        Step();
        EXPECT_TRUE(allHeard({"visible", "invisible", "visible"})) << "the open door shows them";
    }
}

TEST_F(RenderTest, AnImageKeepsItsPictureUntilTheNextIsDecodedAndShowsNoneBeforeTheFirst) {
    ShowToEye(R"(<Object name="Hud"><Canvas/><Object name="Icon"><Image/></Object></Object>)");
    Image& icon = The<Image>();
    // Builds the overlay anew for each frame, so that it takes in the picture that the icon can
    // show at that moment.
    const auto drawHud = [&] {
        DrawList overlay;
        Ui::Draw(overlay);
        Draw(overlay);
    };
    // Held before the picture is named, so that it cannot be decoded before the first drawing. A
    // pointer lets the test hold the workers a second time.
    auto held = std::make_unique<HeldWorkers>();
    icon.image = PictureRef("posters/fire_drill");
    drawHud();
    EXPECT_THAT(Middle(), Shows(kBlack)) << "no plain white box stands in for it";
    held->Open();
    DrawUntilThePosterArrives(drawHud);
    const Color poster = Middle();
    EXPECT_THAT(poster, Not(Shows(kBlack)));

    // The new hold is made before the old one goes. The old gate is already open, so its
    // destructor does nothing more.
    held = std::make_unique<HeldWorkers>();
    icon.image = PictureRef("walls/cafeteria");
    drawHud();
    EXPECT_THAT(Middle(), Shows(poster));
    held->Open();
    // Takes the picture away altogether, which is unlike waiting for one: the icon must not go on
    // showing the picture before.
    icon.image = {};
    drawHud();
    EXPECT_THAT(Middle(), Shows(kWhite)) << "with no picture it is plain at once";
}

TEST_F(RenderTest, ASpriteKeepsItsPictureUntilTheNextIsDecoded) {
    ShowToEye(R"(<Object name="Sign" position="0 0 10"><Sprite height="20" shader="Unlit"/></Object>)");
    Sprite& sprite = The<Sprite>();
    std::vector<uint8_t> red(4 * 4 * kChannels, 255);
    for (size_t at = 0; at < red.size(); at += kChannels) red[at + 1] = red[at + 2] = 0;
    // Decode is given the bytes and returns the picture, so this first one needs no waiting for a
    // file.
    sprite.SetImage(Picture::Decode("red", EncodePng(red, 4, 4)));
    Draw();
    ASSERT_THAT(Middle(), Shows(kRed));

    // Every worker waits, so that the built picture cannot be ready yet.
    HeldWorkers held;
    sprite.SetImage(PictureRef("posters/fire_drill"));
    Draw();
    EXPECT_THAT(Middle(), Shows(kRed));
    held.Open();
    // The red picture has no green, so the polling goes on until the poster takes its place.
    DrawUntilThePosterArrives([&] { Draw(); });
    const Color poster = Middle();
    EXPECT_THAT(poster, Not(Shows(kRed)));

    // A patient drawing waits for the pictures that it needs. Patience is a setting of all
    // pictures and not of one, so it is ended directly after, or later drawings would wait as
    // well.
    Picture::SetPatient(true);
    sprite.SetImage(PictureRef("walls/cafeteria"));
    Draw();
    Picture::SetPatient(false);
    const Color wall = Middle();
    EXPECT_THAT(wall, Not(Shows(poster)));
    Draw();
    EXPECT_THAT(Middle(), Shows(wall)) << "A patient drawing shows the picture at once.";
}

TEST_F(RenderTest, APictureLeftUndrawnGivesBackItsTextureUnlessTheEyeIsNear) {
    ShowToEye(
        R"(<Object name="Sign" position="-5 0 10"><Sprite image="posters/fire_drill" height="10" shader="Unlit"/></Object>
        <Object name="Wall" position="5 0 10" scale="10"><MeshRenderer material="walls/cafeteria"/></Object>)");
    Picture::SetPatient(true);
    Draw();
    Picture::SetPatient(false);
    const Color sign = At(kMiddle / 2, kMiddle);
    // These pointers keep both pictures alive for the rest of the test. What IsHeld reports is
    // thus apart from the life of the object: a picture can exist without its texture.
    const std::shared_ptr<Picture> poster = Picture::Load("posters/fire_drill");
    const std::shared_ptr<Picture> wall = Picture::Load("walls/cafeteria");
    ASSERT_TRUE(poster->IsHeld());
    ASSERT_TRUE(wall->IsHeld());

    The("Sign").SetActive(false);
    The("Wall").SetActive(false);
    StepSeconds(1);
    Draw();
    EXPECT_TRUE(poster->IsHeld()) << "a figure that has just gone round a corner may come back";
    // Three seconds undrawn in all. The sign must keep its texture after one of them and have lost
    // it after three.
    StepSeconds(2);
    Draw();
    EXPECT_FALSE(poster->IsHeld());
    EXPECT_TRUE(wall->IsHeld()) << "the wall stands near enough to be seen again at any moment";

    // Until its picture is decoded again, the sign is not drawn: showing it would stall the frame.
    HeldWorkers held;
    // The workers are held before the sign returns, so the picture cannot come back in time and
    // the place must stay black.
    The("Sign").SetActive(true);
    Draw();
    EXPECT_THAT(At(kMiddle / 2, kMiddle), Shows(kBlack));
    held.Open();
    // Draws within the condition, since only a new frame can show that the picture has arrived. It
    // stops at the first frame in which the place is no longer black.
    EXPECT_TRUE(StepUntil(
        [&] {
            Draw();
            return At(kMiddle / 2, kMiddle) != kBlack;
        },
        2));
    EXPECT_THAT(At(kMiddle / 2, kMiddle), Shows(sign));
}

TEST_F(RenderTest, ALargePictureGoesSoonAndLeavesItsTextureToTheNextOfItsSize) {
    // At 16 pixels a unit the near sprite is 160 pixels high and the far one 8. With 512 texels a
    // side, the far one reads a much smaller level of the same texture, so the two check different
    // levels.
    ShowToEye(R"(<Object name="Near" position="-5 0 10"><Sprite height="10" shader="Unlit"/></Object>
        <Object name="Far" position="5 0 10"><Sprite height="0.5" shader="Unlit"/></Object>)");
    constexpr int kLargeSide = 512;
    const auto plain = [](std::string name, std::array<uint8_t, kChannels> color) {
        std::vector<uint8_t> pixels(kLargeSide * kLargeSide * kChannels);
        for (size_t at = 0; at < pixels.size(); at += kChannels) std::ranges::copy(color, &pixels[at]);
        return Picture::Decode(std::move(name), EncodePng(pixels, kLargeSide, kLargeSide));
    };
    const std::shared_ptr<Picture> red = plain("red", {255, 0, 0, 255}), green = plain("green", {0, 255, 0, 255});
    Sprite& near = *The("Near").Get<Sprite>();
    Sprite& far = *The("Far").Get<Sprite>();
    for (Sprite* sprite : {&near, &far}) sprite->SetImage(red);
    Draw();
    ASSERT_THAT(At(kMiddle / 2, kMiddle), Shows(kRed));
    ASSERT_THAT(At(kSide * 3 / 4, kMiddle), Shows(kRed));

    The("Near").SetActive(false);
    The("Far").SetActive(false);
    // One second is enough here, whereas the poster in the test before must still be held after as
    // long.
    StepSeconds(1);
    Draw();
    EXPECT_FALSE(red->IsHeld()) << "a large picture undrawn for a second holds its memory no longer";

    // Every level of the texture that the red one left is the green one's now, the smallest too.
    for (Sprite* sprite : {&near, &far}) {
        sprite->SetImage(green);
        sprite->object.SetActive(true);
    }
    // Any level left over from the red picture would show as red in one of the two sprites.
    Draw();
    EXPECT_THAT(At(kMiddle / 2, kMiddle), Shows(kGreen));
    EXPECT_THAT(At(kSide * 3 / 4, kMiddle), Shows(kGreen));
}

TEST_F(RenderTest, StorageMadeBesideTheDrawingHasEveryLevelAndIsTakenOnce) {
    // Opens the display, whose context the GL calls below need.
    Draw();
    // Halving 640 by 320 until both sides are 1 gives widths of 640, 320, 160, 80, 40, 20, 10, 5,
    // 2 and 1, which is ten levels.
    constexpr int kWidth = 640, kHeight = 320, kLevels = 10;
    ASSERT_TRUE(StorageMaker::Order(kWidth, kHeight));
    // Width and height are swapped, so nothing of that size was ordered, and 0 is the answer for
    // having nothing.
    EXPECT_EQ(StorageMaker::Take(kHeight, kWidth), 0U) << "of its own size alone";
    GLuint made = 0;
    for (int tries = 0; tries < 400 && (made = StorageMaker::Take(kWidth, kHeight)) == 0; ++tries) {
        EXPECT_TRUE(StorageMaker::IsMaking(kWidth, kHeight));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(made, 0U);
    EXPECT_FALSE(StorageMaker::IsMaking(kWidth, kHeight));
    EXPECT_EQ(StorageMaker::Take(kWidth, kHeight), 0U) << "taken once";

    // The drawing context sees it whole, down to its last level, and fills it.
    glBindTexture(GL_TEXTURE_2D, made);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, kLevels - 1, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, kLevels - 1, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(glm::ivec2(width, height), glm::ivec2(1, 1));
    const std::array<uint8_t, kChannels> texel{1, 2, 3, 4};
    // Writing into the smallest level succeeds only if storage exists down to it, and an error
    // would show in glGetError.
    glTexSubImage2D(GL_TEXTURE_2D, kLevels - 1, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Whoever takes a texture owns it, and has to delete it.
    glDeleteTextures(1, &made);
}

TEST_F(RenderTest, WorkersGiveWayOnlyToDrawingThreadsThatLeaveThemNoCore) {
    // As players who chose so many drawing threads would open it.
    const auto policyWith = [](unsigned threads) {
        // Mesa's software renderer takes its number of threads from this variable when it starts,
        // so the display is closed first and opened again after the change.
        Display::Close();
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
        Display::OpenOffscreen();
        // An argument of 0 asks about the calling thread, so the question has to run on a worker.
        // Waiting for the result keeps the display as it is until the answer is there.
        return Workers::Run([] { return sched_getscheduler(0); }).get();
    };
    const unsigned cores = std::thread::hardware_concurrency();
    const int besideOne = policyWith(1);
    // One drawing thread leaves the workers a core on any machine of four, and a graphics card leaves them all.
    if (cores >= 4) EXPECT_EQ(besideOne, SCHED_OTHER);
    // With as many drawing threads as cores there is none left over, so the workers run only when
    // a core is idle. On a graphics card the number changes nothing.
    EXPECT_EQ(policyWith(cores), Display::IsSoftware() ? SCHED_IDLE : SCHED_OTHER);
}

TEST_F(RenderTest, ForeseenPicturesAreStoredInWhatWasMadeForThemBesideTheDrawing) {
    // Of a size of their own, and under a MiB with their levels, so that the first drawing stores each whole.
    constexpr int kWidth = 248, kHeight = 200;
    // 248 * 200 * 4 = 198,400 bytes, and about a third more for the smaller levels, which is well
    // under a MiB.
    const std::string file = EncodePng(std::vector<uint8_t>(kChannels * kWidth * kHeight, 255), kWidth, kHeight);
    Content::Mount({{"pictures/tests/ahead_0.png", file}, {"pictures/tests/ahead_1.png", file}});
    Picture::SetGlancing(true);
    ShowToEye(R"(<Object name="Quad" position="0 0 10" scale="20"><MeshRenderer/></Object>)");
    // Gets the first view of the scene over with, since that one treats pictures unlike those
    // after it.
    Draw();
    const std::array pictures{Picture::Load("tests/ahead_0"), Picture::Load("tests/ahead_1")};
    // The pictures are foreseen between these two calls, and their storage is being made when the
    // second returns.
    Picture::BeginForesight();
    for (const auto& picture : pictures) picture->Prefetch();
    Picture::EndForesight();
    for (int tries = 0; tries < 400 && StorageMaker::IsMaking(kWidth, kHeight); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The two pictures lead to two textures. The test takes one here, the drawing below must take
    // the other, and the last Take then finds none.
    const GLuint first = StorageMaker::Take(kWidth, kHeight);
    EXPECT_NE(first, 0U) << "foreseeing them ordered their storage";
    glDeleteTextures(1, &first);

    // Decoding must be done too, or the drawing might pass without storing the picture, and the
    // second texture would still be there.
    for (int tries = 0; tries < 400 && !pictures[1]->IsReady(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Material& material = The<MeshRenderer>().OwnMaterial();
    material.picture = pictures[1];
    material.shader = Shader::Unlit;
    Draw();
    EXPECT_THAT(Middle(), Shows(kWhite));
    EXPECT_EQ(StorageMaker::Take(kWidth, kHeight), 0U) << "its drawing took the other";
    Picture::SetGlancing(false);
    Content::UnmountAll();
}

TEST_F(RenderTest, TheFirstFrameOfASceneShowsWhatTheNextShows) {
    // The first also draws everything once where the view is cleared after.
    ShowToEye(R"(<Object name="Sign" position="-9.5 -9.5 10"><Sprite image="posters/fire_drill" height="4"/></Object>
        <Object name="Box" position="3 0 10" rotation="20 30 0"><MeshRenderer mesh="box" color="#3a6"/></Object>
        <Object name="Wall" position="0 0 14" scale="20"><MeshRenderer material="walls/cafeteria"/></Object>)");
    // Both frames wait for their pictures, so they can differ only through what the first one does
    // besides.
    Picture::SetPatient(true);
    Draw();
    const std::vector<uint8_t> first = pixels;
    Draw();
    Picture::SetPatient(false);
    // Compares the bytes exactly, with no tolerance.
    EXPECT_EQ(first, pixels);
}

TEST_F(RenderTest, AFrameThatHasCopiedEnoughIntoTexturesLeavesTheRestToTheFramesAfterIt) {
    // Four pictures decoded ahead, of 349 KiB each with their levels: a frame copies two of them, and shows the others
    // as their glances.
    constexpr int kTexels = 256, kPictures = 4;
    const std::string file = EncodePng(std::vector<uint8_t>(kChannels * kTexels * kTexels, 255), kTexels, kTexels);
    std::string quads;
    for (int quad = 0; quad < kPictures; ++quad) {
        Content::Mount({{format("pictures/tests/white_{}.png", quad), file}});
        // The quads stand at -7.5, -2.5, 2.5 and 7.5 and are 4 wide, so all four are in view and
        // none covers another.
        quads += format(R"(<Object name="Quad" position="{} 0 10" scale="4"><MeshRenderer/></Object>)", 5 * quad - 7.5);
    }
    Picture::SetGlancing(true);
    ShowToEye(quads);
    Draw();  // the scene's first view, which shows every picture whole
    std::vector<std::shared_ptr<Picture>> pictures;
    Picture::BeginForesight();
    for (int quad = 0; quad < kPictures; ++quad) {
        pictures.push_back(Picture::Load(format("tests/white_{}", quad)));
        pictures.back()->Prefetch();
        FindAll<MeshRenderer>()[quad]->OwnMaterial().picture = pictures.back();
    }
    Picture::EndForesight();
    // Waits for the glance and the decoding of all four, so that copying is the only work left and
    // the counts below measure nothing else.
    const auto decoded = [&] {
        return std::ranges::all_of(pictures,
                                   [](const auto& picture) { return picture->HasGlance() && picture->IsReady(); });
    };
    for (int tries = 0; tries < 400 && !decoded(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(decoded());
    const auto copied = [&] {
        // Counts the pictures that hold their textures. Decoding alone does not make one held, as
        // the check for 0 confirms.
        return std::ranges::count_if(pictures, [](const auto& picture) { return picture->IsHeld(); });
    };
    ASSERT_EQ(copied(), 0);
    Draw();
    EXPECT_EQ(copied(), 2);
    Draw();
    EXPECT_EQ(copied(), kPictures) << "the next frame copies the rest";
    Picture::SetGlancing(false);
    Content::UnmountAll();
}

TEST_F(RenderTest, APictureSeenBeforeItIsDecodedShowsAGlanceOfItUntilItIs) {
    // Red and green texels in turn, which a glance of them blurs into one colour.
    constexpr int kTexels = 64;
    std::vector<uint8_t> checks(kChannels * kTexels * kTexels, 255);
    for (int texel = 0; texel < kTexels * kTexels; ++texel) {
        // Neighbours along a row or a column always differ, so any even mixture of them is half
        // red and half green.
        const bool red = (texel % kTexels + texel / kTexels) % 2 == 0;
        checks[kChannels * texel + (red ? 1 : 0)] = 0;
        checks[kChannels * texel + 2] = 0;
    }
    const std::string file = EncodePng(checks, kTexels, kTexels);
    // The same bytes under two names: the second picture is still undecoded when the first has
    // been drawn.
    Content::Mount({{"pictures/tests/checks.png", file}, {"pictures/tests/more_checks.png", file}});
    Picture::SetGlancing(true);
    ShowToEye(R"(<Object name="Near" position="0 0 10" scale="20"><MeshRenderer/></Object>)");
    Material& material = The<MeshRenderer>().OwnMaterial();
    material.shader = Shader::Unlit;
    const auto glanced = [&](std::string_view name) {
        material.picture = Picture::Load(name);
        // A glance must be there before the workers are held, or the frame would have nothing to
        // show in place of the picture.
        for (int tries = 0; tries < 400 && !material.picture->HasGlance(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return material.picture->HasGlance();
    };
    // In the middle of a texel, which covers five pixels.
    const auto texel = [this] { return At(kMiddle + 2, kMiddle + 2); };
    // Every worker waits for a while, so that the picture cannot be decoded ahead of the frame.
    ASSERT_TRUE(glanced("tests/checks"));
    {
        HeldWorkers held;
        // The drawing waits for the picture, so this thread cannot open the gate while it draws,
        // and another has to. It is declared after held, so it is joined before held is destroyed.
        const std::jthread later([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held.Open();
        });
        Draw();
        EXPECT_THAT(texel(), AnyOf(Shows(kRed), Shows(kGreen))) << "a scene's first view shows its pictures whole";
    }

    ASSERT_TRUE(glanced("tests/more_checks"));
    HeldWorkers held;
    Draw();
    // The mean of red and green is 0.5 in both channels. A single sharp texel would have 1 in one
    // and 0 in the other.
    EXPECT_NEAR(texel().r, 0.5f, 0.1f);
    EXPECT_NEAR(texel().g, 0.5f, 0.1f);
    EXPECT_FALSE(material.picture->IsHeld()) << "the frame did not wait for the picture";
    held.Open();
    for (int tries = 0; tries < 400 && !material.picture->IsHeld(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Draw();
    }
    // One more frame after the picture is held, so that the colours checked come from a frame that
    // could use it from its start.
    Draw();
    EXPECT_THAT(texel(), AnyOf(Shows(kRed), Shows(kGreen))) << "the picture arrived whole";
    Picture::SetGlancing(false);
    Content::UnmountAll();
}

TEST_F(RenderTest, APictureGoesWithTheLastSceneThatHeldIt) {
    ShowToEye(R"(<Object name="Sign" position="0 0 10"><Sprite image="posters/fire_drill" height="20"/></Object>)");
    Draw();
    // A weak pointer does not keep the picture alive. It lives on only through the scene that
    // shows it, while the strong pointer below keeps the other past the change of scene.
    const std::weak_ptr<Picture> drawn = Picture::Load("posters/fire_drill");
    const std::shared_ptr<Picture> held = Picture::Load("walls/cafeteria");
    ASSERT_FALSE(drawn.expired());
    ShowToEye("", "Other");
    EXPECT_TRUE(drawn.expired());
    EXPECT_EQ(Picture::Load("walls/cafeteria"), held);
    // Loading it again after it has gone must work, and gives a picture of the same name.
    EXPECT_EQ(Picture::Load("posters/fire_drill")->Name(), "posters/fire_drill");
}

TEST_F(RenderTest, AMaterialIsSharedUntilTheApplicationEnds) {
    // The reference is a temporary, so the colour outlives it only if the next reference finds the
    // same material.
    MaterialRef("walls/hall_1")->color = kRed;
    EXPECT_EQ(MaterialRef("walls/hall_1")->color, kRed);
    Restart();
    EXPECT_EQ(MaterialRef("walls/hall_1")->color, kWhite);
}

TEST_F(RenderTest, APictureWithNoAlphaIsKnownToBeOpaqueWithoutDecodingIt) {
    const PictureRef plain("walls/mystery"), doorway("walls/mystery_doorway");
    EXPECT_EQ(plain->GetCoverage(), Picture::Coverage::Opaque);
    EXPECT_FALSE(plain->IsHeld());
    EXPECT_NE(doorway->GetCoverage(), Picture::Coverage::Opaque);
    // This picture cannot be judged without its texels, so asking for its coverage has decoded it,
    // unlike the plain one.
    EXPECT_TRUE(doorway->IsHeld());
}

/// A doorway of 64 texels whose frame is green and open at the bottom, with a blue spot in the upper left of its hole.
std::vector<uint8_t> Doorway() {
    constexpr int kTexels = 64;
    std::vector<uint8_t> doorway(kTexels * kTexels * 4, 0);
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
            // The spot lies clear of the frame, so each texel belongs to one of them at most, and
            // the choice of channel below is never ambiguous.
            const bool frame = x < 8 || x >= 56 || y >= 56, spot = x >= 16 && x < 24 && y >= 40 && y < 48;
            if (!frame && !spot) continue;
            uint8_t* pixel = &doorway[(y * kTexels + x) * 4];
            pixel[spot ? 2 : 1] = pixel[3] = 255;
        }
    }
    return doorway;
}

/// A sign of 64 texels: a green square in its middle, from 24 to 40 on each side, and clear round it.
std::vector<uint8_t> Sign() {
    constexpr int kTexels = 64;
    std::vector<uint8_t> sign(kTexels * kTexels * 4, 0);
    for (int y = 24; y < 40; ++y) {
        for (int x = 24; x < 40; ++x) sign[(y * kTexels + x) * 4 + 1] = sign[(y * kTexels + x) * 4 + 3] = 255;
    }
    return sign;
}

TEST_F(RenderTest, ACutOutPictureFindsTheLargestHoleThatItsFilteringLeavesClear) {
    constexpr int kTexels = 64;
    std::vector<uint8_t> checks(kTexels * kTexels * 4, 255);
    for (int pixel = 0; pixel < kTexels * kTexels; ++pixel) {
        // Clear and opaque squares of two texels a side. With a margin of two texels round
        // whatever is opaque, nothing of the clear squares is left as a hole.
        if ((pixel % kTexels / 2 + pixel / kTexels / 2) % 2 == 0) checks[pixel * 4 + 3] = 0;
    }
    const struct {
        std::string name;
        std::vector<uint8_t> pixels;
        Picture::Coverage coverage;
        // Left, bottom, right and top, as fractions of the picture. In sixty-fourths they are
        // exact as floats, so the test can compare them for equality. For the doorway, the space
        // below the spot measures 44 by 38 texels, or 1672, and the space to its right 28 by 54,
        // or 1512, so the hole is the one below.
        Vec4 hole;
        Vec4 bounds;
    } cases[] = {
        {"opaque", std::vector<uint8_t>(kTexels * kTexels * 4, 255), Picture::Coverage::Opaque, Vec4(0), {0, 0, 1, 1}},
        // Two texels in from the frame and round the spot; the floor is open.
        {"doorway", Doorway(), Picture::Coverage::Cutout, Vec4(10, 0, 54, 38) / float{kTexels}, {0, 0, 1, 1}},
        {"checks", checks, Picture::Coverage::Cutout, Vec4(0), {0, 0, 1, 1}},
        // Two texels out from the square; of the widest clear bands, the one below it.
        {"sign", Sign(), Picture::Coverage::Cutout, Vec4(0, 0, 64, 22) / float{kTexels},
         Vec4(22, 22, 42, 42) / float{kTexels}},
    };
    for (const auto& [name, pixels, coverage, hole, bounds] : cases) {
        const auto picture = Picture::Decode(name, EncodePng(pixels, kTexels, kTexels));
        EXPECT_EQ(picture->GetCoverage(), coverage) << name;
        EXPECT_EQ(picture->GetHole(), hole) << name;
        EXPECT_EQ(picture->GetBounds(), bounds) << name;
    }
}

TEST_F(RenderTest, ADoorwaySeenCloseShowsWhatItsHoleShows) {
    // The picture covers five pixels a texel. Pixel (100, 220) is texel (20, 44) in the spot,
    // (160, 100) is (32, 20) in the hole, and the last three are in the left, upper and right
    // parts of the frame.
    ShowCloseBeforeRed("doorway", Doorway());

    Draw();
    EXPECT_THAT(At(100, 220), Shows(kBlue)) << "The spot in the hole is drawn.";
    constexpr Color kShadedRed{0.95f, 0, 0, 1};  // as a face along z
    EXPECT_THAT(At(160, 100), Shows(kShadedRed));
    EXPECT_THAT(At(20, 160), Shows(kGreen));
    EXPECT_THAT(At(160, 300), Shows(kGreen));
    EXPECT_THAT(At(300, 20), Shows(kGreen));
}

TEST_F(RenderTest, ASignSeenCloseShowsAllOfItsPictureAndWhatLiesRoundIt) {
    ShowCloseBeforeRed("sign", Sign());

    Draw();
    constexpr Color kShadedRed{0.95f, 0, 0, 1};  // as a face along z
    // Five pixels a texel: the square covers 120 to 200 on each side.
    for (const auto& [x, y] : {std::pair(122, 122), std::pair(198, 198), std::pair(122, 198), std::pair(198, 122)}) {
        EXPECT_THAT(At(x, y), Shows(kGreen)) << x << " " << y;
    }
    for (const auto& [x, y] : {std::pair(117, 160), std::pair(203, 160), std::pair(160, 117), std::pair(160, 203),
                               std::pair(10, 10), std::pair(310, 310)}) {
        EXPECT_THAT(At(x, y), Shows(kShadedRed)) << x << " " << y;
    }
}

/// A green frame of 1024 texels, clear round it and within it, whose edges fall across the texels of smaller levels.
std::vector<uint8_t> Frame() {
    constexpr int kTexels = 1024;
    std::vector<uint8_t> frame(kTexels * kTexels * 4, 0);
    const auto within = [](int at, int from, int to) { return at >= from && at < to; };
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
            // Bars of 120 texels between an outer square from 116 to 908 and an inner one from 236
            // to 788. All four edges are multiples of 4 but not of 8, so from the level whose
            // texels cover 8 of these, an edge runs through the middle of a texel.
            if (!within(x, 116, 908) || !within(y, 116, 908) || (within(x, 236, 788) && within(y, 236, 788))) continue;
            frame[(y * kTexels + x) * 4 + 1] = frame[(y * kTexels + x) * 4 + 3] = 255;
        }
    }
    return frame;
}

TEST_F(RenderTest, ACutOutQuadThatSparesTheViewFromAfarOrAslantChangesNoPixel) {
    ShowToEye(R"(<Object name="Frame" position="0 0 10" scale="20"><MeshRenderer/></Object>
        <Object name="Behind" position="0 0 40" scale="100"><MeshRenderer color="#f00"/></Object>)");
    MeshRenderer& frame = *The("Frame").Get<MeshRenderer>();
    Material& material = frame.OwnMaterial();
    material.picture = Picture::Decode("frame", EncodePng(Frame(), 1024, 1024));
    material.shader = Shader::Unlit;
    // A copy of the quad looks the same, but is drawn whole.
    const MeshRef lookAlike = std::make_shared<Mesh>(Mesh::Quad());
    // Each is minified somewhere, where smaller levels are read.
    const struct {
        // At a distance of 4 the quad spans 800 pixels, about 1.3 texels for each, and at 14 about
        // 229 pixels, or 4.5 texels for each. The turned views mix levels within one frame.
        float distance;
        float yaw;
    } views[] = {{4, 0}, {7, 0}, {10, 0}, {14, 0}, {8, 35}, {6, -40}};
    for (const auto& [distance, yaw] : views) {
        The("Frame").SetPosition({0, 0, distance});
        The("Frame").SetEulerAngles({0, yaw, 0});
        frame.SetMesh(lookAlike);
        Draw();
        // The frame drawn whole is the reference for the pixels, and its number of draw calls
        // tells whether the second drawing took another way.
        const std::vector<uint8_t> whole = pixels;
        const int wholeDraws = Rendering::LastFrame().drawCalls;
        frame.SetMesh(MeshRef("quad"));
        Draw();
        // Without this check the comparison below could pass simply because both frames were drawn
        // the same way.
        EXPECT_NE(Rendering::LastFrame().drawCalls, wholeDraws) << "it spares the view " << distance << " " << yaw;
        EXPECT_TRUE(pixels == whole) << distance << " " << yaw;
    }
}

TEST_F(RenderTest, DecodingRefusesWhatIsNoPictureOrTooLarge) {
    const std::string png = EncodePng(std::vector<uint8_t>(8 * 2 * kChannels), 8, 2);
    // The limit applies to the longer side and includes it: a picture 8 wide passes at 8 and is
    // refused at 7.
    EXPECT_EQ(Picture::Decode("strip", png, 8)->Size(), Vec2(8, 2));
    EXPECT_THROW(Picture::Decode("strip", png, 7), Error);
    EXPECT_THROW(Picture::Decode("words", "no picture"), Error);
}

}  // namespace
}  // namespace zt
