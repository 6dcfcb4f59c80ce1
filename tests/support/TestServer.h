#pragma once

#include <sys/types.h>

#include "engine/net/WebRequest.h"

namespace zt {

/// The real `zentrope-server`, as a process of its own on loopback with a fresh data folder.
class TestServer {
public:
    /// The options go after the usual ones, and so replace them.
    explicit TestServer(std::vector<std::string> options = {});
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer();

    /// Changes with each start.
    const std::string& Address() const { return address; }
    const Path& DataFolder() const { return folder.Location(); }
    /// Of the running process, from the system's own count.
    std::size_t ResidentBytes() const;
    /// Empty at first.
    Path PackageFolder() const { return DataFolder() / "packages"; }

    void Start();
    /// Returns the process's wait status: 0 for a clean end.
    int Stop(int signal);

    /// Runs `add-account`.
    bool AddAccount(const std::string& name, const std::string& password) const;
    /// Each makes an account, logs in and returns the session id.
    std::string NewSession(const std::string& name) const;
    std::string NewGameServiceSession(const std::string& name) const;

    static constexpr const char* kSecret = "open sesame";  ///< The password or game token of those accounts.

private:
    std::string SessionFrom(const std::string& loginPath) const;

    TemporaryFolder folder;
    std::vector<std::string> options;
    std::string address;
    pid_t process = 0;
};

/// Sends the request and blocks until it has ended.
WebRequest Complete(WebRequest request);

}  // namespace zt
