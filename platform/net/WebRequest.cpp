/*
 * Runs web transfers on one curl multi handle per world, without blocking a frame. Send passes the
 * request to Start, which sets up an easy handle, joins it to the multi handle and lists the
 * request in m_active. Pump, run by the input hook or by Poll, advances the transfers and ends
 * completed ones through Drop, the same path Abort uses. The list's shared pointers keep each
 * request alive while curl holds raw pointers into it, even if the caller lets go.
 */
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

// One path for the whole process; Start reads it, so transfers already started keep their setting.
std::string& TrustFile() {
    static std::string path;
    return path;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this for each received chunk, so it appends. Returning anything but the full byte
// count would make curl fail the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    out->insert(out->end(), reinterpret_cast<std::uint8_t*>(data), reinterpret_cast<std::uint8_t*>(data) + size * count);
    return size * count;
}

std::string_view ReasonOf(long code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        // Expects an error status: 418 gives "Client Error", 507 gives "Server Error".
        default: return code < 500 ? "Client Error" : "Server Error";
    }
}

}  // namespace

WebRequest::WebRequest(Method method, std::string url, bool localFile)
    : m_method(method), m_url(std::move(url)), m_localFile(localFile) {}

// Drop and the system's destructor take the handle out of the multi handle before this frees it.
WebRequest::~WebRequest() {
    if (m_easy != nullptr) curl_easy_cleanup(static_cast<CURL*>(m_easy));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), false));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), false));
    request->m_body = std::move(body);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetLocalFile(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), true));
}

void WebRequest::Send() {
    if (m_sent) return;
    m_sent = true;
    // shared_from_this needs an owning shared pointer, which the factories provide through the
    // private constructor.
    WebRequestSystem::Current().Start(shared_from_this());
}

void WebRequest::Abort() {
    if (m_done) return;
    // A request not under way has no system, so it is simply marked done.
    if (m_system != nullptr)
        m_system->Drop(this, "Request aborted");
    else
        Finish("Request aborted");
}

void WebRequest::Finish(std::string error) {
    m_error = std::move(error);
    m_done = true;
}

WebRequestSystem::WebRequestSystem(World& world) : m_world(world) {
    GlobalInit();
    m_multi = curl_multi_init();
    m_hook = m_world.AddHook(FramePhase::Input, [this] { Pump(); });
}

WebRequestSystem::~WebRequestSystem() {
    m_world.RemoveHook(m_hook);
    auto active = std::move(m_active);
    // Each easy handle must leave the multi handle before that is cleaned up, and m_system is
    // cleared because callers may still hold the request after this system is gone.
    for (auto& request : active) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(request->m_easy));
        request->m_system = nullptr;
        request->Finish("Request aborted");
    }
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void WebRequestSystem::TrustCertificateFile(std::string pemPath) { TrustFile() = std::move(pemPath); }

const std::string& WebRequestSystem::trustedCertificateFile() { return TrustFile(); }

void WebRequestSystem::Start(const std::shared_ptr<WebRequest>& request) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        request->Finish("Cannot start a transfer");
        return;
    }
    request->m_easy = easy;
    request->m_system = this;
    curl_easy_setopt(easy, CURLOPT_URL, request->m_url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->m_errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->m_data);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    const char* protocols = request->m_localFile ? "file" : "http,https";
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (!request->m_localFile) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 means the certificate must also match the host name.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!TrustFile().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, TrustFile().c_str());
    }
    if (request->m_method == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy the body, so m_body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(request->m_body.data()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->m_body.size()));
    }
    // Pump uses this pointer to get from a finished easy handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) {
        request->m_system = nullptr;
        request->Finish("Cannot start a transfer");
        return;
    }
    // Listed only once curl has accepted the handle, so Drop and the destructor never remove one
    // that was not added.
    m_active.push_back(request);
}

void WebRequestSystem::Drop(WebRequest* request, std::string error) {
    auto it = std::find_if(m_active.begin(), m_active.end(), [&](const auto& r) { return r.get() == request; });
    if (it == m_active.end()) return;
    // Erasing the entry may drop the last other reference, and the request is still used below.
    std::shared_ptr<WebRequest> keep = *it;
    m_active.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(request->m_easy));
    request->m_system = nullptr;
    request->Finish(std::move(error));
}

void WebRequestSystem::Poll(int timeoutMs) {
    // With nothing under way it returns at once instead of waiting out the time.
    if (m_active.empty()) return;
    curl_multi_poll(static_cast<CURLM*>(m_multi), nullptr, 0, timeoutMs, nullptr);
    Pump();
}

void WebRequestSystem::Pump() {
    if (m_active.empty()) return;
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now, since Drop removes the handle and the message is not valid after that.
        const CURLcode result = msg->data.result;
        WebRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
        if (request == nullptr) continue;
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        request->m_responseCode = code;
        std::string error;
        if (result != CURLE_OK) {
            // The error buffer is more specific when curl filled it; otherwise the general text
            // for the code serves.
            error = request->m_errorBuffer[0] != '\0' ? std::string(request->m_errorBuffer) : curl_easy_strerror(result);
        } else if (!request->m_localFile && code >= 400) {
            error = "HTTP/1.1 " + std::to_string(code) + " " + std::string(ReasonOf(code));
        }
        Drop(request, std::move(error));
    }
}

}  // namespace platform
