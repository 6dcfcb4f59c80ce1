/*
 * Hangs a picture in a frame from one of three sources. At three o'clock a fixed picture is used
 * and nothing is loaded. Otherwise the cached file is hung first, and a download then replaces it
 * when the game is online.
 */
#include "game/online/ArtPainting.h"

#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/console.h"
#include "game/frontend/SceneFlow.h"
#include "game/online/Backend.h"

namespace zt {
namespace {

const Registration<ArtPainting> registration{"ArtPainting"};

constexpr int kUnreadableCode = 99;
constexpr int kLongestSide = 2048;

Path CacheFile() {
    return Application::DataFolder() / "art_image.png";
}

float AspectOf(const Picture& picture) {
    return picture.Size().x / picture.Size().y;
}

void Report(const std::string& error) {
    console::error("Receiving paint error: " + error);
}

}  // namespace

void ArtPainting::Describe(Fields& fields) {
    fields.Required("painting", &ArtPainting::painting).Required("ThreeAMPainting", &ArtPainting::ThreeAMPainting);
}

void ArtPainting::Start() {
    if (IsThreeOClock()) return painting->SetImage(ThreeAMPainting);
    // Measured before the first Hang, while the painting still has the scene's own image, because
    // that image defines the frame.
    frameAspect = AspectOf(*painting->GetImage());
    if (std::optional<std::string> cached = ReadFile(CacheFile())) Hang(std::move(*cached));
    if (!ApplicationConfigure::IsOffline()) StartRoutine(Download());
}

Routine ArtPainting::Download() {
    WebRequest choice = Backend::Get("elevatorArtImage");
    co_await choice.Send();
    if (!choice.WasAnswered()) co_return Report(choice.ErrorText());
    const Backend::Answer answer(choice);
    if (!answer.IsReadable()) {
        co_return Report(format("(Error Code {}) INVALID JSON RESPONSE: Non-JSON response", kUnreadableCode));
    }
    if (!answer.Flag("success")) {
        co_return Report(format("(Error Code {}) {}", answer.Number("errorCode"), answer.Error()));
    }

    // The first answer only names the picture; its bytes need a second request.
    WebRequest picture = WebRequest::Get(answer.Text("imageurl"));
    co_await picture.Send();
    if (!picture.Succeeded()) co_return Report(picture.ErrorText());
    // Only bytes that decoded are cached, so a bad download leaves the previous file in place.
    if (Hang(picture.Text())) WriteFile(CacheFile(), painting->GetImage()->ToPng());
}

bool ArtPainting::Hang(std::string bytes) {
    try {
        // Decode throws before SetImage runs, so the painting keeps its image.
        painting->SetImage(Picture::Decode("art_image", std::move(bytes), kLongestSide));
    } catch (const Error& failure) {
        Report(failure.what());
        return false;
    }
    // With a frame aspect of 1.5 and a picture of 600 by 200, the scale is 1.5 / 3 = 0.5, which
    // makes the picture 1.5 times as wide as high.
    painting->object.SetLocalScale({frameAspect / AspectOf(*painting->GetImage()), 1, 1});
    return true;
}

}  // namespace zt
