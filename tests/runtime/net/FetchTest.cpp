#include "runtime/net/Fetch.h"

#include "runtime/net/Url.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace runtime {
namespace {

using support::LoopbackServer;
using testing::StartsWith;
using Delivery = LoopbackServer::Reply::Delivery;

/// Made for 127.0.0.1 and signed by itself, so no system trusts it.
constexpr char UNTRUSTED_CERTIFICATE[] = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUX/s5X7PzNZpkCaGyglz9qYdxwgEwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTEyNTU1NVoYDzIxMjYxMjA1
MTI1NTU1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASSpJYyDdRgaww0sxCsvy1hC0GRRmBXJlybKSAny+EsAjNG7dyUOBgA
MeHgv/2HBOYDxew8aBytRF+GbBrTl4oco2QwYjAdBgNVHQ4EFgQUMn71kJ2ainu4
QrKloV7pBH+M3pkwHwYDVR0jBBgwFoAUMn71kJ2ainu4QrKloV7pBH+M3pkwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
ICmIvFOCuxW1ciiA6+A15l6EdRrYPbcqpzBUMa7dJCbzAiBDU9GcE/NEdsKU6VP+
MHYySDfGyV3dSKsftgREdNbhhA==
-----END CERTIFICATE-----)";
constexpr char UNTRUSTED_KEY[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgkhRX1g/Z5ZsDvWm6
UyFT8jZMaZJWysMIiGFnilFeYXyhRANCAASSpJYyDdRgaww0sxCsvy1hC0GRRmBX
JlybKSAny+EsAjNG7dyUOBgAMeHgv/2HBOYDxew8aBytRF+GbBrTl4oc
-----END PRIVATE KEY-----)";

struct FetchTest : support::AppTest {
    void start(Request request) {
        outcomes.clear();
        transfer = fetch(std::move(request),
                         {.onComplete = [this](const Bytes& body) { outcomes.push_back("body:" + body); },
                          .onError = [this](const Error& error) { outcomes.push_back("error:" + error.message()); },
                          .onProgress =
                              [this](std::int64_t loaded, std::int64_t total) {
                                  progress = {loaded, total};
                              }});
        EXPECT_TRUE(outcomes.empty());
    }

    std::string outcomeOf(Request request) {
        start(std::move(request));
        waitUntil([this] { return !transfer.active(); });
        return join(outcomes, "|");
    }

    LoopbackServer server;
    std::vector<std::string> outcomes;
    std::pair<std::int64_t, std::int64_t> progress;
    Handle transfer;
};

TEST_F(FetchTest, SendsTheRequestAsGiven) {
    const Bytes binary("\0\xFF", 2);
    server.answer("/api", {.body = binary});
    const std::string query = encodeForm({{"a b", "x&y=+é"}, {"twice", encodeUriComponent("/")}});

    EXPECT_EQ(outcomeOf({.url = server.url() + "/api?" + query,
                         .method = Request::Method::Post,
                         .headers = {{"x-full", "1"}, {"x-empty", ""}},
                         .body = "{}"}),
              "body:" + binary);

    const auto& request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.target + " " + request.body,
              "POST /api?a%20b=x%26y%3D%2B%C3%A9&twice=%252F {}");
    EXPECT_EQ(request.query.at("a b"), "x&y=+é");
    EXPECT_EQ(request.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(request.headers, testing::Contains(testing::Pair("x-empty", "")));
}

