// Another device on the in-process service: a developer (or a test) can act as a second phone
// against the embedded back end, as `hollowmarch-server` on loopback allows with a socket. Lines
// are the service's line protocol; everything runs on the caller's thread, which must be the one
// that calls Tick (the service is single-threaded).

#include <map>
#include <memory>
#include <string>

#include "platform/backend/Client.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/EntryPointSupport.h"
#include "platform/backend/SocialSDKWrapper.h"
#include "server/Service.h"
#include "server/Session.h"

namespace {

struct ExtraDevice {
    std::shared_ptr<hm::server::Service> service; // kept alive for as long as the device
    hm::server::Session session;
};

std::map<int32_t, std::unique_ptr<ExtraDevice>>& devices() {
    static auto* table = new std::map<int32_t, std::unique_ptr<ExtraDevice>>();
    return *table;
}

// The text handed out last; valid until the next call, as every text the library hands out.
std::string& lastText() {
    static auto* text = new std::string();
    return *text;
}

ExtraDevice* find(int32_t device) {
    auto it = devices().find(device);
    return it == devices().end() ? nullptr : it->second.get();
}

void drain(ExtraDevice& d, std::string& out) {
    while (!d.session.outbox.empty()) {
        out += d.session.outbox.front();
        out += '\n';
        d.session.outbox.pop_front();
    }
}

} // namespace

SCW_DEFINE(int32_t, Native_EmbeddedDevice_Open, (void)) {
    SCW_GUARD_BEGIN
    auto service = hm::platform::backend::Client::instance().embeddedServiceInUse();
    if (!service) return 0;
    static int32_t next = 1;
    auto device = std::make_unique<ExtraDevice>();
    device->service = std::move(service);
    device->service->open(device->session);
    const int32_t id = next++;
    devices()[id] = std::move(device);
    return id;
    SCW_GUARD_END("Native_EmbeddedDevice_Open", 0)
}

SCW_DEFINE(const char*, Native_EmbeddedDevice_Send, (int32_t device, const char* line)) {
    SCW_GUARD_BEGIN
    ExtraDevice* d = find(device);
    if (!d || !line) return nullptr;
    std::string& out = lastText();
    out.clear();
    for (const auto& reply : d->service->handleLine(d->session, line)) {
        out += reply;
        out += '\n';
    }
    drain(*d, out);
    return out.c_str();
    SCW_GUARD_END("Native_EmbeddedDevice_Send", static_cast<const char*>(nullptr))
}

SCW_DEFINE(const char*, Native_EmbeddedDevice_Poll, (int32_t device)) {
    SCW_GUARD_BEGIN
    ExtraDevice* d = find(device);
    if (!d) return nullptr;
    std::string& out = lastText();
    out.clear();
    drain(*d, out);
    return out.c_str();
    SCW_GUARD_END("Native_EmbeddedDevice_Poll", static_cast<const char*>(nullptr))
}

SCW_DEFINE(void, Native_EmbeddedDevice_Close, (int32_t device)) {
    SCW_GUARD_BEGIN
    auto it = devices().find(device);
    if (it == devices().end()) return;
    it->second->service->close(it->second->session);
    devices().erase(it);
    SCW_GUARD_END("Native_EmbeddedDevice_Close", )
}

SCW_DEFINE(void, Native_EmbeddedService_SetStopped, (SCBool stopped)) {
    SCW_GUARD_BEGIN
    hm::platform::backend::EmbeddedTransport::setServiceStopped(stopped != 0);
    SCW_GUARD_END("Native_EmbeddedService_SetStopped", )
}
