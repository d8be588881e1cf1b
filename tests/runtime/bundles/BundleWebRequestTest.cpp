/*
 * Downloads bundles from a small HTTP server on the loopback and checks the result, the cache and
 * the log. A request is made from an address, a version and an optional CRC, then sent and polled
 * until it is done, after which it holds either a bundle or an error. The server's handler answers
 * from files_ and counts requests in hits_, which it shares with the test thread under mutex_.
 * Those counts show whether a bundle was downloaded or reused. Each test works in its own folder,
 * and the persistent data path points into it.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "LogCapture.h"
#include "Paths.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleBuilder.h"
#include "bundles/BundleCache.h"
#include "bundles/BundleWebRequest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Makes a bundle with a single text asset, which the fixture's Notes reads back to tell one
// version from another.
std::string Pack(const std::string& text) {
    rt::BundleBuilder builder;
    std::string error, out;
    EXPECT_TRUE(builder.Add("notes.txt", text, error));
    EXPECT_TRUE(builder.Build(out, error)) << error;
    return out;
}

// Gives a request 10 seconds to finish, looking every millisecond; false means the time ran out.
bool Poll(rt::BundleWebRequest& r) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!r.isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A content-delivery server on the loopback that counts the requests per file.
class BundleWebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data path is shared by the whole process, so teardown puts this value back.
        savedData_ = rt::Paths::PersistentDataPath();
        dir_ = fs::temp_directory_path() / ("bundleweb-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An interrupted run with the same process id may have left files here, and an old
        // download would upset the hit counts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        rt::Paths::SetPersistentDataPath((dir_ / "data").string());

        files_["cards"] = Pack("version one");
        files_["junk"] = "this is not a bundle";
        // The pattern takes the single path segment after /cdn/ as the file name. The handler runs
        // outside the test's thread, hence the lock. A request is counted before the lookup, so
        // one that ends in 404 counts too.
        server_.Get(R"(/cdn/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            std::string name = req.matches[1];
            ++hits_[name];
            auto it = files_.find(name);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // Each connection closes after one response, so none sits idle while the server is being
        // stopped.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, so parallel runs do not collide; Url depends on port_
        // being set here.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Listening starts on the other thread, so the fixture waits up to about 2 seconds for it
        // before a request goes out.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server_.is_running());
    }
    void TearDown() override {
        // Stopping makes the listening call return, which lets the join finish. Only then does the
        // rest of the fixture come down.
        server_.stop();
        thread_.join();
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetPersistentDataPath(savedData_);
        fs::remove_all(dir_);
    }

    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/cdn/" + name;
    }
    // A name that was never requested reads as 0, because the map creates its entry on first use.
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        return hits_[name];
    }
    // Describes what the server offers at this moment, so it must be taken again after files_
    // changes.
    uint32_t Crc(const std::string& name) {
        std::lock_guard lock(mutex_);
        return rt::BundleArchive::Crc32(files_[name]);
    }
    std::string Notes(rt::AssetBundle* bundle) {
        auto* t = bundle ? bundle->LoadAsset<rt::TextAsset>("notes") : nullptr;
        return t ? t->text() : "<none>";
    }

    std::string savedData_;
    fs::path dir_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards files_ and hits_. SetUp fills files_ without it, which works because the server
    // thread has not started yet.
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
};

TEST_F(BundleWebRequestTest, DownloadsOnceAndReusesTheCachedVersion) {
    rt::BundleWebRequest first = rt::BundleWebRequest::Get(Url("cards"), 7, Crc("cards"));
    first.Send();
    ASSERT_TRUE(Poll(first));
    ASSERT_EQ(first.result(), rt::WebResult::Success) << first.error();
    EXPECT_FALSE(first.fromCache());
    EXPECT_EQ(first.responseCode(), 200);
    EXPECT_EQ(first.downloadProgress(), 1.0f);
    ASSERT_NE(first.assetBundle(), nullptr);
    EXPECT_EQ(first.assetBundle()->GetName(), "cards");
    EXPECT_EQ(Notes(first.assetBundle()), "version one");
    EXPECT_TRUE(rt::BundleCache::IsCached(Url("cards"), 7));
    // Two bundles named cards cannot be loaded at once, so this one has to go before the cached
    // copy is opened.
    first.assetBundle()->Unload(true);

    rt::BundleWebRequest again = rt::BundleWebRequest::Get(Url("cards"), 7, Crc("cards"));
    again.Send();
    ASSERT_TRUE(Poll(again));
    EXPECT_EQ(again.result(), rt::WebResult::Success);
    EXPECT_TRUE(again.fromCache());
    EXPECT_EQ(Notes(again.assetBundle()), "version one");
    // Still one request: the second load was answered from the cache without asking the server.
    EXPECT_EQ(Hits("cards"), 1);
    again.assetBundle()->Unload(true);

    {
        // The server may read files_ from its own thread, so even the test changes it under the
        // lock.
        std::lock_guard lock(mutex_);
        files_["cards"] = Pack("version two");
    }
    rt::BundleWebRequest next = rt::BundleWebRequest::Get(Url("cards"), 8, Crc("cards"));
    next.Send();
    ASSERT_TRUE(Poll(next));
    EXPECT_EQ(next.result(), rt::WebResult::Success);
    EXPECT_FALSE(next.fromCache());
    EXPECT_EQ(Notes(next.assetBundle()), "version two");
    EXPECT_EQ(Hits("cards"), 2);
    EXPECT_TRUE(rt::BundleCache::IsCached(Url("cards"), 8));
    // Storing version 8 removed version 7 of the same address.
    EXPECT_FALSE(rt::BundleCache::IsCached(Url("cards"), 7));
}

TEST_F(BundleWebRequestTest, CrcMismatchIsAnErrorAndNothingIsCached) {
    rt::LogCapture log;
    uint32_t crc = Crc("cards");
    rt::BundleWebRequest r = rt::BundleWebRequest::Get(Url("cards"), 1, crc + 1);
    r.Send();
    ASSERT_TRUE(Poll(r));
    EXPECT_EQ(r.result(), rt::WebResult::DataProcessingError);
    std::string error = fmt::format("CRC mismatch: expected {}, the download has {}", crc + 1, crc);
    EXPECT_EQ(r.error(), error);
    EXPECT_EQ(r.assetBundle(), nullptr);
    // A download that fails its checksum is not stored, since a later request would otherwise find
    // it in the cache.
    EXPECT_FALSE(rt::BundleCache::IsCached(Url("cards"), 1));
    EXPECT_TRUE(log.Has("AssetBundle: " + Url("cards") + ": " + error));
}

TEST_F(BundleWebRequestTest, FailedDownloadsGiveNoBundle) {
    struct Case {
        std::string name;
        uint64_t cap;
        rt::WebResult result;
        std::string error;
    };
    // Each row fails at a different stage: the server answers 404, the body arrives but is no
    // archive, or a good archive is larger than the 50 bytes allowed. Only the first is a protocol
    // error, and none of them may leave a cached file.
    const Case cases[] = {
        {"absent", 1 << 20, rt::WebResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {"junk", 1 << 20, rt::WebResult::DataProcessingError, "not a zip archive: Not a zip archive"},
        {"cards", 50, rt::WebResult::DataProcessingError, "Response body exceeds the limit of 50 bytes"},
    };
    for (auto& c : cases) {
        rt::BundleWebRequest r = rt::BundleWebRequest::Get(Url(c.name), 3);
        r.SetMaxBodyBytes(c.cap);
        r.Send();
        ASSERT_TRUE(Poll(r)) << c.name;
        EXPECT_EQ(r.result(), c.result) << c.name;
        EXPECT_EQ(r.error(), c.error) << c.name;
        EXPECT_EQ(r.assetBundle(), nullptr) << c.name;
        EXPECT_FALSE(rt::BundleCache::IsCached(Url(c.name), 3)) << c.name;
    }
}

TEST_F(BundleWebRequestTest, AnUnusableCachedFileIsDownloadedAgain) {
    rt::BundleWebRequest first = rt::BundleWebRequest::Get(Url("cards"), 2);
    first.Send();
    ASSERT_TRUE(Poll(first));
    ASSERT_NE(first.assetBundle(), nullptr);
    first.assetBundle()->Unload(true);
    // Replaces the cached file in place. The temporary stream closes at the end of the statement,
    // so the new content is on disk before the next request.
    std::ofstream(rt::BundleCache::PathFor(Url("cards"), 2), std::ios::binary | std::ios::trunc)
        << "scrambled";

    rt::LogCapture log;
    // No CRC is passed, so the damage is recognised by the file failing to open as an archive.
    rt::BundleWebRequest again = rt::BundleWebRequest::Get(Url("cards"), 2);
    again.Send();
    ASSERT_TRUE(Poll(again));
    EXPECT_EQ(again.result(), rt::WebResult::Success);
    EXPECT_FALSE(again.fromCache());
    EXPECT_EQ(Notes(again.assetBundle()), "version one");
    // One request for the first download and one for the replacement; the damaged copy led to a
    // new download instead of an error.
    EXPECT_EQ(Hits("cards"), 2);
    EXPECT_TRUE(
        log.Has("AssetBundle: cached cards version 2 is unusable (not a zip archive: Not a zip archive); "
                "downloading it again"));
}

TEST_F(BundleWebRequestTest, FileAddressesGoThroughTheCacheToo) {
    std::ofstream(dir_ / "local", std::ios::binary) << Pack("from disk");
    std::string url = "file://" + (dir_ / "local").string();
    rt::BundleWebRequest r = rt::BundleWebRequest::Get(url, 1);
    r.Send();
    ASSERT_TRUE(Poll(r));
    ASSERT_EQ(r.result(), rt::WebResult::Success) << r.error();
    // The name is the last segment of the address, as it is with HTTP.
    EXPECT_EQ(r.assetBundle()->GetName(), "local");
    EXPECT_EQ(Notes(r.assetBundle()), "from disk");
    // The cache files a local bundle under its whole address and version too.
    EXPECT_TRUE(rt::BundleCache::IsCached(url, 1));
}

}  // namespace
