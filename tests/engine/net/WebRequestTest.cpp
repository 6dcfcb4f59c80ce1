/*
 * Makes web requests, most of them to a local test server, and checks how each ending is reported,
 * which addresses are refused over plain HTTP and whether certificates are checked. Complete takes
 * a request over, runs it to its end and hands it back to be asked for its result, text or error.
 * The server lives as long as its object, or until it is stopped.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "support/TestServer.h"

namespace zt {
namespace {

using enum WebRequest::Result;

TEST(WebRequestTest, EachWayOfEndingIsToldApart) {
    TestServer server;
    const std::string version = server.Address() + "latestVersion";
    const Path file = server.DataFolder() / "download";
    const auto download = [&](const std::string& address) {
        WebRequest request = WebRequest::Get(address);
        request.DownloadTo(file);
        return Complete(std::move(request)).GetResult();
    };
    EXPECT_EQ(download(version), Success);
    EXPECT_EQ(download(server.Address() + "validateSession"), ProtocolError);
    EXPECT_EQ(download("file:///etc/passwd"), ConnectionError);
    // The downloads share one file, and the two that failed after the first must have left its
    // contents alone.
    EXPECT_EQ(ReadFile(file), "3.0.0");

    WebRequest bounded = WebRequest::Get(version);
    // The answer, 3.0.0, is 5 bytes long and so breaks the limit of 2.
    bounded.SetMaxBytes(2);
    EXPECT_EQ(Complete(std::move(bounded)).GetResult(), DataProcessingError);

    WebRequest aborted = WebRequest::Get(version);
    aborted.Abort();
    EXPECT_EQ(Complete(std::move(aborted)).GetResult(), ConnectionError);

    // The same address that succeeded above now has nobody listening.
    server.Stop(SIGTERM);
    EXPECT_EQ(download(version), ConnectionError);
}

TEST(WebRequestTest, SecretsAreMaskedAndNeverTravelInTheClear) {
    for (const char* path : {"validateSession?id={}&gjinfo=1", "deleteSession/{}", "loginAccount?username=a&hash={}",
                             "Login?username=a&token={}", "Achievements?sessionId={}"}) {
        // None of these is the local machine: the second only begins like a loopback address, and
        // in the third localhost is the user name before the @.
        for (const std::string host : {"192.0.2.1", "127.0.0.1.example.org", "localhost@192.0.2.1"}) {
            const std::string address = "http://" + host + "/" + path;
            const WebRequest request = Complete(WebRequest::Get(Replace(address, "{}", "s3cret")));
            EXPECT_EQ(request.ErrorText(), "Account details are only sent over HTTPS");
            EXPECT_EQ(request.Address(), Replace(address, "{}", "***"));
        }
    }
    // Here the address itself holds no secret, but the request is refused all the same.
    EXPECT_EQ(Complete(WebRequest::Put("http://192.0.2.1/coins/set", "{}")).ErrorText(),
              "Account details are only sent over HTTPS");
}

TEST(WebRequestTest, HttpsChecksTheCertificate) {
    const TemporaryFolder folder;
    const std::string certificate = folder.Location() / "certificate.pem";
    const std::string key = folder.Location() / "key.pem";
    // The certificate signs itself and names the loopback address, because a client compares the
    // name with the host it connects to.
    const std::string command = format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
        "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const TestServer server({"--certificate", certificate, "--key", key});

    EXPECT_EQ(Complete(WebRequest::Get(server.Address() + "latestVersion")).ErrorText(),
              "Unable to complete SSL connection");
    // OpenSSL reads its authorities from the file named here, so the self-signed certificate now
    // passes. The variable belongs to the whole process and is removed again for the tests that
    // follow.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(Complete(WebRequest::Get(server.Address() + "latestVersion")).Text(), "3.0.0");
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace zt
