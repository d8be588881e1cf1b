#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "web/WebRequest.h"
#include "web/WebRequests.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls as a frame loop would; false when the request is not done within the limit.
bool WaitDone(const rt::WebRequest& r, std::chrono::milliseconds limit = 10s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!r.isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A loopback server whose /hold and /half routes wait until the test releases them (or 5 s pass).
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2'000'000, 'x'), "application/octet-stream");
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'y');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // A byte every 50 ms, for at most 10 s: a server that trickles.
        server_.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            auto end = std::make_shared<std::chrono::steady_clock::time_point>(
                std::chrono::steady_clock::now() + 10s);
            res.set_chunked_content_provider("application/octet-stream",
                                             [end](size_t, httplib::DataSink& sink) {
                                                 std::this_thread::sleep_for(50ms);
                                                 if (std::chrono::steady_clock::now() > *end) return false;
                                                 return sink.write("t", 1);
                                             });
        });
        // 2 kB every 100 ms, for at most 10 s: steady, but never done.
        server_.Get("/steady", [](const httplib::Request&, httplib::Response& res) {
            auto end = std::make_shared<std::chrono::steady_clock::time_point>(
                std::chrono::steady_clock::now() + 10s);
            res.set_chunked_content_provider("application/octet-stream",
                                             [end](size_t, httplib::DataSink& sink) {
                                                 static const std::string chunk(2000, 's');
                                                 std::this_thread::sleep_for(100ms);
                                                 if (std::chrono::steady_clock::now() > *end) return false;
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        server_.Get("/half", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2000, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 1000) Hold();
                                         std::string part(1000, 'h');
                                         return sink.write(part.data(), part.size());
                                     });
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            Hold();
            res.set_content("late", "text/plain");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/to-hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                lastHeaders_ = req.headers;
            }
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        };
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Get("/echo", echo);
        server_.set_keep_alive_max_count(1);  // so that stopping never waits for an idle connection
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Hold() {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, 5s, [this] { return released_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
    httplib::Headers lastHeaders_;
};

TEST(WebRequestLog, LoggedUrlsKeepHostAndPathOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example.net/b/1.2/cards?token=s3cret&x=1", "https://cdn.example.net/b/1.2/cards"},
        {"https://user:pass@cdn.example.net/cards#part", "https://cdn.example.net/cards"},
        {"http://host:8080?key=abc", "http://host:8080"},
        {"file:///data/bundles/cards", "file:///data/bundles/cards"},
        {"https://host/path/with@sign", "https://host/path/with@sign"},
    };
    for (auto [url, logged] : cases) EXPECT_EQ(rt::WebRequest::LoggableURL(url), logged) << url;
}

TEST_F(WebRequestTest, GetOverHttpDeliversBodyAndHeaders) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/hello"));
    EXPECT_FALSE(r.isDone());
    EXPECT_EQ(r.result(), rt::WebResult::InProgress);
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::Success);
    EXPECT_EQ(r.responseCode(), 200);
    EXPECT_EQ(r.error(), "");
    EXPECT_EQ(r.text(), "hello world");
    EXPECT_EQ(r.GetResponseHeader("content-type"), "text/plain");
    EXPECT_EQ(r.downloadProgress(), 1.0f);
    EXPECT_EQ(r.downloadedBytes(), 11u);
}

TEST_F(WebRequestTest, FollowsRedirectsWithinHttp) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/to-hello"));
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::Success);
    EXPECT_EQ(r.text(), "hello world");
}

TEST_F(WebRequestTest, ProgressReportsBytesAndFractionWhileRunning) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/half"));
    r.Send();
    auto end = std::chrono::steady_clock::now() + 5s;
    while (r.downloadedBytes() < 1000 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(r.downloadedBytes(), 1000u);
    EXPECT_EQ(r.expectedBytes(), 2000u);
    EXPECT_FLOAT_EQ(r.downloadProgress(), 0.5f);
    EXPECT_FALSE(r.isDone());
    Release();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::Success);
    EXPECT_EQ(r.data(), std::string(1000, 'h') + std::string(1000, 'h'));
    EXPECT_EQ(r.downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, HttpErrorStatusIsAProtocolErrorWithTheStatusLine) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/missing"));
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::ProtocolError);
    EXPECT_EQ(r.responseCode(), 404);
    EXPECT_EQ(r.error(), "HTTP/1.1 404 Not Found");
}

