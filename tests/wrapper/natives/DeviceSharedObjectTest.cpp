/*
 * Runs the device store against a local HTTP server and checks how replies are merged, what is
 * sent back and what outlives a restart. open() restarts the application, prefetches the store and
 * records its synced and offline events, which the tests then wait for. Server settings and
 * package names are kept beside the plain values under marked keys, and only the plain ones are
 * transmitted. Time is moved by hand with advance(), so the twenty-second limit is tested to the
 * millisecond.
 */
#include "wrapper/natives/net/DeviceSharedObject.h"

#include "runtime/xml/Json.h"
#include "support/LoopbackServer.h"
#include "wrapper/WrapperTest.h"

namespace wrapper {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;
using Reply = support::LoopbackServer::Reply;

// Once merged, these become the keys "a", "s.x" and "s:packageNames", as the dump in the restart
// test shows.
constexpr char FULL_REPLY[] = R"({"subObjects":{"a":"server"},"serverSettings":{"x":5},"packageNames":["p","q"]})";

struct DeviceStore : WrapperTest {
    // The listeners are added after prefetch() has returned, so an event sent during that call
    // isn't recorded. They are detached because no handle is kept here, and they write to the
    // fixture through this.
    DeviceSharedObject& open(const std::string& context = "amazon") {
        start({.buildSettings = {{"deviceStoreServer", server.url()}}});
        events.clear();
        auto& store = DeviceSharedObject::prefetch("device 1", "", context);
        for (const auto type : {DeviceSharedObject::EVENT_SYNCED, DeviceSharedObject::EVENT_OFFLINE})
            store.addEventListener(type, [this](const Event& event) { events.push_back(event.type()); }).detach();
        return store;
    }
    void waitForEvents(std::size_t count) {
        waitUntil([&] { return events.size() >= count; });
    }

    support::LoopbackServer server;
    std::vector<std::string> events;
};

TEST_F(DeviceStore, FetchesMergesAndSendsBackOnlyThePlainKeys) {
    EXPECT_EQ(DeviceSharedObject::instance(), nullptr);
    server.answer("/", {FULL_REPLY});
    auto& store = open();
    EXPECT_EQ(DeviceSharedObject::instance(), &store);
    // Set before the reply is let in: the server's "a" replaces the local one and the other keys
    // stay. "s" and "sx" merely resemble the marked prefixes "s." and "s:", so they must be sent
    // as plain values.
    store.data() = {{"a", "local"}, {"s", 1}, {"sx", true}};
    waitForEvents(1);
    EXPECT_TRUE(store.synced());
    EXPECT_EQ(store.getServerSetting("x"), 5);
    EXPECT_EQ(store.getPackageNames(), Value(Value::List{"p", "q"}));

    // A reply without package names empties the list instead of leaving the old one.
    server.answer("/", {R"({"subObjects":{}})"});
    store.setProperty("b", "é&");
    waitForEvents(2);
    EXPECT_EQ(store.getPackageNames(), Value(Value::List{}));
    // Goes past the twenty-second limit to show that a synced store no longer reports itself
    // offline.
    advance(30000);
    EXPECT_THAT(events, ElementsAre("dso_synced", "dso_synced"));

    const auto& requests = server.requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].header("content-type"), "application/x-www-form-urlencoded");
    // The body is JSON despite its form content type. Parsing both sides keeps key order and
    // escaping out of the comparison.
    EXPECT_EQ(parseJson(requests[1].body), parseJson(R"({"a":"server","b":"é&","s":1,"sx":true})"));
    for (auto request : requests) {
        EXPECT_EQ(request.target, "/");
        std::erase_if(request.headers, [](const auto& header) { return !header.first.starts_with("dso-"); });
        EXPECT_THAT(request.headers,
                    ElementsAre(Pair("dso-duid", "device 1"), Pair("dso-package", ""), Pair("dso-ctx", "amazon")));
    }
}

