#include "platform/device/LinkOpener.h"

#include "platform/base/Log.h"

namespace platform {

namespace {

struct State {
    std::vector<std::string> opened;
    std::function<void(const std::string&)> handler;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void LinkOpener::Open(const std::string& url) {
    state().opened.push_back(url);
    Log::Info("Open link: " + url);
    if (state().handler) state().handler(url);
}

const std::vector<std::string>& LinkOpener::opened() { return state().opened; }

void LinkOpener::SetHandler(std::function<void(const std::string&)> handler) { state().handler = std::move(handler); }

void LinkOpener::Reset() { state().opened.clear(); }

}  // namespace platform
