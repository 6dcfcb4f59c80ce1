#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "engine/net/WebRequest.h"

namespace zt {

/// What a `WebRequest` shares with the thread that carries it out.
struct WebTransfer {
    // Fixed once it has started.
    std::string method;
    std::string address;
    std::string body;
    std::vector<std::string> headers;
    float timeout = 0;
    std::int64_t maxBytes = 8 << 20;
    Path file;
    bool secret = false;
    bool started = false;

    std::atomic<bool> aborted = false;
    std::atomic<std::int64_t> receivedBytes = 0;
    std::mutex headerMutex;
    std::map<std::string, std::string> responseHeaders;  ///< By lower-case name.

    // The carrying thread's, until it sets `result`.
    int status = 0;
    std::string text;
    std::string error;
    std::atomic<WebRequest::Result> result = WebRequest::Result::InProgress;
};

/// The one thread that carries out every transfer.
namespace WebThread {

void Add(std::shared_ptr<WebTransfer> transfer);
/// Makes it look at `aborted` now.
void Wake();
void WaitUntilIdle(float seconds);

}  // namespace WebThread

/// One part of an address; empty when it has none or is no address.
enum class AddressPart { Scheme, Host };
std::string PartOf(const std::string& address, AddressPart part);
bool IsLoopback(const std::string& address);

}  // namespace zt
