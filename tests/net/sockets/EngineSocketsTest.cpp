// The engine layer's socket wrappers on loopback: the "@@HH" framing, accepting, reassembly, a bad header,
// datagrams, and the scheduling the socket threads start with.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>

#include "../network/TestPeer.h"
#include "LogCapture.h"
#include "net/sockets/TCPConnectionServer.h"
#include "net/sockets/TCPSocket.h"
#include "net/sockets/UDPSocket.h"

namespace {

using namespace CobbalEngine::Networking;
using namespace NetTest;

// Collects payloads from another thread and waits for them with a bound.
class Inbox {
public:
    void Add(std::vector<uint8_t> payload) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(payload));
        changed_.notify_all();
    }
    // Returns at once if enough payloads are already there, and false when the time runs out, so a
    // lost payload fails the test instead of hanging it.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout = 5s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return items_.size() >= count; });
    }
    // Returns a copy made under the lock, because a socket thread may still be adding payloads
    // while the test looks at them.
    std::vector<Bytes> Items() {
        std::lock_guard lock(mutex_);
        return items_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Bytes> items_;
};

// The terminating zero is not part of the bytes.
Bytes Text(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

TEST(TCPSocket, FramesCarryTheTagAndTheWholeLengthLittleEndian) {
    Bytes payload{1, 2, 3};
    Bytes frame = TCPSocket::AddHeader(payload);
    // The length counts the header too: 8 + 3 = 11.
    EXPECT_EQ(frame, (Bytes{'@', '@', 'H', 'H', 11, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(TCPSocket::RemoveHeader(frame), payload);
    // The length 8 would be right for an empty payload, so the tag alone causes the refusal.
    EXPECT_FALSE(TCPSocket::RemoveHeader(Bytes{'@', '@', 'H', 'X', 8, 0, 0, 0}).has_value());
}

TEST(TCPSocket, AServerHandsEachClientOverAndPayloadsArriveInOrder) {
    rt::LogCapture log;

    // Declared before the server and the client, so it is destroyed after them; their callbacks
    // write into it.
    Inbox received;
    std::mutex lock;
    // Holds on to the accepted socket after the accept callback has returned.
    std::shared_ptr<TCPSocket> serverSide;
    // Port 0 lets the system choose a free port, which LocalPort then reports.
    TCPConnectionServer server(
        0, 1024,
        [&](const std::shared_ptr<TCPSocket>& socket) {
            socket->ListenForStream([&](const std::vector<uint8_t>& payload, int32_t length) {
                EXPECT_EQ(length, static_cast<int32_t>(payload.size()));
                received.Add(payload);
            });
            std::lock_guard guard(lock);
            serverSide = socket;
        },
        "127.0.0.1");
    ASSERT_TRUE(server.IsListening());
    TCPSocket client("127.0.0.1", server.LocalPort(), 1024);
    client.WriteToStream(Text("first"));
    client.WriteToStream(Bytes(5000, 7));  // larger than the read buffer
    client.WriteToStream(Text("third"));
    // Has to be an ASSERT: the indexing below needs three items.
    ASSERT_TRUE(received.WaitFor(3));
    auto items = received.Items();
    EXPECT_EQ(items[0], Text("first"));
    EXPECT_EQ(items[1], Bytes(5000, 7));
    EXPECT_EQ(items[2], Text("third"));
    EXPECT_TRUE(client.IsConnected());
    // (The socket threads' processor and priority: ThreadSchedulingTest, as the client runs and under the
    // test runner.)
}

// A raw socket is the sender, so the test decides how frames are cut. Two frames of 9 and 10 bytes
// go out in one send and fit the 64-byte buffer together; the third is sent byte by byte, which
// splits even its header.
TEST(TCPSocket, ReassemblesFramesThatArriveTogetherOrInPieces) {
    Inbox received;
    TCPSocket listening(0, 64, "127.0.0.1");
    listening.ListenForStream([&](const std::vector<uint8_t>& payload, int32_t) { received.Add(payload); });
    rt::Socket raw = rt::Socket::Create(rt::Socket::Kind::Tcp);
    raw.Connect(kLoopback, listening.LocalPort());
    TestPeer peer(std::move(raw));
    Bytes two = TCPSocket::AddHeader(Text("a"));
    Bytes b = TCPSocket::AddHeader(Text("bb"));
    two.insert(two.end(), b.begin(), b.end());
    ASSERT_TRUE(peer.Send(two));
    ASSERT_TRUE(peer.SendOneByteAtATime(TCPSocket::AddHeader(Text("pieces"))));
    ASSERT_TRUE(received.WaitFor(3));
    auto items = received.Items();
    EXPECT_EQ(items, (std::vector<Bytes>{Text("a"), Text("bb"), Text("pieces")}));
}

TEST(TCPSocket, AStreamWithAnotherTagStopsReadingAndClosesTheClient) {
    rt::LogCapture log;
    TestServer server;
    TCPSocket client("127.0.0.1", server.Port(), 256);
    Inbox received;
    client.ListenForStream([&](const std::vector<uint8_t>& payload, int32_t) { received.Add(payload); });
    TestPeer peer = server.Accept();
    // The length field is valid for an empty payload, so only the tag is wrong.
    ASSERT_TRUE(peer.Send(Bytes{'G', 'E', 'T', ' ', 8, 0, 0, 0}));
    // Waiting for the peer to see the end gives the client's reading thread time to reject the
    // header before the log and the connection are checked.
    EXPECT_TRUE(peer.WaitForEnd());
    EXPECT_TRUE(log.Has("Failed to recognize message header : GET "));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(received.Items().empty());
}

TEST(TCPSocket, QuittingDisconnectsEverySocket) {
    TestServer server;
    TCPSocket client("127.0.0.1", server.Port(), 256);
    TestPeer peer = server.Accept();
    rt::Event<> quitting;
    TCPSocket::StaticInit(quitting);
    TCPSocket::StaticInit(quitting);  // subscribed once
    // The connection is made on another thread, so the test polls for it, for about two seconds at
    // most.
    for (int i = 0; i < 1000 && !client.IsConnected(); ++i) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(client.IsConnected());
    // The sending thread registers the socket just after connecting; until then quitting has nothing to stop.
    for (int i = 0; i < 1000 && client.IsConnected(); ++i) {
        quitting.Invoke();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(peer.WaitForEnd());
    EXPECT_FALSE(client.IsConnected());
}

TEST(UDPSocket, ADatagramReachesTheBoundSocket) {
    // The receiver is only bound to a port and has no remote end, so it does not count as
    // connected, while the sender has one from its constructor.
    UDPSocket receiver(0, "127.0.0.1");
    Inbox received;
    receiver.Receive([&](const std::vector<uint8_t>& datagram) { received.Add(datagram); });
    UDPSocket sender("127.0.0.1", receiver.LocalPort());
    EXPECT_TRUE(sender.IsConnected());
    EXPECT_FALSE(receiver.IsConnected());
    EXPECT_TRUE(sender.Send(Text("ping")));
    // Delivery happens on another thread, so the item may be read only after this wait succeeds.
    ASSERT_TRUE(received.WaitFor(1));
    EXPECT_EQ(received.Items()[0], Text("ping"));
    UDPSocket unparsed("localhost", 9);  // parsed, never looked up
    EXPECT_FALSE(unparsed.IsConnected());
}

}  // namespace
