#pragma once
// Web requests, polled once a frame: the caller makes a request, sends it, and looks at it (or
// waits on it in a routine) until it is done. Nothing blocks the frame; transfers run inside
// libcurl and finish at the input step of a later frame.
//
//     auto request = WebRequest::Post(url, bytes);
//     request->Send();
//     co_await WaitUntil([request] { return request->isDone(); });
//     if (!request->error().empty()) ...
//
// TLS peers are always verified. Network links may only be http or https (also after a
// redirect); a file on this machine is read only through GetLocalFile, which refuses network
// links, so a link that came over the network can never make the game read a local file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/World.h"

namespace platform {

class WebRequestSystem;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body);
    // A file on this machine, by a "file://" link.
    static std::shared_ptr<WebRequest> GetLocalFile(std::string url);

    // Hands the request to the current world; a request is sent once.
    void Send();
    // Drops a request under way; it ends at once with the error "Request aborted".
    void Abort();

    bool isDone() const { return m_done; }
    bool keepWaiting() const { return !m_done; }
    // "" when it succeeded; otherwise the transport's reason, or "HTTP/1.1 <code> <reason>" for
    // an error status (the reply body is kept either way).
    const std::string& error() const { return m_error; }
    long responseCode() const { return m_responseCode; }
    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::string text() const { return std::string(m_data.begin(), m_data.end()); }
    const std::string& url() const { return m_url; }
    Method method() const { return m_method; }

    ~WebRequest();

private:
    friend class WebRequestSystem;
    WebRequest(Method method, std::string url, bool localFile);
    void Finish(std::string error);

    Method m_method;
    std::string m_url;
    bool m_localFile = false;
    bool m_sent = false;
    bool m_done = false;
    std::string m_error;
    long m_responseCode = 0;
    std::vector<std::uint8_t> m_body;
    std::vector<std::uint8_t> m_data;
    void* m_easy = nullptr;
    char m_errorBuffer[256] = {};
    WebRequestSystem* m_system = nullptr;
};

// Aborts a request that is still out when the guard goes: a routine stopped while it waits
// drops its transfer with it.
struct WebRequestAbortGuard {
    std::shared_ptr<WebRequest> request;
    ~WebRequestAbortGuard() {
        if (request && !request->isDone()) request->Abort();
    }
};

// The transfers of one world, advanced at the input step of every frame. A world that goes
// drops the transfers still under way.
class WebRequestSystem : public WorldSystem {
public:
    explicit WebRequestSystem(World& world);
    ~WebRequestSystem() override;
    static WebRequestSystem& Current() { return World::Current().System<WebRequestSystem>(); }

    // Waits up to `timeoutMs` for network activity and moves the transfers on, finishing those
    // that are complete. For programs that step a world by hand (tests, tools) and would
    // otherwise spin through frames while a reply is on its way.
    void Poll(int timeoutMs);
    std::size_t activeCount() const { return m_active.size(); }

    // Certificates to trust in place of the system's store (a PEM file), for a promotion service
    // run on this machine with its own certificate; "" goes back to the system's store. Applies
    // to requests sent afterwards, in every world.
    static void TrustCertificateFile(std::string pemPath);
    static const std::string& trustedCertificateFile();

private:
    friend class WebRequest;
    void Start(const std::shared_ptr<WebRequest>& request);
    void Drop(WebRequest* request, std::string error);
    void Pump();

    World& m_world;
    World::HookId m_hook = 0;
    void* m_multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> m_active;
};

}  // namespace platform
