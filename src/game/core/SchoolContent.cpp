/*
 * Brings the downloadable packages in and mounts them for the rest of the run. Update is the
 * entry: online it asks the backend for an offer, mounts the stored packages when their recorded
 * checksum equals the offered one, and otherwise downloads both, unpacks them and only then
 * renames them over the stored ones. Offline it mounts what is stored. LoadedBundle ties the steps
 * together: once Mount sets it, later steps and later calls skip the work. Failures travel as
 * exceptions up to Update, which shows them as popups, but a damaged stored package is merely
 * logged.
 */
#include "game/core/SchoolContent.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Package.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/ApplicationConfigure.h"
#include "game/core/InputManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/VersionInput.h"
#include "game/online/Backend.h"

namespace zt::SchoolContent {
namespace {

constexpr std::string_view kLevelFile = "v30_cache";
constexpr std::string_view kTexturesFile = "v30_textures";
constexpr std::string_view kCrcFile = "crc";
constexpr float kNoticeSeconds = 5;

/// The backend's refusal, which is shown more briefly than other failures.
class Refusal : public Error {
public:
    using Error::Error;
};

struct ContentResponse {
    std::string url;
    std::string assets;
    std::string crc;
};

Path Stored(std::string_view file) {
    return Application::DataFolder() / file;
}

// A download lands beside the stored file, as v30_cache.new next to v30_cache, so one that breaks
// off or proves damaged leaves the stored package alone.
Path Downloaded(std::string_view file) {
    return Stored(file).replace_extension(".new");
}

std::string Percent(float fraction) {
    return format("{}%", RoundToInt(fraction * 100));
}

// Zero stands for an unknown size: from_chars leaves size untouched when the header is empty or
// does not begin with a number.
int64_t SizeOf(const WebRequest& request) {
    const std::string header = request.ResponseHeader("Content-Length");
    int64_t size = 0;
    std::from_chars(header.data(), header.data() + header.size(), size);
    return size;
}

/// Both packages' files, once both have proved sound. Throws `Error`.
Task<Package::Files> Unpack(Ref<SceneLoader> screen, std::string verb, Path (*place)(std::string_view),
                            std::string crc) {
    screen->ShowStatus(verb + " (1/2)");
    screen->ShowProgress(0, "0% (1)");
    // Gives up a frame so that the new status can be drawn before the reading and unpacking, which
    // run without a pause and hold the frame up.
    co_await NextFrame();
    const std::string level = ReadFile(place(kLevelFile)).value_or("");
    // The expected checksum is decimal text, so the computed number is turned into text to
    // compare. A file that cannot be read counts as empty text and goes through the same test.
    if (std::to_string(Package::Crc(level)) != crc) throw Error("The content package is not the expected one.");
    Package::Files files = Package::Unpack(level);

    screen->ShowStatus(verb + " (2/2)");
    screen->ShowProgress(0.5f, "50% (2)");
    co_await NextFrame();
    files.merge(Package::Unpack(ReadFile(place(kTexturesFile)).value_or("")));
    co_return files;
}

void Mount(Package::Files files) {
    Content::Mount(std::move(files));
    // Set after the mounting, so an exception on the way leaves it false and another attempt stays
    // possible.
    LoadedBundle = true;
}

/// Stored packages that turn out damaged are passed over, so that they are fetched again.
Routine MountStored(Ref<SceneLoader> screen, std::string verb, std::string crc) {
    try {
        Mount(co_await Unpack(screen, verb, Stored, crc));
    } catch (const Error& rejection) {
        // LoadedBundle is still false here, which is what sends MountNewest on to the download.
        Log::Warning(rejection.what());
    }
}

Task<ContentResponse> AskBackend() {
    WebRequest request = Backend::Get(
        "RetrieveTemporaryContent",
        {{"v", VersionInput::currentVersion.ToString()}, {"d", std::string(NameOf(CurrentDevice::CurrentPlatform()))}});
    co_await request.Send();
    // No connection and a declined request are refusals; an answer that cannot be read is a plain
    // Error and gets the longer popup.
    if (!request.Succeeded()) throw Refusal("Web server connection failed");
    const Backend::Answer answer(request);
    if (!answer.IsReadable()) throw Error(answer.Failure());
    if (!answer.Flag("success")) throw Refusal(answer.Error().empty() ? "Fail" : answer.Error());
    co_return ContentResponse{answer.Text("url"), answer.Text("assets"), answer.Text("crc")};
}

/// Calls `show` once a frame, and once more at the end.
Routine Download(std::string address, std::string_view file, std::function<void(const WebRequest&)> show) {
    // The address and the callback are parameters by value, so the coroutine keeps its own copies
    // across frames. The file name is a view, which holds because the callers pass constants.
    WebRequest request = WebRequest::Get(address);
    request.SetMaxBytes(Package::kLargestSize);
    request.DownloadTo(Downloaded(file));
    request.Start();
    // The test comes after the showing, so a request that is done within one frame is still shown,
    // and the final state is shown before a failure is thrown.
    do {
        co_await NextFrame();
        show(request);
    } while (!request.IsDone());
    if (!request.Succeeded()) throw Error(request.ErrorText());
}

Routine DownloadBoth(Ref<SceneLoader> screen, ContentResponse offer) {
    screen->ShowStatus("Preparing to update");
    // Asked only for the size. Its success is not checked, since a missing length just reads as 0
    // and the download's own header may still supply it.
    WebRequest head = WebRequest::Head(offer.url);
    co_await head.Send();

    screen->ShowStatus("Downloading update");
    co_await Download(offer.url, kLevelFile, [&](const WebRequest& request) {
        // An unknown size is 0, so the larger one is the known one: 0 from the first answer and
        // 5000 from the second give 5000.
        const int64_t size = std::max(SizeOf(head), SizeOf(request));
        const std::string received = format("({})", SceneLoader::BytesToString(request.DownloadedBytes()));
        if (size <= 0) return screen->ShowProgress(0, received);
        screen->ShowStatus(format("Downloading update ({})", SceneLoader::BytesToString(size)));
        screen->ShowProgress(request.Progress(), Percent(request.Progress()) + " " + received);
    });
    co_await RealSeconds(0.1f);

    screen->ShowStatus("Downloading new content");
    co_await Download(offer.assets, kTexturesFile, [&](const WebRequest& request) {
        screen->ShowProgress(request.Progress(), Percent(request.Progress()));
    });
}

Routine MountNewest(Ref<SceneLoader> screen) {
    screen->ShowStatus("Checking schoolhouse updates");
    const ContentResponse offer = co_await AskBackend();
    // Without a recorded checksum ReadFile gives nothing, which equals no text, so a first run
    // goes straight to the download.
    if (ReadFile(Stored(kCrcFile)) == offer.crc) co_await MountStored(screen, "Loading new content", offer.crc);
    if (LoadedBundle) co_return;

    co_await DownloadBoth(screen, offer);
    // If this throws, the renaming below is not reached and the stored pair stays as it was.
    Mount(co_await Unpack(screen, "Loading new content", Downloaded, offer.crc));
    try {
        for (const std::string_view file : {kLevelFile, kTexturesFile})
            std::filesystem::rename(Downloaded(file), Stored(file));
        // Written last, as it vouches for the files. Should the renaming stop halfway, the old
        // checksum remains, differs from the offer, and the next online run downloads again.
        WriteFile(Stored(kCrcFile), offer.crc);
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());  // it only costs another download
    }
}

}  // namespace

