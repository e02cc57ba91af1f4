#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// A real HTTP server on a free loopback port. It answers while the test is inside AppTest::waitUntil().
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query, exactly as sent.
        std::string target;
        std::string path;
        /// Decoded once.
        std::map<std::string, std::string> query;
        /// In the order sent, the names in lower case.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// Counts the connections from 1, in the order they were accepted.
        int connection = 0;

        std::string header(const std::string& name) const;
    };

    struct Reply {
        enum class Delivery {
            Whole,
            /// Whole, but its length is not announced.
            WithoutLength,
            /// Half of the announced body, then the connection closes.
            CutShort,
            /// Half of the announced body, then nothing until release().
            Stalled,
            StalledWithoutLength,
            /// Nothing until release().
            Held,
            /// Nothing, and the connection closes.
            Closed,
            /// Whole, and the connection stays open for a further request.
            KeptOpen,
        };

        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::vector<std::pair<std::string, std::string>> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:" and the port.
    std::string url() const;
    /// An address of the same form at which connections are refused.
    static std::string refusingUrl();

    /// A later answer for a path replaces the earlier one; a path without an answer gets a 404.
    void answer(const std::string& path, Reply reply);
    void answer(const std::string& path, std::function<Reply(const Request&)> handler);
    /// Sends the rest of every held or stalled reply.
    void release();

    const std::vector<Request>& requests() const;
    std::vector<Request> requestsTo(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace support
