// A content-delivery server on the loopback for the bundle tests: serves /cdn/<file> from memory, counts
// the requests per file and answers 404 for a file while it is marked failing. Also builds bundles and the
// compressed bundle map the way the packer writes them.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bundles/BundleArchive.h"
#include "bundles/BundleBuilder.h"
#include "content/tables/StringZipper.h"

namespace CobbalEngine::AssetBundles::Testing {

// The GET handler runs on the server's own threads while a test calls Put, Fail or Hits, so
// files_, failing_ and hits_ are touched only under mutex_. The listening thread holds a pointer
// to this object, which therefore has to stay in place until the destructor has joined the thread.
class ContentServer {
public:
    ContentServer() {
        server_.Get(R"(/cdn/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            std::string name = req.matches[1];
            // Counted before the answer is chosen, so 404s count too: after Fail("a", 2), three
            // requests of "a" leave Hits("a") at 3.
            ++hits_[name];
            auto failing = failing_.find(name);
            if (failing != failing_.end() && failing->second > 0) {
                --failing->second;
                res.status = 404;
                return;
            }
            auto it = files_.find(name);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server_.set_keep_alive_max_count(1);
        // The port is bound here and not on the thread, so Root() is valid as soon as the
        // constructor returns. The system picks a free port, which lets test processes run side by
        // side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the listener for 2000 sleeps of 1 ms at most, then gives up silently; a test
        // finds out through running().
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ContentServer() {
        // listen_after_bind returns only after stop(), so joining first would block forever.
        server_.stop();
        thread_.join();
    }
    bool running() const { return port_ > 0 && server_.is_running(); }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cdn/"; }

    void Put(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }
    // The next `times` requests of the file answer 404.
    void Fail(const std::string& name, int times) {
        std::lock_guard lock(mutex_);
        // Sets the count and does not add to it, so a count of 0 makes the file available again.
        failing_[name] = times;
    }
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        // A name that was never requested gets a zero entry here, which adds nothing to
        // TotalBundleHits.
        return hits_[name];
    }
    // Leaves out names that start with "BundleMap", which are the two map files of
    // SampleContent::Publish. Requests of bundles answered with 404 are included.
    int TotalBundleHits() {
        std::lock_guard lock(mutex_);
        int total = 0;
        for (auto& [name, n] : hits_)
            if (name.rfind("BundleMap", 0) != 0) total += n;
        return total;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failing_;
    std::map<std::string, int> hits_;
};

// A bundle holding the entries, in order.
inline std::string PackEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
    rt::BundleBuilder builder;
    std::string error, out;
    // A refused entry fails the test but does not end it, so the caller still gets whatever Build
    // produced.
    for (const auto& [name, bytes] : entries) EXPECT_TRUE(builder.Add(name, bytes, error)) << error;
    EXPECT_TRUE(builder.Build(out, error)) << error;
    return out;
}

// A bundle holding one asset.
inline std::string PackAsset(const std::string& entryName, const std::string& bytes) {
    return PackEntries({{entryName, bytes}});
}

// Bundles and the map that describes them, published to a server.
struct SampleContent {
    struct Bundle {
        std::string name, assetId, entry, bytes;
        std::vector<std::string> deps;
        int64_t sizeKB = -1;  // -1: the packed size in kB, rounded up, as the content packer writes it
        std::vector<std::pair<std::string, std::string>> more;  // further entries beside the asset

        // Packs anew at each call, the asset first and then the further entries. Crc, MapJson and
        // Publish each call it, so the map matches the served bytes only as long as equal entries
        // pack to equal bytes.
        std::string Packed() const {
            std::vector<std::pair<std::string, std::string>> entries{{entry, bytes}};
            entries.insert(entries.end(), more.begin(), more.end());
            return PackEntries(entries);
        }
    };
    std::vector<Bundle> bundles;
    // Further top-level members of the map. MapJson starts from a copy of them and then sets "ids"
    // and "def" itself, replacing members of those names.
    nlohmann::json members = nlohmann::json::object();

    SampleContent& Add(std::string name, std::string assetId, std::vector<std::string> deps = {},
                       std::string entry = {}, std::string bytes = "content", int64_t sizeKB = -1) {
        // Has to run before assetId is moved from below. An asset id "a1" gives the entry
        // "a1.txt".
        if (entry.empty()) entry = assetId + ".txt";
        bundles.push_back({std::move(name),
                           std::move(assetId),
                           std::move(entry),
                           std::move(bytes),
                           std::move(deps),
                           sizeKB,
                           {}});
        return *this;
    }
    // Adds an entry beside the asset of the bundle added last.
    SampleContent& With(std::string entry, std::string bytes) {
        // Needs an earlier Add, since back() of an empty vector is undefined.
        bundles.back().more.emplace_back(std::move(entry), std::move(bytes));
        return *this;
    }
    uint32_t Crc(const std::string& name) const {
        for (const Bundle& b : bundles)
            if (b.name == name) return rt::BundleArchive::Crc32(b.Packed());
        return 0;
    }
    std::string MapJson() const {
        nlohmann::json map = members;
        map["ids"] = nlohmann::json::array();
        map["def"] = nlohmann::json::array();
        // The arrays run in parallel: ids[i] is the asset of the bundle described by def[i].
        for (const Bundle& b : bundles) {
            map["ids"].push_back(b.assetId);
            // Adding 1023 rounds up: 1024 bytes give 1 and 1025 bytes give 2. A sizeKB of 0 or
            // more is written as it stands, so a test can state a size that differs from the real
            // one.
            const int64_t size =
                b.sizeKB >= 0 ? b.sizeKB : static_cast<int64_t>((b.Packed().size() + 1023) / 1024);
            map["def"].push_back({{"n", b.name}, {"c", Crc(b.name)}, {"d", b.deps}, {"s", size}});
        }
        return map.dump();
    }
    std::string Compressed() const { return StringZipper::ZipString(MapJson()); }
    // Taken over the uncompressed JSON, so it follows the content of the map. std::hash promises
    // equal results only within one run of a program, so the value is no use as a stored constant.
    std::string Hash() const { return std::to_string(std::hash<std::string>{}(MapJson())); }
    // Copies the present state to the server. Later changes to the bundles need another Publish,
    // which overwrites files by name and removes none.
    void Publish(ContentServer& server) const {
        for (const Bundle& b : bundles) server.Put(b.name, b.Packed());
        server.Put("BundleMapCompressed.txt", Compressed());
        server.Put("BundleMapHashcode.txt", Hash());
    }
};

}  // namespace CobbalEngine::AssetBundles::Testing
