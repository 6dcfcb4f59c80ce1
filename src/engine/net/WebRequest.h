#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "engine/scene/Routine.h"

namespace zt {

struct WebTransfer;

/// One HTTP request. It travels on a thread of its own, and is aborted when it is destroyed:
///
///     WebRequest request = WebRequest::Get(address);
///     co_await request.Send();
///
/// A request with a body, or with a session id, hash or token in its address, carries a secret: it follows no redirect,
/// and fails as a connection error unless it goes over HTTPS or to this machine.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static WebRequest Get(std::string address) { return {"GET", std::move(address), ""}; }
    static WebRequest Head(std::string address) { return {"HEAD", std::move(address), ""}; }
    static WebRequest Delete(std::string address) { return {"DELETE", std::move(address), ""}; }
    static WebRequest Post(std::string address, std::string body) {
        return {"POST", std::move(address), std::move(body)};
    }
    static WebRequest Put(std::string address, std::string body) {
        return {"PUT", std::move(address), std::move(body)};
    }
    /// Percent-encodes a query value or a path segment.
    static std::string Escape(std::string_view value);
    /// Blocks until no request is under way, or for that long. For loops that run faster than real time.
    static void WaitForAll(float seconds);

    WebRequest(WebRequest&&) noexcept = default;
    WebRequest& operator=(WebRequest&&) = delete;
    ~WebRequest();

    // Before sending.

    void SetHeader(std::string_view name, std::string_view value);
    /// For the whole request. Without one it fails only after half a minute of silence.
    void SetTimeout(float seconds);
    /// A longer answer is a data error. 8 MiB unless set; 256 MiB for a file.
    void SetMaxBytes(std::int64_t bytes);
    /// A successful answer replaces the file, whole; any other leaves it alone.
    void DownloadTo(Path file);

    void Start();
    /// Starts the request, and is over when it has ended.
    Wait Send();
    /// It ends as a connection error.
    void Abort();

    // At any time.

    bool IsDone() const { return GetResult() != Result::InProgress; }
    Result GetResult() const;
    /// "ConnectionError" and so on.
    std::string_view ResultName() const;
    bool Succeeded() const { return GetResult() == Result::Success; }
    /// The server's answer can be read, whatever its status.
    bool WasAnswered() const { return Succeeded() || GetResult() == Result::ProtocolError; }
    /// With its secrets masked.
    std::string Address() const;
    /// 0 to 1; 0 while the size is unknown.
    float Progress() const;
    std::int64_t DownloadedBytes() const;
    /// Empty when absent. The name's case does not matter.
    std::string ResponseHeader(std::string_view name) const;

    // Once done; empty before.

    int Status() const;
    std::string Text() const;
    /// Empty for a success.
    std::string ErrorText() const;

private:
    WebRequest(std::string method, std::string address, std::string body);

    std::shared_ptr<WebTransfer> transfer;
};

/// The host that an address names; empty when it is no address.
std::string HostOf(const std::string& address);

}  // namespace zt
