#pragma once
// A promotion service on this machine (HTTPS on 127.0.0.1, a free port, a certificate of its
// own): it answers the service's POST paths with replies set per path, serves files under
// "/res/<name>", and keeps every request it got so a test can look at what the game sent.
// Replies can be held back per path until released, to see the game while a request is out.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace promoserver {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  // the query's keys and values as sent
    std::string rawQuery;                      // the query text as sent, without "?"
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class PromotionServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    // Starts at once in `folder` (where the certificate files go); running() says whether it did.
    // `port` 0 takes a free one.
    explicit PromotionServer(const std::string& folder, int port = 0);
    ~PromotionServer();
    PromotionServer(const PromotionServer&) = delete;
    PromotionServer& operator=(const PromotionServer&) = delete;

    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    const std::string& certificateFile() const { return m_certPath; }
    // "https://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // BaseUrl() + "/res/" + name: the link a game record gives for a served file.
    std::string ResourceUrl(const std::string& name) const;

    // What a POST path answers; a path with neither reply nor handler answers 404.
    void SetReply(const std::string& path, Reply reply);
    void SetHandler(const std::string& path, Handler handler);
    // A file served by GET at "/res/<name>", or a fixed reply there (an expired link's 403).
    void AddResource(const std::string& name, std::vector<std::uint8_t> bytes, std::string contentType = "application/octet-stream");
    void SetResourceReply(const std::string& name, Reply reply);

    // Replies of this path (POST paths, or "/res/<name>") wait until released.
    void Hold(const std::string& path);
    void Release(const std::string& path);
    // Requests of a held path that have arrived and wait for their reply.
    std::size_t Waiting(const std::string& path) const;

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> Requests(const std::string& path) const;
    std::size_t Count(const std::string& path) const;
    void ClearRequests();

private:
    Reply Answer(const RecordedRequest& request);

    std::string m_certPath;
    std::string m_keyPath;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::string, Handler> m_handlers;
    std::set<std::string> m_held;
    std::map<std::string, std::size_t> m_waiting;
    std::vector<RecordedRequest> m_requests;
    bool m_stopping = false;
};

}  // namespace promoserver
