/*
 * Opens addresses, quits the program and tells whether the network is out of reach, by handing
 * each request on to Application. An address passes through WithoutSecrets on its way to the log,
 * while Application gets it whole.
 */
#include "game/core/ApplicationConfigure.h"

#include "engine/app/Application.h"
#include "engine/scene/Registry.h"
#include "game/Platforms/CurrentDevice.h"
#include "game/core/console.h"

namespace zt {
namespace {

const Registration<ApplicationConfigure> registration{"ApplicationConfigure"};

/// A query or a fragment may carry a session, and what stands before an "@" a password.
std::string WithoutSecrets(std::string url) {
    url = url.substr(0, url.find_first_of("?#"));
    const size_t slashes = url.find("//");
    const size_t host = slashes == std::string::npos ? 0 : slashes + 2;
    const size_t at = url.rfind('@', url.find('/', host));
    return at == std::string::npos || at < host ? url : url.erase(host, at + 1 - host);
}

}  // namespace

void ApplicationConfigure::Describe(Fields& fields) {
    fields.Action("openUrlTo", &ApplicationConfigure::openUrlTo);
    fields.Action("closeProgram", &ApplicationConfigure::closeApplication);
}

bool ApplicationConfigure::IsOffline() {
    return !Application::IsOnline();
}

void ApplicationConfigure::openUrlTo(const std::string& url) {
    if (Application::OpenUrl(url)) {
        console::log("Opened URL: " + WithoutSecrets(url));
    } else {
        console::warn("Could not open URL: " + WithoutSecrets(url));
    }
}

void ApplicationConfigure::closeApplication() {
    Application::Quit();
    CurrentDevice::StopVibrateController();
    console::log("Application quitted.");
}

}  // namespace zt
