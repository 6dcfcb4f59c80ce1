#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "server/Database.h"
#include "support/TestServer.h"
#include "wire/Secrets.h"

namespace zt {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class BackendTest : public testing::Test {
protected:
    WebRequest Get(const std::string& path) { return Complete(WebRequest::Get(server.Address() + path)); }
    WebRequest Post(const std::string& path, const json& body) {
        return Complete(WebRequest::Post(server.Address() + path, body.dump()));
    }
    WebRequest Logout(const std::string& session) {
        return Complete(WebRequest::Delete(server.Address() + "deleteSession/" + session));
    }
    WebRequest SetCoins(const std::string& session, const json& coins) {
        return Complete(
            WebRequest::Put(server.Address() + "coins/set", json{{"coins", coins}, {"sessionId", session}}.dump()));
    }
    static json Record(const WebRequest& request) { return json::parse(request.Text()); }

    TestServer server;
};

TEST_F(BackendTest, ASessionRunsFromLoginToLogout) {
    const std::string session = server.NewGameServiceSession("Mira Vale");
    const json validation = Record(Get("validateSession?gjinfo=1&id=" + session));
    EXPECT_EQ(validation["valid"], true);
    EXPECT_EQ(validation["username"], "Mira Vale");
    const std::string link = validation["gamejolt"];
    ASSERT_THAT(link, testing::StartsWith("Mira Vale*:*"));
    const json credentials = {{"username", "Mira Vale"}, {"token", Split(link, '*').back()}};
    EXPECT_EQ(Record(Post("GameJolt/FreeSessionAPI/Open", credentials))["success"], "true");

    EXPECT_EQ(Get("coins/get?id=" + session).Text(), "500");
    SetCoins(session, 1200);
    EXPECT_EQ(Get("coins/get?id=" + session).Text(), "1200");
    for (const char* trophy : {"7", "3", "7"})
        Post("GameJolt/Achievement", {{"achievementId", trophy}, {"sessionId", session}});
    EXPECT_EQ(Record(Get("GameJolt/Achievements?sessionId=" + session)),
              R"({"success":"true","trophies":[{"id":"7"},{"id":"3"}]})"_json);

    EXPECT_EQ(Record(Logout(session))["username"], "Mira Vale");
    EXPECT_EQ(Record(Get("validateSession?id=" + session))["valid"], false);
    EXPECT_EQ(Post("GameJolt/FreeSessionAPI/Ping", credentials).Status(), 401);
}

TEST_F(BackendTest, WrongAndForgedCredentialsOpenNothing) {
    const std::string session = server.NewSession("Mira");
    std::string altered = session;
    altered.back() ^= 1;
    for (const std::string& forged : {altered, std::string("' OR '1'='1"), std::string()}) {
        const std::string escaped = WebRequest::Escape(forged);
        for (const char* path : {"validateSession?id=", "coins/get?id=", "GameJolt/Achievements?sessionId="}) {
            EXPECT_EQ(Get(path + escaped).Status(), 401) << path << forged;
        }
        EXPECT_EQ(SetCoins(forged, 1).Status(), 401);
        EXPECT_EQ(Logout(escaped).Status(), 401);
        EXPECT_EQ(Post("GameJolt/Achievement", {{"achievementId", "1"}, {"sessionId", forged}}).Status(), 401);
        EXPECT_EQ(Post("createSession", {{"credentials", forged}}).Status(), 401);
    }
    EXPECT_EQ(Get("loginAccount?username=Mira&hash=" + wire::PasswordDigest("guess")).Status(), 401);
    EXPECT_FALSE(server.AddAccount("mira", "another"));

    const json login = Record(Get("loginAccount?username=mira&hash=" + wire::PasswordDigest(TestServer::kSecret)));
    EXPECT_EQ(Record(Post("createSession", {{"credentials", login["toSessionCreate"]}}))["username"], "Mira");
    EXPECT_EQ(Post("createSession", {{"credentials", login["toSessionCreate"]}}).Status(), 401) << "used twice";
}

TEST_F(BackendTest, MalformedRequestsAreRefusedAndChangeNothing) {
    const std::string session = server.NewSession("Mira");
    for (const json& coins : {json(-1), json(1.5), json("9"), json(1ULL << 40), json::array({1}), json()}) {
        EXPECT_EQ(SetCoins(session, coins).Status(), 400) << coins;
    }
    for (const std::string& body : {std::string("{"), std::string(4000, '['), std::string(100'000, ' ')}) {
        EXPECT_FALSE(Complete(WebRequest::Post(server.Address() + "createSession", body)).Succeeded());
    }
    EXPECT_EQ(Post("GameJolt/Authentication/Register", {{"username", "<b>x</b>"}, {"token", "12345"}}).Status(), 400);
    WebRequest ranged = WebRequest::Get(server.Address() + "latestVersion");
    ranged.SetHeader("Range", "bytes=900-999,5000-");
    EXPECT_EQ(Complete(std::move(ranged)).Text(), "3.0.0");
    EXPECT_EQ(Get("coins/get?id=" + session).Text(), "500");
}

TEST_F(BackendTest, SaysThatItIsBusyWhileItsDataIsLocked) {
    const std::string session = server.NewSession("Mira");
    server::Database rival(server.DataFolder());
    rival.Run("BEGIN IMMEDIATE");
    EXPECT_EQ(Record(Get("validateSession?id=" + session))["error"], "Servers are too busy!");
    rival.Run("ROLLBACK");
    EXPECT_EQ(Record(Get("validateSession?id=" + session))["valid"], true);
}

TEST_F(BackendTest, DataSurvivesAKillAndHoldsNoSecret) {
    const std::string session = server.NewSession("Mira");
    server.NewGameServiceSession("Odo");
    SetCoins(session, 77);
    server.Stop(SIGKILL);

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(server.DataFolder()))
        stored += ReadFile(file).value_or("");
    EXPECT_TRUE(Contains(stored, "$argon2id$"));
    for (const std::string& secret :
         {session, std::string(TestServer::kSecret), wire::PasswordDigest(TestServer::kSecret)}) {
        EXPECT_FALSE(Contains(stored, secret)) << secret;
    }

    server.Start();
    EXPECT_EQ(Get("coins/get?id=" + session).Text(), "77");
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(BackendTest, ServesWhatTheMenusAskFor) {
    EXPECT_EQ(Record(Get("RetrieveTemporaryContent?v=3.0.0&d=Linux"))["success"], false);
    WriteFile(server.PackageFolder() / "v30_cache", "123456789");
    const json content = Record(Get("RetrieveTemporaryContent?v=3.0.0&d=Linux"));
    EXPECT_EQ(content["crc"], "3421780262");
    EXPECT_EQ(Complete(WebRequest::Head(content["url"])).ResponseHeader("Content-Length"), "9");

    for (const json& picture : {Record(Get("profilePicture?username=DefaultMP"))["profileUrl"],
                                Record(Get("elevatorArtImage"))["imageurl"]}) {
        EXPECT_THAT(Complete(WebRequest::Get(picture)).Text(), testing::StartsWith("\x89PNG"));
    }
    EXPECT_EQ(Record(Get("multiplayerCompatible?v=3.0.0&d=linux"))["available"], true);
    EXPECT_EQ(Get("multiplayerCompatible?v=2.9&d=linux").Status(), 403);
    EXPECT_EQ(Get("alertMessage").Text(), "");
    WriteFile(server.DataFolder() / "alert.txt", "No school on Friday\n");
    EXPECT_EQ(Get("alertMessage").Text(), "No school on Friday");
    EXPECT_THAT(Get("../site/zentrope-download?rtm=update").Text(), HasSubstr("<h1>Download"));
    EXPECT_EQ(Get("../zentrope-community/manage/profile?lite=1&sl=QUJD").Status(), 401);
}

TEST_F(BackendTest, AnswersTheLobbyFromItsMultiplayerSettings) {
    struct Case {
        std::vector<std::string> options;
        json availability;  ///< The fields that the lobby reads first.
        std::map<std::string, double> delays;
    };
    const json usual = {
        {"available", true}, {"MultiplayerAvailability", 3}, {"Delay", false}, {"CooperativeAvailable", true}};
    const std::vector<Case> cases = {
        {{}, usual, {{"Normal", 0}}},
        {{"--multiplayer", "off", "--multiplayer-message", "Back on Monday."},
         {{"available", false}, {"message", "Back on Monday."}}},
        {{"--multiplayer", "everyone", "--no-cooperative"},
         {{"available", true}, {"MultiplayerAvailability", 0}, {"CooperativeAvailable", false}}},
        {{"--multiplayer", "private-guests", "--queue", "Normal=125.4", "--queue", "8"},
         {{"MultiplayerAvailability", 2}, {"Delay", true}},
         {{"Normal", 125.4}, {"Member", 8}, {"creator", 8}}},
        {{"--multiplayer", "accounts", "--queue", "Member=30"},
         {{"MultiplayerAvailability", 1}, {"Delay", true}},
         {{"Normal", 0}, {"Member", 30}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Join(test.options, " "));
        const TestServer configured(test.options);
        const WebRequest check =
            Complete(WebRequest::Get(configured.Address() + "multiplayerCompatible?v=3.0.0&d=linux"));
        const json answer = Record(check);
        for (const auto& [field, value] : test.availability.items()) EXPECT_EQ(answer[field], value) << field;
        EXPECT_EQ(check.Status(), answer["available"] == true ? 200 : 403);
        for (const auto& [tag, seconds] : test.delays) {
            const json delay = Record(Complete(WebRequest::Get(configured.Address() + "MPDelayDuration?t=" + tag)));
            EXPECT_NEAR(delay["Duration"].get<double>(), seconds, 0.01) << tag;
        }
    }
}

}  // namespace
}  // namespace zt