TEST_F(DeviceStore, KeepsSyncedAndFlushedValuesOverARestartWithoutTheServer) {
    server.answer("/", {FULL_REPLY});
    open();
    waitForEvents(1);

    server.answer("/", {.status = 500});
    auto& second = open();
    // Only what was in the data at the time of flush() may return after the next start;
    // "unflushed" is written too late.
    second.data()["flushed"] = "yes";
    EXPECT_EQ(second.flush(), "flushed");
    second.data()["unflushed"] = "no";
    // Two failures are logged, yet a single offline event is expected for them.
    waitUntil([&] { return Matches(Contains(StartsWith("DSO: IO Error event:")).Times(2))(debugLines); });
    EXPECT_THAT(events, ElementsAre("dso_offline"));

    // The desktop context doesn't fetch, so the dump shows what came from local storage alone.
    const auto& third = open("desktop");
    debugLines.clear();
    third.dump();
    EXPECT_THAT(debugLines,
                ElementsAre("Dump--------------", "a: server", "flushed: yes", "s.x: 5", "s:packageNames: p,q"));
}

TEST_F(DeviceStore, GoesOfflineAfterTwentySecondsOfSilenceAndStillTakesALateReply) {
    server.answer("/", {.body = FULL_REPLY, .delivery = Reply::Delivery::Held});
    auto& store = open();
    waitUntil([&] { return !server.requests().empty(); });
    // One millisecond short of the limit nothing has happened; the next one triggers the time-out.
    advance(19999);
    EXPECT_THAT(events, IsEmpty());
    advance(1);
    EXPECT_EQ(debugLines.back(), "Manual Timeout triggered.  DSO if offline.");

    // The time-out doesn't discard the request: its late reply is still merged and brings the
    // store from offline to synced.
    server.release();
    waitForEvents(2);
    EXPECT_THAT(events, ElementsAre("dso_offline", "dso_synced"));
    EXPECT_EQ(store.get("a"), "server");
}

TEST_F(DeviceStore, ABadReplyLeavesTheValuesAlone) {
    // Unreadable or incomplete replies put the store offline. Readable ones that carry an error or
    // have the wrong shape are only traced, without an event. In the last case the sections of the
    // wrong type are ignored and the reply still counts as a sync.
    const struct {
        Reply reply;
        std::vector<std::string> events;
    } cases[] = {
        {{"<html>Please log in</html>"}, {"dso_offline"}},
        {{""}, {"dso_offline"}},
        {{.body = FULL_REPLY, .delivery = Reply::Delivery::CutShort}, {"dso_offline"}},
        {{R"({"error":"no","serverSettings":{"x":9}})"}, {}},
        {{R"({"subObjects":[1]})"}, {}},
        {{"null"}, {}},
        {{R"({"subObjects":{},"serverSettings":[9],"packageNames":7})"}, {"dso_synced"}},
    };
    const Value::Map before{{"a", "local"}, {"s.x", 1}, {"s:packageNames", Value::List{"old"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.body);
        server.answer("/", c.reply);
        auto& store = open();
        store.data() = before;
        // Some cases send no event, so a trace has to end the wait as well.
        waitUntil([&] { return !events.empty() || !traces.empty(); });
        advance(30000);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(store.data(), before);
    }
}

TEST_F(DeviceStore, NeitherTheDesktopNorASecondStoreFetchesButBothTransmit) {
    server.answer("/", {FULL_REPLY});
    auto& store = open("desktop");
    EXPECT_TRUE(store.offline());

    // Built directly and not through prefetch(), this second store works on the same data: the
    // value set here leaves in the body that the first store posts when it closes.
    DeviceSharedObject twin("device 1", "", "amazon");
    twin.data()["shared"] = 1;
    store.close();
    waitForEvents(1);
    twin.setDirty("any");
    waitUntil([&] { return twin.synced(); });
    EXPECT_THAT(server.requests(), AllOf(SizeIs(2), Each(Field(&support::LoopbackServer::Request::method, "POST"))));
    EXPECT_EQ(server.requests()[0].body, R"({"shared":1})");
    // A closed store refuses further use with an error instead of ignoring it.
    EXPECT_THROW(store.connect({}), Error);
    EXPECT_THROW(store.send(), Error);
}

} // namespace
} // namespace wrapper