TEST_F(WebRequestTest, BodyOverTheCapIsRefused) {
    struct Case {
        const char* path;
        uint64_t cap;
    };
    // Announced length over the cap, and a chunked body with no length that never ends.
    for (const Case& c : {Case{"/big", 1000}, Case{"/endless", 300'000}}) {
        rt::WebRequest r = rt::WebRequest::Get(Url(c.path));
        r.SetMaxBodyBytes(c.cap);
        r.Send();
        ASSERT_TRUE(WaitDone(r)) << c.path;
        EXPECT_EQ(r.result(), rt::WebResult::DataProcessingError) << c.path;
        EXPECT_EQ(r.error(), "Response body exceeds the limit of " + std::to_string(c.cap) + " bytes");
        EXPECT_LE(r.data().size(), c.cap);
    }
}

TEST_F(WebRequestTest, DefaultCapAppliesToNewRequests) {
    uint64_t saved = rt::WebRequests::DefaultMaxBodyBytes();
    rt::WebRequests::SetDefaultMaxBodyBytes(10);
    rt::WebRequest r = rt::WebRequest::Get(Url("/hello"));
    rt::WebRequests::SetDefaultMaxBodyBytes(saved);
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::DataProcessingError);
}

TEST_F(WebRequestTest, PostFormAndPutSendTheirBodies) {
    rt::WebRequest form = rt::WebRequest::PostForm(Url("/echo"), {{"name", "a b&c"}, {"id", "7"}});
    form.Send();
    const std::string binary("raw\0bytes", 9);
    rt::WebRequest put = rt::WebRequest::Put(Url("/echo"), binary, "application/octet-stream");
    put.Send();
    ASSERT_TRUE(WaitDone(form));
    ASSERT_TRUE(WaitDone(put));
    EXPECT_EQ(form.text(), "POST|application/x-www-form-urlencoded|name=a%20b%26c&id=7");
    EXPECT_EQ(form.uploadProgress(), 1.0f);
    EXPECT_EQ(put.text(), "PUT|application/octet-stream|" + binary);
}

TEST_F(WebRequestTest, HeadersWithLineBreaksAreRefused) {
    rt::LogCapture log;
    rt::WebRequest r = rt::WebRequest::Get(Url("/echo"));
    r.SetRequestHeader("X-Token", "abc\r\nX-Injected: 1");
    r.SetRequestHeader("X-Plain", "ok");
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_TRUE(log.Has("WebRequest " + Url("/echo") + ": refused a malformed header"));
    std::lock_guard lock(mutex_);
    EXPECT_EQ(lastHeaders_.count("X-Injected"), 0u);
    EXPECT_EQ(lastHeaders_.count("X-Token"), 0u);
    EXPECT_EQ(lastHeaders_.count("X-Plain"), 1u);
}

TEST_F(WebRequestTest, ConnectionFailuresCarryAnErrorText) {
    struct Case {
        std::string url;
        const char* why;
    };
    // Nothing listens on the port after the server's; TLS against a plain server; a redirect to a file
    // (never followed); a scheme that is not served.
    std::vector<Case> cases = {
        {"http://127.0.0.1:1/", "refused"},
        {"https://127.0.0.1:" + std::to_string(port_) + "/hello", "tls"},
        {Url("/to-file"), "redirect to file"},
        {"ftp://127.0.0.1/x", "scheme"},
        {"", "empty url"},
    };
    for (auto& c : cases) {
        rt::WebRequest r = rt::WebRequest::Get(c.url);
        r.Send();
        ASSERT_TRUE(WaitDone(r)) << c.why;
        EXPECT_EQ(r.result(), rt::WebResult::ConnectionError) << c.why;
        EXPECT_FALSE(r.error().empty()) << c.why;
        EXPECT_TRUE(r.data().empty()) << c.why;
    }
}

TEST_F(WebRequestTest, TimeoutEndsAStalledRequest) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/hold"));
    r.SetTimeoutSeconds(1);
    r.Send();
    ASSERT_TRUE(WaitDone(r, 8s));
    EXPECT_EQ(r.result(), rt::WebResult::ConnectionError);
    EXPECT_NE(r.error().find("timed out"), std::string::npos) << r.error();
}