Routine Update(Ref<SceneLoader> screen) {
    const bool offline = ApplicationConfigure::IsOffline();
    const std::optional<std::string> storedCrc = ReadFile(Stored(kCrcFile));
    try {
        if (!LoadedBundle && !offline) co_await MountNewest(screen);
        if (!LoadedBundle && offline && storedCrc) co_await MountStored(screen, "Loading content", *storedCrc);
    } catch (const Refusal& refusal) {
        // Handlers are tried in order, so the narrower one has to stand first for refusals to get
        // their own display time.
        InputManager::DisplayException(refusal, kNoticeSeconds);
    } catch (const std::exception& failure) {
        InputManager::DisplayException(failure);
    }
    std::error_code ignored;
    // After a success the files have been renamed and there is nothing to remove; the error_code
    // form keeps that, or any other failure, from throwing.
    for (const std::string_view file : {kLevelFile, kTexturesFile}) std::filesystem::remove(Downloaded(file), ignored);
    screen->ShowProgress(0, "0%");
    // Offline the notice appears even when the stored packages were mounted, because nobody could
    // tell whether they are the newest.
    if (LoadedBundle && !offline) co_return;
    InputManager::DisplayEvent(
        "The Verid Urarizo Zodidadariz may be outdated, as we are unable to update it at this time.", kNoticeSeconds);
}

}  // namespace zt::SchoolContent
