#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hm {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// What a transport is asked to do and what it answers. The real transport is
// libcurl; tests install a scripted one with WebRequest::setTransport.
struct WebRequestSpec {
    std::string method; // "GET" or "POST"
    std::string url;
    std::vector<std::uint8_t> body;
    WebHeaders headers;
    int timeoutSeconds = 30;
};

struct WebResponse {
    bool networkError = false; // no HTTP answer at all (DNS, connect, timeout, abort)
    long code = 0;
    std::vector<std::uint8_t> body;
    std::string error;
};

// One HTTP request run on a worker thread and polled from the main thread
// (`co_await request` in a coroutine waits until isDone()). The results read
// as empty until it is done. Destroying it aborts the transfer and waits for
// the worker.
class WebRequest {
    struct Key {};

public:
    using Transport = std::function<WebResponse(const WebRequestSpec&, const std::atomic<bool>& aborted)>;

    static std::shared_ptr<WebRequest> post(const std::string& url, std::vector<std::uint8_t> body, WebHeaders headers = {},
                                            int timeoutSeconds = 30);
    static std::shared_ptr<WebRequest> post(const std::string& url, const std::string& body, WebHeaders headers = {},
                                            int timeoutSeconds = 30);
    static std::shared_ptr<WebRequest> get(const std::string& url, WebHeaders headers = {}, int timeoutSeconds = 30);

    // Blocking GET of a whole file, written atomically to `path`. False (and an
    // error logged) on a network error, an HTTP error or a write failure.
    static bool downloadToFile(const std::string& url, const std::string& path, int timeoutSeconds = 60);

    // Empty restores libcurl. The transport runs on the worker thread.
    static void setTransport(Transport transport);
    static WebResponse curlTransport(const WebRequestSpec& spec, const std::atomic<bool>& aborted);

    WebRequest(Key, WebRequestSpec spec);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    bool keepWaiting() const { return !isDone(); }
    bool isNetworkError() const { return isDone() && response_.networkError; }
    bool isHttpError() const { return isDone() && !response_.networkError && response_.code >= 400; }
    long responseCode() const { return isDone() ? response_.code : 0; }
    std::string text() const;
    const std::vector<std::uint8_t>& data() const;
    std::string error() const { return isDone() ? response_.error : std::string(); }
    const std::string& url() const { return spec_.url; }

    void abort() { aborted_.store(true); }
    void wait();

private:
    void start();

    WebRequestSpec spec_;
    WebResponse response_;
    std::atomic<bool> done_{false};
    std::atomic<bool> aborted_{false};
    std::thread worker_;
};

} // namespace hm