// Bodies that never end, several at once, each with a cap far above what the client keeps: every one ends at
// the client's ceiling per file, and together they never hold more than the in-flight cap plus one file.
TEST_F(WebRequestTest, EndlessBodiesAtOnceStayWithinTheClientsOwnBounds) {
    const uint64_t savedFile = rt::WebRequests::MaxFileBytes();
    const uint64_t savedInFlight = rt::WebRequests::MaxBodiesInFlightBytes();
    constexpr uint64_t kFile = 3u << 20, kInFlight = 1u << 20;
    rt::WebRequests::SetMaxFileBytes(kFile);
    rt::WebRequests::SetMaxBodiesInFlightBytes(kInFlight);
    rt::WebRequests::ResetPeakBodiesInFlightBytes();
    std::vector<rt::WebRequest> requests;
    for (int i = 0; i < 6; ++i) {
        requests.push_back(rt::WebRequest::Get(Url("/endless")));
        requests.back().SetMaxBodyBytes(1ull << 30);  // what a map claiming a huge size would set
        requests.back().Send();
    }
    for (auto& r : requests) {
        ASSERT_TRUE(WaitDone(r, 60s));
        EXPECT_EQ(r.result(), rt::WebResult::DataProcessingError);
        EXPECT_EQ(r.error(), "Response body exceeds the limit of " + std::to_string(kFile) + " bytes");
    }
    const uint64_t peak = rt::WebRequests::PeakBodiesInFlightBytes();
    rt::WebRequests::SetMaxFileBytes(savedFile);
    rt::WebRequests::SetMaxBodiesInFlightBytes(savedInFlight);
    EXPECT_GT(peak, kInFlight / 2);
    EXPECT_LE(peak, kInFlight + kFile);
    EXPECT_EQ(rt::WebRequests::BodiesInFlightBytes(), 0u);
}

TEST_F(WebRequestTest, ATrickleAndATransferThatNeverEndsAreGivenUp) {
    const int savedRate = rt::WebRequests::MinBytesPerSecond();
    const int savedStall = rt::WebRequests::StallTimeoutSeconds();
    const int savedTotal = rt::WebRequests::MaxTransferSeconds();
    rt::WebRequests::SetMinBytesPerSecond(100);
    rt::WebRequests::SetStallTimeoutSeconds(1);
    rt::WebRequests::SetMaxTransferSeconds(2);
    struct Case {
        const char* path;
        const char* error;
    };
    for (const Case& c : {Case{"/trickle", "too slow"}, Case{"/steady", "timed out"}}) {
        SCOPED_TRACE(c.path);
        rt::WebRequest r = rt::WebRequest::Get(Url(c.path));
        r.Send();
        ASSERT_TRUE(WaitDone(r, 8s));
        EXPECT_EQ(r.result(), rt::WebResult::ConnectionError);
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
    rt::WebRequests::SetMinBytesPerSecond(savedRate);
    rt::WebRequests::SetStallTimeoutSeconds(savedStall);
    rt::WebRequests::SetMaxTransferSeconds(savedTotal);
}

TEST_F(WebRequestTest, AbortAndDestructionStopRunningTransfers) {
    rt::WebRequest r = rt::WebRequest::Get(Url("/hold"));
    r.Send();
    std::this_thread::sleep_for(20ms);
    r.Abort();
    ASSERT_TRUE(WaitDone(r, 3s));
    EXPECT_EQ(r.result(), rt::WebResult::ConnectionError);
    EXPECT_EQ(r.error(), "Request aborted");
    {
        rt::WebRequest dropped = rt::WebRequest::Get(Url("/hold"));
        dropped.Send();
    }
    auto end = std::chrono::steady_clock::now() + 3s;
    while (rt::WebRequests::ActiveCount() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(rt::WebRequests::ActiveCount(), 0);
}

class FileUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("web-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "data.bin", std::ios::binary) << std::string(5000, 'f');
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Url(const std::string& name) const { return "file://" + (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(FileUrlTest, ReadsLocalFiles) {
    rt::WebRequest r = rt::WebRequest::Get(Url("data.bin"));
    r.Send();
    ASSERT_TRUE(WaitDone(r));
    EXPECT_EQ(r.result(), rt::WebResult::Success);
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_EQ(r.data(), std::string(5000, 'f'));
    EXPECT_EQ(r.downloadProgress(), 1.0f);
}

TEST_F(FileUrlTest, MissingAndOversizedFilesFail) {
    rt::WebRequest missing = rt::WebRequest::Get(Url("absent.bin"));
    missing.Send();
    rt::WebRequest big = rt::WebRequest::Get(Url("data.bin"));
    big.SetMaxBodyBytes(4096);
    big.Send();
    ASSERT_TRUE(WaitDone(missing));
    ASSERT_TRUE(WaitDone(big));
    EXPECT_EQ(missing.result(), rt::WebResult::ConnectionError);
    EXPECT_FALSE(missing.error().empty());
    EXPECT_EQ(big.result(), rt::WebResult::DataProcessingError);
    EXPECT_LE(big.data().size(), 4096u);
}

}  // namespace