TEST_F(FetchTest, EveryFailureIsOneLaterError) {
    package("inside.txt", "x");
    support::writeFile(dataDirectory() + "/outside.txt", "x");
    server.answer("/cut", {.body = "0123456789", .delivery = Delivery::CutShort});
    server.answer("/away", {.status = 302, .headers = {{"Location", fileUrl(dataDirectory() + "/outside.txt")}}});

    const std::string urls[] = {
        server.url() + "/cut", server.url() + "/away", LoopbackServer::refusingUrl(), "",
        "/inside.txt",         "missing.txt",          "../data/outside.txt",         "app:/../data/outside.txt",
        "ftp://127.0.0.1/x",   "file:///dev/zero"};
    for (const std::string& url : urls)
        EXPECT_THAT(outcomeOf({url}), testing::MatchesRegex("error:[^|]+")) << url;
    EXPECT_EQ(outcomeOf({server.url() + "/none?hash=secret"}), "error:HTTP status 404");
    EXPECT_THAT(outcomeOf({.url = server.url(), .headers = {{"a", "b\r\nc: d"}}}), StartsWith("error:A header"));
}

TEST_F(FetchTest, ARequestThatGetsNoAnswerIsSentOnceAndFailsOnce) {
    server.answer("/open", {.body = "open", .delivery = Delivery::KeptOpen});
    server.answer("/closed", {.delivery = Delivery::Closed});
    server.answer("/next", {.body = "next"});
    const struct {
        Request::Method method;
        /// On the connection that an earlier answer left open, or a new one.
        bool reused;
    } cases[] = {{Request::Method::Get, false},
                 {Request::Method::Post, false},
                 {Request::Method::Get, true},
                 {Request::Method::Post, true}};
    for (const auto& [method, reused] : cases) {
        SCOPED_TRACE(std::string(method == Request::Method::Get ? "GET" : "POST") + (reused ? " reused" : ""));
        const auto before = std::ssize(server.requests());
        if (reused) {
            ASSERT_EQ(outcomeOf({server.url() + "/open"}), "body:open");
        }

        EXPECT_EQ(outcomeOf({.url = server.url() + "/closed", .method = method, .body = "grant"}),
                  "error:The connection closed before an answer came");
        // A request sent again would arrive before this one.
        EXPECT_EQ(outcomeOf({server.url() + "/next"}), "body:next");

        const std::vector sent(server.requests().begin() + before, server.requests().end());
        ASSERT_EQ(sent.size(), reused ? 3U : 2U);
        EXPECT_EQ(sent.at(sent.size() - 2).path, "/closed");
        EXPECT_EQ(sent.at(sent.size() - 2).connection, sent.front().connection);
    }
}

TEST_F(FetchTest, FollowsUpToFiftyRedirects) {
    server.answer("/to-b", {.body = "moved", .status = 302, .headers = {{"Location", "/b?x=1"}}});
    server.answer("/kept", {.status = 307, .headers = {{"Location", server.url() + "/b"}}});
    server.answer("/loop", {.status = 301, .headers = {{"Location", "/loop"}}});
    server.answer("/b", {.body = "b"});

    EXPECT_EQ(outcomeOf({.url = server.url() + "/to-b", .method = Request::Method::Post, .body = "1"}), "body:b");
    EXPECT_EQ(outcomeOf({.url = server.url() + "/kept", .method = Request::Method::Post, .body = "2"}), "body:b");
    std::vector<std::string> seen;
    for (const auto& request : server.requests())
        seen.push_back(request.method + " " + request.target + " " + request.body);
    EXPECT_THAT(seen, testing::ElementsAre("POST /to-b 1", "GET /b?x=1 ", "POST /kept 2", "POST /b 2"));

    EXPECT_THAT(outcomeOf({server.url() + "/loop"}), testing::MatchesRegex("error:[^|]+"));
    EXPECT_EQ(server.requestsTo("/loop").size(), 51U);
}

TEST_F(FetchTest, KeepsCookiesForTheApplicationsRun) {
    server.answer("/set", {.headers = {{"Set-Cookie", "visit=1; Path=/"}}});
    EXPECT_EQ(outcomeOf({server.url() + "/set"}), "body:");
    EXPECT_EQ(outcomeOf({server.url() + "/back"}), "error:HTTP status 404");
    EXPECT_EQ(server.requestsTo("/back").at(0).header("cookie"), "visit=1");

    restart();
    EXPECT_EQ(outcomeOf({server.url() + "/back"}), "error:HTTP status 404");
    EXPECT_EQ(server.requestsTo("/back").at(1).header("cookie"), "");
}

