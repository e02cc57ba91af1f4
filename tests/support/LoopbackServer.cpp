#include "support/LoopbackServer.h"

#include "runtime/core/Text.h"
#include "runtime/net/Url.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>
#include <stdexcept>

namespace support {

using namespace runtime;

namespace {

using Delivery = LoopbackServer::Reply::Delivery;

/// Nothing until the whole request has arrived.
std::optional<LoopbackServer::Request> parseRequest(const std::string& received) {
    const auto headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return std::nullopt;

    const auto lines = split(received.substr(0, headEnd), "\r\n");
    const auto start = split(lines.front(), " ");
    LoopbackServer::Request request{.method = start.at(0), .target = start.at(1), .body = received.substr(headEnd + 4)};
    request.path = split(request.target, "?").front();
    for (auto& [name, value] : decodeForm(dropCharacters(request.target, request.path.size() + 1)))
        request.query[name] = value;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const auto colon = line->find(':');
        request.headers.emplace_back(toLower(line->substr(0, colon)), trim(line->substr(colon + 1)));
    }
    if (static_cast<double>(request.body.size()) < toNumber(request.header("content-length")))
        return std::nullopt;
    return request;
}

std::string headOf(const LoopbackServer::Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
    if (reply.delivery != Delivery::KeptOpen)
        head += "Connection: close\r\n";
    if (reply.delivery != Delivery::WithoutLength && reply.delivery != Delivery::StalledWithoutLength)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

void sendAndClose(QTcpSocket& socket, const std::string& bytes) {
    socket.write(QByteArray::fromStdString(bytes));
    socket.disconnectFromHost();
}

} // namespace

struct LoopbackServer::State {
    void accept() {
        while (QTcpSocket* const socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, connection = ++connections, received = std::string()]() mutable {
                                 received += socket->readAll().toStdString();
                                 if (auto request = parseRequest(received)) {
                                     received.clear();
                                     request->connection = connection;
                                     serve(*socket, *request);
                                 }
                             });
        }
    }

    void serve(QTcpSocket& socket, const Request& request) {
        requests.push_back(request);
        const auto handler = handlers.find(request.path);
        const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(request);

        const std::string whole = headOf(reply) + reply.body;
        const std::size_t half = whole.size() - (reply.body.size() + 1) / 2;
        if (reply.delivery == Delivery::Held || reply.delivery == Delivery::Stalled ||
            reply.delivery == Delivery::StalledWithoutLength) {
            const std::size_t sent = reply.delivery == Delivery::Held ? 0 : half;
            socket.write(QByteArray::fromStdString(whole.substr(0, sent)));
            held.emplace_back(&socket, whole.substr(sent));
        } else if (reply.delivery == Delivery::Closed) {
            socket.disconnectFromHost();
        } else if (reply.delivery == Delivery::KeptOpen) {
            socket.write(QByteArray::fromStdString(whole));
        } else {
            sendAndClose(socket, reply.delivery == Delivery::CutShort ? whole.substr(0, half) : whole);
        }
    }

    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
    std::vector<std::pair<QPointer<QTcpSocket>, std::string>> held;
    int connections = 0;
    QTcpServer server;
};

std::string LoopbackServer::Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    if (!state_->server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("Cannot listen on loopback");
    QObject::connect(&state_->server, &QTcpServer::newConnection, [this] { state_->accept(); });
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->server.serverPort());
}

std::string LoopbackServer::refusingUrl() {
    // A reserved port, which no other test's server can be given.
    return "http://127.0.0.1:4";
}

void LoopbackServer::answer(const std::string& path, Reply reply) {
    answer(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::answer(const std::string& path, std::function<Reply(const Request&)> handler) {
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::release() {
    for (const auto& [socket, rest] : std::exchange(state_->held, {})) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            sendAndClose(*socket, rest);
    }
}

const std::vector<LoopbackServer::Request>& LoopbackServer::requests() const {
    return state_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requestsTo(const std::string& path) const {
    auto matching = requests();
    std::erase_if(matching, [&](const Request& request) { return request.path != path; });
    return matching;
}

} // namespace support
