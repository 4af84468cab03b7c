/*
 * Runs an HTTPS server on a background thread and lets the owner script its answers. Each routed
 * request is turned into a RecordedRequest and passed to Answer, which logs it, waits while its
 * path is held and then runs the path's handler. One mutex guards the handlers, held paths,
 * waiting counts and log, as the owner and the server's threads use them at the same time.
 * Replies, files and custom handlers share a single map keyed by path.
 */
#include "tools/promoserver/PromotionServer.h"

#include <httplib.h>

#include "tools/promoserver/SelfSignedCertificate.h"

namespace promoserver {

// Each step that fails returns early with m_port still 0, so running() is false and no thread has
// been started.
PromotionServer::PromotionServer(const std::string& folder, int port)
    : m_certPath(folder + "/promotion-service.crt"), m_keyPath(folder + "/promotion-service.key") {
    if (!WriteSelfSignedCertificate(m_certPath, m_keyPath)) return;
    m_server = std::make_unique<httplib::SSLServer>(m_certPath.c_str(), m_keyPath.c_str());
    if (!m_server->is_valid()) return;
    auto record = [](const httplib::Request& req) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        // A key sent more than once keeps its last value here; rawQuery still holds them all.
        for (const auto& [k, v] : req.params) r.query[k] = v;
        const auto q = req.target.find('?');
        if (q != std::string::npos) r.rawQuery = req.target.substr(q + 1);
        r.body = req.body;
        return r;
    };
    auto serve = [this, record](const httplib::Request& req, httplib::Response& res) {
        Reply reply = Answer(record(req));
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    };
    // POST accepts any path, but GET just those under "/res/". Another GET never reaches Answer,
    // so it is not logged.
    m_server->Post(R"(/.*)", serve);
    m_server->Get(R"(/res/.+)", serve);
    // Binding happens before the thread starts, so the port is known when the constructor returns.
    // Both ways of binding end in one number, with -1 for a fixed port that could not be taken.
    const int bound = port == 0 ? m_server->bind_to_any_port("127.0.0.1") : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return;
    m_port = bound;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening for good.
    while (!m_server->is_running()) std::this_thread::yield();
}

PromotionServer::~PromotionServer() {
    {
        // Held requests must be let go before the server stops: a worker still waiting in Answer
        // would keep the join below from finishing.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_held.clear();
    }
    m_released.notify_all();
    // After a failed start the server may be null and the thread not joinable, hence both checks.
    if (m_server) m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string PromotionServer::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(m_port); }

std::string PromotionServer::ResourceUrl(const std::string& name) const { return BaseUrl() + "/res/" + name; }

void PromotionServer::SetReply(const std::string& path, Reply reply) {
    // A fixed reply becomes a handler that returns a copy, so for one path the latest SetReply or
    // SetHandler wins.
    SetHandler(path, [reply](const RecordedRequest&) { return reply; });
}

void PromotionServer::SetHandler(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void PromotionServer::AddResource(const std::string& name, std::vector<std::uint8_t> bytes, std::string contentType) {
    // The body string carries the bytes unchanged, zeros included, as its length is kept
    // separately.
    SetResourceReply(name, Reply{200, std::string(bytes.begin(), bytes.end()), std::move(contentType)});
}

void PromotionServer::SetResourceReply(const std::string& name, Reply reply) { SetReply("/res/" + name, std::move(reply)); }

void PromotionServer::Hold(const std::string& path) {
    std::lock_guard lock(m_mutex);
    // Requests already past the check in Answer are not affected. Holding a path twice still takes
    // one Release.
    m_held.insert(path);
}

void PromotionServer::Release(const std::string& path) {
    {
        std::lock_guard lock(m_mutex);
        m_held.erase(path);
    }
    // Waiters of different paths share this condition, so all are woken and each checks its own
    // path again.
    m_released.notify_all();
}

std::size_t PromotionServer::Waiting(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto it = m_waiting.find(path);
    return it == m_waiting.end() ? 0 : it->second;
}

Reply PromotionServer::Answer(const RecordedRequest& request) {
    std::unique_lock lock(m_mutex);
    // Logged before the wait, so a held request already shows up in Requests.
    m_requests.push_back(request);
    if (m_held.count(request.path) != 0) {
        ++m_waiting[request.path];
        // The wait gives up the mutex, so other requests and the owner's calls go on meanwhile.
        m_released.wait(lock, [&] { return m_stopping || m_held.count(request.path) == 0; });
        --m_waiting[request.path];
    }
    // Looked up after the wait, so a reply set while the request was held is the one it gets.
    auto it = m_handlers.find(request.path);
    if (it == m_handlers.end()) return Reply{404, "{\"code\":\"404\",\"msg\":\"no such path\"}"};
    // The handler is copied and run without the lock, so it can call back into this server, and
    // replacing it meanwhile does no harm to this call.
    Handler handler = it->second;
    lock.unlock();
    return handler(request);
}

std::vector<RecordedRequest> PromotionServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> PromotionServer::Requests(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : m_requests)
        if (r.path == path) out.push_back(r);
    return out;
}

std::size_t PromotionServer::Count(const std::string& path) const { return Requests(path).size(); }

void PromotionServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    // Clears the log alone; handlers, held paths and waiting counts stay.
    m_requests.clear();
}

}  // namespace promoserver