TEST_F(FetchTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(UNTRUSTED_CERTIFICATE));
    configuration.setPrivateKey(QSslKey(UNTRUSTED_KEY, QSsl::Ec));
    QSslServer secure;
    secure.setSslConfiguration(configuration);
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));
    int handshakes = 0;
    int requests = 0;
    QObject::connect(&secure, &QSslServer::startedEncryptionHandshake, [&] { ++handshakes; });
    QObject::connect(&secure, &QSslServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* const socket = secure.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [&] { ++requests; });
    });

    EXPECT_THAT(outcomeOf({"https://127.0.0.1:" + std::to_string(secure.serverPort()) + "/"}),
                testing::MatchesRegex("error:.*certificate.*"));
    EXPECT_EQ(handshakes, 1);
    EXPECT_EQ(requests, 0);
}

TEST_F(FetchTest, ReadsPackagedAndLocalFiles) {
    package("a b/c.txt", "packaged");
    support::writeFile(dataDirectory() + "/odd ?%.txt", "local");

    EXPECT_EQ(outcomeOf({"a b/c.txt?0.5"}), "body:packaged");
    EXPECT_EQ(outcomeOf({"app:/a b/c.txt"}), "body:packaged");
    EXPECT_EQ(outcomeOf({fileUrl(dataDirectory() + "/odd ?%.txt")}), "body:local");
}

TEST_F(FetchTest, ReportsProgressAndTimesOutWithoutIt) {
    server.answer("/", {.body = "0123456789", .delivery = Delivery::Stalled});
    start({.url = server.url() + "/", .timeout = 1000});
    advance(900);
    waitUntil([this] { return progress.first == 5; });
    EXPECT_EQ(progress.second, 10);

    advance(999);
    EXPECT_TRUE(outcomes.empty());
    advance(1);
    EXPECT_THAT(outcomes, testing::ElementsAre("error:The server did not answer in time"));
}

TEST_F(FetchTest, ARequestWaitsForAConnectionAsLongAsItsServerSendsData) {
    constexpr int CONNECTIONS = 6;
    server.answer("/slow", {.body = "0123456789", .delivery = Delivery::Stalled});
    server.answer("/silent", {.delivery = Delivery::Held});
    server.answer("/queued", {.body = "in turn"});
    HandleSet others;
    int progressing = 0;
    const auto queueBehind = [&](const std::string& path) {
        for (int connection = 0; connection < CONNECTIONS; ++connection)
            others += fetch({.url = server.url() + path, .timeout = 5000},
                            {.onProgress = [&](std::int64_t, std::int64_t) { ++progressing; }});
        start({.url = server.url() + "/queued", .timeout = 1000});
    };

    queueBehind("/slow");
    advance(900);
    waitUntil([&] { return progressing == CONNECTIONS; });
    advance(900);
    EXPECT_THAT(server.requestsTo("/queued"), testing::IsEmpty());
    server.release();
    waitUntil([this] { return !transfer.active(); });
    EXPECT_THAT(outcomes, testing::ElementsAre("body:in turn"));

    queueBehind("/silent");
    advance(1000);
    EXPECT_THAT(outcomes, testing::ElementsAre("error:The server did not answer in time"));
}

TEST_F(FetchTest, ACancelledRequestIsNeverHeardOf) {
    server.answer("/held", {.body = "late", .delivery = Delivery::Held});
    server.answer("/next", {.body = "next"});
    start({server.url() + "/held"});
    waitUntil([this] { return !server.requests().empty(); });
    server.release();

    EXPECT_EQ(outcomeOf({server.url() + "/next"}), "body:next");
    advance(60000);
    EXPECT_EQ(outcomes.size(), 1U);
}

} // namespace
} // namespace runtime
