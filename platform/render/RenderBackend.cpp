#include "platform/render/RenderBackend.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Backends alive now. Few and long-lived, so a plain list does.
std::vector<RenderBackend*>& Live() {
    static std::vector<RenderBackend*> live;
    return live;
}
std::uint32_t g_nextSerial = 0;
}  // namespace

RenderBackend::RenderBackend() : m_serial(++g_nextSerial) { Live().push_back(this); }

RenderBackend::~RenderBackend() { std::erase(Live(), this); }

RenderBackend* RenderBackend::Find(std::uint32_t serial) {
    if (serial == 0) return nullptr;
    for (RenderBackend* b : Live())
        if (b->serial() == serial) return b;
    return nullptr;
}

void GpuSlot::Release(GpuKind kind) {
    if (RenderBackend* b = RenderBackend::Find(backend); b != nullptr && handle != 0) b->Destroy(kind, handle);
    *this = GpuSlot{};
}

}  // namespace platform
