#include "engine/app/WebRequest.h"

#include "engine/app/Files.h"
#include "tests/engine/app/AppTestFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace hm {
namespace {

class WebRequestTest : public test::AppFolderTest {
protected:
    void TearDown() override {
        WebRequest::setTransport(nullptr);
        AppFolderTest::TearDown();
    }
    static void waitDone(const WebRequest& r) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (r.keepWaiting() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(r.isDone());
    }
};

TEST_F(WebRequestTest, PostHandsBodyAndHeadersToTheTransport) {
    WebRequestSpec seen;
    WebRequest::setTransport([&](const WebRequestSpec& spec, const std::atomic<bool>&) {
        seen = spec;
        WebResponse r;
        r.code = 200;
        r.body = {'o', 'k'};
        return r;
    });
    auto req = WebRequest::post("https://backend.example/api", std::string("{\"a\":1}"),
                                {{"Content-Type", "text/plain;charset=UTF-8"}});
    waitDone(*req);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.url, "https://backend.example/api");
    EXPECT_EQ(std::string(seen.body.begin(), seen.body.end()), "{\"a\":1}");
    ASSERT_EQ(seen.headers.size(), 1u);
    EXPECT_EQ(seen.headers[0].second, "text/plain;charset=UTF-8");
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "ok");
    EXPECT_FALSE(req->isNetworkError());
    EXPECT_FALSE(req->isHttpError());
}

TEST_F(WebRequestTest, ErrorFlags) {
    WebRequest::setTransport([](const WebRequestSpec& spec, const std::atomic<bool>&) {
        WebResponse r;
        if (spec.url.find("404") != std::string::npos) r.code = 404;
        else if (spec.url.find("throw") != std::string::npos) throw std::runtime_error("boom");
        else r.networkError = true;
        return r;
    });
    auto notFound = WebRequest::post("http://x/404", std::string());
    auto down = WebRequest::post("http://x/down", std::string());
    auto thrown = WebRequest::post("http://x/throw", std::string());
    waitDone(*notFound);
    waitDone(*down);
    waitDone(*thrown);
    EXPECT_TRUE(notFound->isHttpError());
    EXPECT_FALSE(notFound->isNetworkError());
    EXPECT_TRUE(down->isNetworkError());
    EXPECT_FALSE(down->isHttpError());
    EXPECT_TRUE(thrown->isNetworkError());
    EXPECT_NE(thrown->error().find("boom"), std::string::npos);
}

TEST_F(WebRequestTest, ResultsReadEmptyUntilDoneAndDestroyAborts) {
    std::atomic<bool> started{false};
    WebRequest::setTransport([&](const WebRequestSpec&, const std::atomic<bool>& aborted) {
        started = true;
        while (!aborted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        WebResponse r;
        r.networkError = true;
        r.error = "aborted";
        return r;
    });
    auto req = WebRequest::post("http://x/slow", std::string("body"));
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(req->keepWaiting());
    EXPECT_EQ(req->responseCode(), 0);
    EXPECT_TRUE(req->text().empty());
    EXPECT_FALSE(req->isNetworkError());
    req.reset(); // must not hang or leave the worker running on a dead object
}

TEST_F(WebRequestTest, DownloadToFileWritesOnlyOnSuccess) {
    WebRequest::setTransport([](const WebRequestSpec& spec, const std::atomic<bool>&) {
        WebResponse r;
        r.code = spec.url.find("missing") != std::string::npos ? 404 : 200;
        r.body = {'d', 'a', 't', 'a'};
        return r;
    });
    EXPECT_TRUE(WebRequest::downloadToFile("http://x/file", path("file.bin")));
    EXPECT_EQ(Files::readText(path("file.bin")), std::string("data"));
    test::LogCapture log;
    EXPECT_FALSE(WebRequest::downloadToFile("http://x/missing", path("other.bin")));
    EXPECT_FALSE(Files::exists(path("other.bin")));
    EXPECT_TRUE(log.containsError("404"));
}

// A one-shot HTTP server on loopback for the real transport.
class OneShotServer {
public:
    OneShotServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[4096];
            for (;;) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request_.append(buf, static_cast<size_t>(n));
                auto end = request_.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                auto cl = request_.find("Content-Length: ");
                size_t want = cl == std::string::npos ? 0 : std::stoul(request_.substr(cl + 16));
                if (request_.size() >= end + 4 + want) break;
            }
            const char reply[] = "HTTP/1.1 201 Created\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
            ::send(c, reply, sizeof reply - 1, 0);
            ::close(c);
        });
    }
    ~OneShotServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string request() {
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

TEST_F(WebRequestTest, CurlPostsToARealServer) {
    OneShotServer server;
    auto req = WebRequest::post("http://127.0.0.1:" + std::to_string(server.port()) + "/submit", std::string("payload"),
                                {{"Content-Type", "text/plain;charset=UTF-8"}});
    waitDone(*req);
    EXPECT_FALSE(req->isNetworkError()) << req->error();
    EXPECT_EQ(req->responseCode(), 201);
    EXPECT_EQ(req->text(), "hello");
    std::string seen = server.request();
    EXPECT_EQ(seen.rfind("POST /submit HTTP/1.1\r\n", 0), 0u) << seen;
    EXPECT_NE(seen.find("Content-Type: text/plain;charset=UTF-8\r\n"), std::string::npos);
    EXPECT_EQ(seen.substr(seen.size() - 7), "payload");
}

TEST_F(WebRequestTest, CurlRefusesOtherProtocolsAndHeaderInjection) {
    auto file = WebRequest::get("file:///etc/hostname");
    auto injected = WebRequest::post("http://127.0.0.1:9/", std::string(), {{"X-A", "1\r\nX-Evil: 2"}});
    waitDone(*file);
    waitDone(*injected);
    EXPECT_TRUE(file->isNetworkError());
    EXPECT_TRUE(file->text().empty());
    EXPECT_TRUE(injected->isNetworkError());
    EXPECT_NE(injected->error().find("header"), std::string::npos);
}

} // namespace
} // namespace hm
