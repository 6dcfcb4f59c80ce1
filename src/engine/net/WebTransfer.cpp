/*
 * Runs HTTP transfers with libcurl's multi interface on one background thread, and takes addresses
 * apart. `WebThread::Add` puts a transfer in `waiting`; `Carrier::Run` wraps it in a `Job`, drives
 * it, and drops it once it has a result or is aborted. Jobs belong to that thread alone, while
 * `mutex` guards `waiting` and `unfinished`, which callers also touch. A job reports through the
 * shared `WebTransfer`, storing `result` last.
 */
#include "engine/net/WebTransfer.h"

#include <condition_variable>
#include <list>
#include <thread>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/Strings.h"

namespace zt {
namespace {

using Result = WebRequest::Result;

constexpr long kSilenceSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kIdleWaitMs = 1000;

/// A transfer while it is under way.
class Job {
public:
    Job(CURLM* multi, std::shared_ptr<WebTransfer> started) : multi(multi), transfer(std::move(started)) {
        for (const std::string& header : transfer->headers) {
            // `curl_slist_append` returns the head of the extended list, so the old pointer is
            // released first; otherwise `reset` would free the list just extended.
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        }
        Set(CURLOPT_URL, transfer->address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_HTTPHEADER, headers.get());
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_FOLLOWLOCATION, transfer->secret ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // 2.5 seconds become 2500 ms. For libcurl 0 means no limit, which leaves the silence rules
        // below to end a stalled transfer: less than one byte a second for 30 seconds.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->timeout * 1000));
        Set(CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
        Set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, transfer.get());
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, transfer.get());
        // Goes past any proxy, including one set in the environment, for which `localhost` would
        // be a different machine.
        if (IsLoopback(transfer->address)) Set(CURLOPT_NOPROXY, "*");
        // The usual way to trust a private server's own certificate.
        if (const char* certificates = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, certificates);
        if (transfer->method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        if (transfer->method == "POST" || transfer->method == "PUT") {
            // The explicit size lets a body contain zero bytes. libcurl does not copy the body,
            // which stays alive through `transfer`.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->body.size()));
            Set(CURLOPT_POSTFIELDS, transfer->body.data());
        }
        // Changes only the verb. How the exchange runs is decided above: without `CURLOPT_NOBODY`
        // a HEAD would wait for a body, and a PUT is sent like a POST under another name.
        Set(CURLOPT_CUSTOMREQUEST, transfer->method.c_str());
        curl_multi_add_handle(multi, easy.get());
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // Runs before the members are destroyed, so the handle leaves `multi` before it is cleaned up.
    // For an aborted transfer this is what stops it.
    ~Job() { curl_multi_remove_handle(multi, easy.get()); }

    bool Is(const CURL* handle) const { return easy.get() == handle; }
    bool IsOver() const { return transfer->aborted || transfer->result != Result::InProgress; }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer->status = static_cast<int>(status);
        // Comes from `OnBody` refusing bytes beyond the limit.
        if (code == CURLE_WRITE_ERROR) return End(Result::DataProcessingError, "The answer is too large");
        if (code == CURLE_SSL_CONNECT_ERROR || code == CURLE_PEER_FAILED_VERIFICATION) {
            return End(Result::ConnectionError, "Unable to complete SSL connection");
        }
        if (code != CURLE_OK) return End(Result::ConnectionError, curl_easy_strerror(code));
        if (status >= kFirstErrorStatus) return End(Result::ProtocolError, format("HTTP status {}", status));
        try {
            // Reached only by a successful answer, so an error page never replaces the file. The
            // text moves into the file and is empty afterwards; a failed write becomes a data
            // error.
            if (!transfer->file.empty()) WriteFile(transfer->file, std::exchange(transfer->text, {}));
            End(Result::Success, "");
        } catch (const std::exception& failure) {
            End(Result::DataProcessingError, failure.what());
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // `result` is stored last because other threads take it as the sign that `text` and `error`
    // can be read. The text survives an HTTP error status, whose body may explain it, but no other
    // failure.
    void End(Result result, std::string error) {
        if (result != Result::Success && result != Result::ProtocolError) transfer->text.clear();
        transfer->error = std::move(error);
        transfer->result = result;
    }

    static std::size_t OnBody(char* bytes, std::size_t /*size*/, std::size_t count, void* context) {
        auto& transfer = *static_cast<WebTransfer*>(context);
        // Tested before appending: with a limit of 100 and 90 bytes held, 10 more fit but 20 are
        // refused. Returning less than `count` makes libcurl end the transfer with a write error.
        if (std::cmp_greater(transfer.text.size() + count, transfer.maxBytes)) return 0;
        transfer.receivedBytes = std::ssize(transfer.text.append(bytes, count));
        return count;
    }

    static std::size_t OnHeader(char* bytes, std::size_t /*size*/, std::size_t count, void* context) {
        auto& transfer = *static_cast<WebTransfer*>(context);
        const std::string_view line(bytes, count);
        const std::scoped_lock lock(transfer.headerMutex);
        // Each response in a chain of redirects starts with its own status line, so only the
        // headers of the last one remain.
        if (line.starts_with("HTTP/")) transfer.responseHeaders.clear();
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            transfer.responseHeaders[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        }
        return count;
    }

    CURLM* multi;
    std::shared_ptr<WebTransfer> transfer;
    // Declared before `easy` and so destroyed after it, since the handle uses the list without
    // copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

class Carrier {
public:
    static Carrier& Shared() {
        // Initialised ahead of `carrier`, whose constructor already uses libcurl.
        static const CURLcode started [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT);
        static Carrier carrier;
        return carrier;
    }

    // The thread is joined before any member goes, as `Run` and its jobs use `multi` until they
    // end.
    ~Carrier() {
        stopping = true;
        Wake();
        thread.join();
    }

    void Add(std::shared_ptr<WebTransfer> transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        // Counted here and not in `Run`, so that `WaitUntilIdle` right after `Add` already waits
        // for it.
        ++unfinished;
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi.get()); }

    void WaitUntilIdle(float seconds) {
        std::unique_lock lock(mutex);
        finished.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return unfinished == 0; });
    }

private:
    void Run() {
        // A list, because a `Job` can be neither copied nor moved.
        std::list<Job> jobs;
        while (!stopping) {
            {
                // The lock ends with this block, so callers of `Add` are not held up while
                // transfers run.
                const std::scoped_lock lock(mutex);
                for (auto& transfer : std::exchange(waiting, {})) jobs.emplace_back(multi.get(), std::move(transfer));
            }
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
                for (Job& job : jobs) {
                    if (job.Is(message->easy_handle)) job.Finish(message->data.result);
                }
            }
            if (const std::size_t ended = jobs.remove_if([](const Job& job) { return job.IsOver(); })) {
                const std::scoped_lock lock(mutex);
                unfinished -= ended;
                finished.notify_all();
            }
            // Sleeps until there is traffic, a wake-up or the time limit. A wake-up that came just
            // before is not lost: it makes this call return at once.
            curl_multi_poll(multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::shared_ptr<WebTransfer>> waiting;
    std::size_t unfinished = 0;
    std::atomic<bool> stopping = false;
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread{[this] { Run(); }};
};

}  // namespace

void WebThread::Add(std::shared_ptr<WebTransfer> transfer) {
    Carrier::Shared().Add(std::move(transfer));
}

void WebThread::Wake() {
    Carrier::Shared().Wake();
}

void WebThread::WaitUntilIdle(float seconds) {
    Carrier::Shared().WaitUntilIdle(seconds);
}

std::string PartOf(const std::string& address, AddressPart part) {
    // Without a valid URL `text` stays null and the result is empty, which callers treat as no
    // address.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
        curl_url_get(url.get(), part == AddressPart::Host ? CURLUPART_HOST : CURLUPART_SCHEME, &text, 0);
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? ToLower(text) : "";
}

bool IsLoopback(const std::string& address) {
    const std::string host = PartOf(address, AddressPart::Host);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace zt
