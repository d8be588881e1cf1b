/*
 * Runs a CdnServer over a temporary folder and checks it through real HTTP requests on the
 * loopback. The fixture writes two files inside the served folder and one beside it, and removes
 * the whole tree after each test. One test compares statuses, bodies and request counters; the
 * other stops the server, restarts it on its former port and tries a folder that does not exist.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CdnServer.h"

namespace {

namespace fs = std::filesystem;

class CdnServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vantor-cdnserver-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "cdn");
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a server reads them.
        std::ofstream(root_ / "cdn" / "BundleMapHashcode.txt") << "0123456789abcdef";
        std::ofstream(root_ / "cdn" / "card_fire") << "bundle bytes";
        std::ofstream(root_ / "secret.txt") << "outside the folder";
    }
    void TearDown() override { fs::remove_all(root_); }

    static httplib::Result Get(int port, const std::string& path) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(2);
        client.set_read_timeout(2);
        return client.Get(path);
    }

    fs::path root_;
};

TEST_F(CdnServerTest, ServesTheFolderOnlyAndCountsWhatIsAsked) {
    cdnserver::CdnServer server(root_ / "cdn");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.Root(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    for (const Case& c : {Case{"/BundleMapHashcode.txt", 200, "0123456789abcdef"},
                          Case{"/card_fire", 200, "bundle bytes"}, Case{"/missing", 404, nullptr},
                          Case{"/../secret.txt", 404, nullptr}, Case{"/%2e%2e/secret.txt", 404, nullptr}}) {
        SCOPED_TRACE(c.path);
        auto res = Get(server.Port(), c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.body) {
            EXPECT_EQ(res->body, c.body);
        }
        // Checked on the 404 answers too, whose bodies are otherwise not compared.
        EXPECT_EQ(res->body.find("outside the folder"), std::string::npos);
    }
    // Five cases make one request apiece, and the three 404s count: 5 in total, 4 without the hash
    // file.
    EXPECT_EQ(server.Requests(), 5);
    EXPECT_EQ(server.BundleRequests(), 4);  // all but the map's hash file
}

TEST_F(CdnServerTest, StopsRefusingConnectionsAndComesBackOnTheSamePort) {
    cdnserver::CdnServer server(root_ / "cdn");
    ASSERT_TRUE(server.Start());
    const int port = server.Port();
    server.Stop();
    EXPECT_FALSE(server.Running());
    // A Result is false when no response came at all; a 404 would still be true and fail here.
    EXPECT_FALSE(Get(port, "/card_fire"));
    ASSERT_TRUE(server.Start(port));
    EXPECT_EQ(server.Port(), port);
    auto res = Get(port, "/card_fire");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    cdnserver::CdnServer missing(root_ / "nowhere");
    EXPECT_FALSE(missing.Start());
}

}  // namespace
