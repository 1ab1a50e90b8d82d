#include "engine/app/WebRequest.h"

#include "engine/app/Debug.h"
#include "engine/app/Files.h"

#include <curl/curl.h>

#include <mutex>

namespace hm {
namespace {

constexpr std::size_t kMaxResponseBytes = 64u * 1024 * 1024;

std::mutex& transportMutex() {
    static std::mutex m;
    return m;
}

WebRequest::Transport& transportSlot() {
    static WebRequest::Transport t;
    return t;
}

WebRequest::Transport currentTransport() {
    std::lock_guard lock(transportMutex());
    return transportSlot() ? transportSlot() : WebRequest::Transport(&WebRequest::curlTransport);
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t onData(char* ptr, size_t size, size_t n, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    size_t bytes = size * n;
    if (body->size() + bytes > kMaxResponseBytes) return 0; // ends the transfer with an error
    body->insert(body->end(), reinterpret_cast<std::uint8_t*>(ptr), reinterpret_cast<std::uint8_t*>(ptr) + bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool headerIsSafe(const std::string& s) {
    for (char c : s)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

WebResponse failed(std::string error) {
    WebResponse r;
    r.networkError = true;
    r.error = std::move(error);
    return r;
}

WebResponse runSafely(const WebRequest::Transport& t, const WebRequestSpec& spec, const std::atomic<bool>& aborted) {
    try {
        return t(spec, aborted);
    } catch (const std::exception& e) {
        return failed(std::string("transport failed: ") + e.what());
    } catch (...) {
        return failed("transport failed");
    }
}

} // namespace

WebResponse WebRequest::curlTransport(const WebRequestSpec& spec, const std::atomic<bool>& aborted) {
    initCurlOnce();
    for (const auto& [name, value] : spec.headers)
        if (name.empty() || name.find(':') != std::string::npos || !headerIsSafe(name) || !headerIsSafe(value))
            return failed("refused a malformed header \"" + name + "\"");

    CURL* curl = curl_easy_init();
    if (!curl) return failed("cannot create a transfer");
    WebResponse r;
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : spec.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // required on worker threads
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(spec.timeoutSeconds > 0 ? spec.timeoutSeconds : 30));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&aborted));
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (spec.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, spec.body.empty() ? "" : reinterpret_cast<const char*>(spec.body.data()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
    }
    CURLcode rc = curl_easy_perform(curl);
    if (rc != CURLE_OK) {
        r.networkError = true;
        r.error = aborted.load() ? "aborted" : curl_easy_strerror(rc);
        r.body.clear();
    } else {
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        r.code = code;
        if (code >= 400) r.error = "HTTP " + std::to_string(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return r;
}

void WebRequest::setTransport(Transport transport) {
    std::lock_guard lock(transportMutex());
    transportSlot() = std::move(transport);
}

WebRequest::WebRequest(Key, WebRequestSpec spec) : spec_(std::move(spec)) {}

WebRequest::~WebRequest() {
    abort();
    if (worker_.joinable()) worker_.join();
}

void WebRequest::start() {
    Transport t = currentTransport();
    worker_ = std::thread([this, t = std::move(t)] {
        response_ = runSafely(t, spec_, aborted_);
        done_.store(true, std::memory_order_release);
    });
}

void WebRequest::wait() {
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

std::string WebRequest::text() const {
    if (!isDone()) return {};
    return std::string(response_.body.begin(), response_.body.end());
}

const std::vector<std::uint8_t>& WebRequest::data() const {
    static const std::vector<std::uint8_t> empty;
    return isDone() ? response_.body : empty;
}

std::shared_ptr<WebRequest> WebRequest::post(const std::string& url, std::vector<std::uint8_t> body, WebHeaders headers,
                                             int timeoutSeconds) {
    auto r = std::make_shared<WebRequest>(Key{}, WebRequestSpec{"POST", url, std::move(body), std::move(headers), timeoutSeconds});
    r->start();
    return r;
}

std::shared_ptr<WebRequest> WebRequest::post(const std::string& url, const std::string& body, WebHeaders headers,
                                             int timeoutSeconds) {
    return post(url, std::vector<std::uint8_t>(body.begin(), body.end()), std::move(headers), timeoutSeconds);
}

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url, WebHeaders headers, int timeoutSeconds) {
    auto r = std::make_shared<WebRequest>(Key{}, WebRequestSpec{"GET", url, {}, std::move(headers), timeoutSeconds});
    r->start();
    return r;
}

bool WebRequest::downloadToFile(const std::string& url, const std::string& path, int timeoutSeconds) {
    std::atomic<bool> never{false};
    WebResponse r = runSafely(currentTransport(), WebRequestSpec{"GET", url, {}, {}, timeoutSeconds}, never);
    if (r.networkError) {
        Debug::logError("Download of \"" + url + "\" failed: " + r.error);
        return false;
    }
    if (r.code >= 400) {
        Debug::logError("Download of \"" + url + "\" failed: HTTP " + std::to_string(r.code));
        return false;
    }
    std::error_code ec;
    if (!Files::writeBytes(path, r.body, &ec)) {
        Debug::logError("Download of \"" + url + "\": cannot write \"" + path + "\": " + ec.message());
        return false;
    }
    return true;
}

} // namespace hm
