/*
 * Prepares an HTTP request, hands it to the transfer thread and reads back what came of it. Both
 * sides share one `WebTransfer`, so the thread can finish with it after the `WebRequest` is gone.
 * Headers, limits and the target file must be set before `Start`; status, text and error are given
 * out only once the result has left `InProgress`.
 */
#include "engine/net/WebRequest.h"

#include <array>
#include <cctype>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/net/WebTransfer.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

constexpr std::int64_t kMaxFileBytes = 256 << 20;

/// Why the request must not go out; empty when it may.
std::string_view Objection(const WebTransfer& transfer) {
    const std::string scheme = PartOf(transfer.address, AddressPart::Scheme);
    // An address that cannot be parsed has an empty scheme and is turned down here too.
    if (scheme != "http" && scheme != "https") return "Not an http or https address";
    if (transfer.secret && scheme != "https" && !IsLoopback(transfer.address)) {
        return "Account details are only sent over HTTPS";
    }
    return "";
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string address, std::string body)
    : transfer(std::make_shared<WebTransfer>()) {
    // Worked out first, because the lines below move `address` and `body` away.
    transfer->secret = !body.empty() || wire::MaskSecrets(address) != address;
    transfer->method = std::move(method);
    transfer->address = std::move(address);
    transfer->body = std::move(body);
}

WebRequest::~WebRequest() {
    // A request that was moved from holds no transfer.
    if (transfer) Abort();
}

std::string WebRequest::Escape(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // The cast and the range check keep `isalnum` to ASCII, whatever the locale. A space
        // becomes `%20`, and a two-byte UTF-8 letter becomes two such groups.
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || Contains("-._~", {&c, 1});
        escaped += plain ? std::string(1, c) : format("%{:02X}", byte);
    }
    return escaped;
}

void WebRequest::WaitForAll(float seconds) {
    WebThread::WaitUntilIdle(seconds);
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
    transfer->headers.push_back(format("{}: {}", name, value));
}

void WebRequest::SetTimeout(float seconds) {
    transfer->timeout = seconds;
}

void WebRequest::SetMaxBytes(std::int64_t bytes) {
    transfer->maxBytes = bytes;
}

void WebRequest::DownloadTo(Path file) {
    transfer->file = std::move(file);
    transfer->maxBytes = kMaxFileBytes;
}

void WebRequest::Start() {
    // A second `Start`, or a `Send` after `Start`, does not queue the transfer again.
    if (std::exchange(transfer->started, true)) return;
    transfer->error = Objection(*transfer);
    if (transfer->error.empty()) {
        WebThread::Add(transfer);
    } else {
        // The request never reaches the thread and is over at once, with `error` already filled
        // in.
        transfer->result = Result::ConnectionError;
    }
}

Wait WebRequest::Send() {
    Start();
    // The wait holds the transfer itself, so it stays valid if the request is destroyed, and ends
    // because that aborts it.
    return {.isOver = [shared = transfer] { return shared->aborted || shared->result != Result::InProgress; }};
}

void WebRequest::Abort() {
    if (IsDone()) return;
    transfer->aborted = true;
    // Rouses the thread to drop the transfer now and not at the end of its idle wait.
    if (transfer->started) WebThread::Wake();
}

WebRequest::Result WebRequest::GetResult() const {
    // An abort outranks whatever result the thread may still store.
    return transfer->aborted ? Result::ConnectionError : transfer->result.load();
}

std::string_view WebRequest::ResultName() const {
    // Must keep the order of `Result`, whose value is the index.
    constexpr std::array kNames = {"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return kNames.at(static_cast<std::size_t>(GetResult()));
}

std::string WebRequest::Address() const {
    return wire::MaskSecrets(transfer->address);
}

float WebRequest::Progress() const {
    if (Succeeded()) return 1;
    // With a length of 2000 and 500 bytes received this gives 0.25.
    const float size = ParseFloat(ResponseHeader("Content-Length")).value_or(0);
    return size > 0 ? Clamp01(static_cast<float>(DownloadedBytes()) / size) : 0;
}

std::int64_t WebRequest::DownloadedBytes() const {
    return transfer->receivedBytes;
}

std::string WebRequest::ResponseHeader(std::string_view name) const {
    const std::scoped_lock lock(transfer->headerMutex);
    // `OnHeader` stores the names in lower case.
    const auto header = transfer->responseHeaders.find(ToLower(name));
    return header == transfer->responseHeaders.end() ? "" : header->second;
}

int WebRequest::Status() const {
    return WasAnswered() ? transfer->status : 0;
}

std::string WebRequest::Text() const {
    return WasAnswered() ? transfer->text : "";
}

std::string WebRequest::ErrorText() const {
    if (transfer->aborted) return "Request aborted";
    return IsDone() ? transfer->error : "";
}

std::string HostOf(const std::string& address) {
    return PartOf(address, AddressPart::Host);
}

}  // namespace zt
