// Connections and their manager on loopback TCP against a scripted peer: reassembly, ordering of sends,
// failures, closes and protocol errors. Every wait is bounded.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "TestPeer.h"
#include "net/core/KyMessageDefinitions.h"  // this file's own message class
#include "net/messaging/ClientMobileLobby.h"
#include "net/network/KyConnectionManager.h"

namespace {

using namespace NetTest;
using namespace Kyr::Mobile::Core;
using namespace Kyr::Mobile::Network;
namespace Lobby = Kyr::Mobile::Messaging::ClientMobileLobby;
using Kyr::Ulm::UlmMessageEnums::DisconnectReason;

// A message big enough to fill the socket buffers, so that sends behind it have to queue.
struct TestFamily {
    // The high byte of the type ids in this family, as in 0x7E01 below.
    static constexpr uint8_t Id = 0x7E;
    static constexpr std::string_view Name = "Test";
    static constexpr std::string_view Tag = "Test";
};
enum class TestType : int32_t { MSG_Blob = 0x7E01 };
// Direction::Both lets the tests send the blob and also receive it: CallHandler raises no event
// for a message that is only sent to the peer.
struct MsgBlob final : KyMessageOf<MsgBlob, TestFamily, TestType::MSG_Blob, Direction::Both> {
    uint32_t tag = 0;
    std::vector<uint8_t> data;

    // The codec visits the fields in this order, so the order is also the wire layout.
    template <class V>
    void Fields(V& v) {
        v("tag", tag);
        // The cap of 64 MiB is far above the 4 MiB limit on incoming frames, so the large blobs
        // below can be sent to the raw peer but could not be received by a connection.
        v("data", data, 64u << 20);
    }
    bool operator==(const MsgBlob&) const = default;
};
struct TestFactory : KyMessageFactory<MsgBlob> {};

// Fills the data with the low byte of the tag, so that blobs with different small tags also differ
// in content.
MsgBlob Blob(uint32_t tag, size_t size) {
    MsgBlob blob;
    blob.tag = tag;
    blob.data.assign(size, static_cast<uint8_t>(tag));
    return blob;
}

// Its frame is 10 bytes: 4 of length, 2 of type id and 4 of currency. Several tests below count on
// that size.
Lobby::MsgRefreshWallet Wallet(uint32_t currency) {
    Lobby::MsgRefreshWallet m;
    m.currencyType = currency;
    return m;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class KyConnectionTest : public ::testing::Test {
protected:
    // Subscribes before any connection exists, so the first entry of events_ is the "connected"
    // one; tests that compare the later events start at the second entry.
    explicit KyConnectionTest(KyConnectionManager::Options options = {}) : manager_(options) {
        connected_ = manager_.OnConnectedCallback.Subscribe(
            [this](KyConnection& c) { events_.push_back("connected " + std::to_string(c.ConnectionId())); });
        disconnected_ =
            manager_.OnDisconnectedCallback.Subscribe([this](int32_t id, DisconnectReason reason) {
                reasons_.push_back(reason);
                events_.push_back("disconnected " + EnumToString(reason));
            });
        // This event belongs to the message class and not to manager_, so wallets that arrive
        // through any connection end up here. The id is compared only while the fixture holds a
        // connection; the listener test has none.
        wallet_ = Lobby::MessageHandlers::OnMsgRefreshWalletReceived().Subscribe(
            [this](const Lobby::MsgRefreshWallet& m) {
                wallets_.push_back(m.currencyType);
                events_.push_back("wallet " + std::to_string(m.currencyType));
                if (connection_) {
                    EXPECT_EQ(m.ConnectionId, connection_->ConnectionId());
                }
            });
    }

    // Connects a client with the account-lobby factory and accepts it on the peer side.
    void Connect() {
        // The factory is registered before the peer is even accepted, so no frame can arrive while
        // the connection has nothing to decode it with.
        connection_ = manager_.ConnectTo("127.0.0.1", server_.Port());
        connection_->RegisterIncomingMessageBufferHandler(
            &Lobby::ClientMobileLobbyMessageHandler::HandleBuffer);
        peer_ = server_.Accept();
        ASSERT_TRUE(peer_.Valid());
        // The connected state is awaited by pumping, which also runs the callback that fills
        // events_.
        ASSERT_TRUE(PumpUntil(manager_, [&] { return manager_.IsConnected(connection_->ConnectionId()); }));
    }

    rt::LogCapture log_;
    KyConnectionManager manager_;
    TestServer server_;
    TestPeer peer_;
    std::shared_ptr<KyConnection> connection_;
    std::vector<std::string> events_;
    std::vector<DisconnectReason> reasons_;
    std::vector<uint32_t> wallets_;
    // Members are destroyed in reverse order, so the subscriptions go first, ahead of the vectors
    // their handlers write to and the manager they are subscribed to. Keep them last.
    rt::Subscription connected_, disconnected_, wallet_;
};

TEST_F(KyConnectionTest, AFrameArrivingOneByteAtATimeIsReassembled) {
    Connect();
    // Every piece boundary is hit, including those inside the four length bytes, so the length
    // itself has to be put together from several reads.
    ASSERT_TRUE(peer_.SendOneByteAtATime(FrameOf(Wallet(3))));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !wallets_.empty(); }));
    EXPECT_EQ(wallets_, (std::vector<uint32_t>{3}));
    EXPECT_EQ(events_.front(), "connected " + std::to_string(connection_->ConnectionId()));
}

TEST_F(KyConnectionTest, FramesInOneReadArriveAsMessagesInOrderAndForeignFramesAreSkipped) {
    Connect();
    int heartbeats = 0;
    auto token = Lobby::MessageHandlers::OnMsgHeartbeatReceived().Subscribe([&](const Lobby::MsgHeartbeat&) {
        ++heartbeats;
        events_.push_back("heartbeat");
    });
    Bytes foreign{0, 0, 0, 4, 0x02, 0x01, 0xAA, 0xBB};  // a game-lobby frame no registered factory decodes
    ASSERT_TRUE(peer_.Send(
        Concat({FrameOf(Wallet(1)), foreign, FrameOf(Lobby::MsgHeartbeat{}), FrameOf(Wallet(2))})));
    // Wallet 2 is the last frame sent, so once it is here everything before it has been handled
    // and the heartbeat count is final.
    ASSERT_TRUE(PumpUntil(manager_, [&] { return wallets_.size() == 2; }));
    EXPECT_EQ(heartbeats, 1);
    EXPECT_EQ(std::vector<std::string>(events_.begin() + 1, events_.end()),
              (std::vector<std::string>{"wallet 1", "heartbeat", "wallet 2"}));
}

TEST_F(KyConnectionTest, EveryRegisteredFactoryIsOfferedEachFrameAndUnregisteringRemovesOne) {
    Connect();
    auto factory = &Lobby::ClientMobileLobbyMessageHandler::HandleBuffer;
    // Connect already registered this factory, so it is now in the list twice and wallet 1 is
    // decoded and delivered two times.
    connection_->RegisterIncomingMessageBufferHandler(factory);
    ASSERT_TRUE(peer_.Send(FrameOf(Wallet(1))));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return wallets_.size() == 2; }));
    // Takes out one of the two equal registrations and leaves the other, so wallet 2 arrives
    // exactly once.
    connection_->UnregisterIncomingMessageBufferHandler(factory);
    ASSERT_TRUE(peer_.Send(FrameOf(Wallet(2))));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return wallets_.size() == 3; }));
    // The wait above ends at the first copy of wallet 2. This extra time lets a second copy show
    // up if the factory were still registered twice.
    PumpUntil(
        manager_, [] { return false; }, 30ms);
    EXPECT_EQ(wallets_, (std::vector<uint32_t>{1, 1, 2}));
}

TEST_F(KyConnectionTest, AMessageThatDoesNotDecodeWholeIsLoggedAndNotDelivered) {
    Connect();
    // Both bad frames have a length within the accepted range and as many bytes as they announce,
    // so the reader knows where the next frame starts and the connection can stay open.
    Bytes shortDisconnect{0, 0, 0, 4, 0x01, 0x04, 0, 0};  // the reason cut in half
    Bytes tooShort{0, 0, 0, 1, 0x01};
    int disconnects = 0;
    auto token = Lobby::MessageHandlers::OnMsgDisconnectReceived().Subscribe([&](auto&) { ++disconnects; });
    // Wallet 7 goes last: its arrival proves that the two frames before it were already dealt
    // with.
    ASSERT_TRUE(peer_.Send(Concat({shortDisconnect, tooShort, FrameOf(Wallet(7))})));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !wallets_.empty(); }));
    EXPECT_EQ(disconnects, 0);
    std::string id = std::to_string(connection_->ConnectionId());
    EXPECT_TRUE(
        log_.Has("[KyConnection] Dropped Disconnect 0x0104 from connection " + id + ": truncated at reason"));
    EXPECT_TRUE(log_.Has("[KyConnection] Dropped a frame of 1 byte from connection " + id +
                         ": too short for a type id"));
    EXPECT_TRUE(manager_.IsConnected(connection_->ConnectionId()));  // the stream stayed in step
}

TEST_F(KyConnectionTest, ADispatchedMessageIsReusedForTheNextOfItsClassWithNothingOfTheOldOne) {
    using Pool = KyMessagePool<MsgBlob>;
    while (Pool::IdleCount() > 0) Pool::Take();
    // The pool was drained first because it is shared by the whole process; messages left idle by
    // other code would upset the counts below.
    Connect();
    connection_->RegisterIncomingMessageBufferHandler(&TestFactory::HandleBuffer);
    // Addresses are kept to see whether the object is reused, and copies to see its content, since
    // the object is overwritten by the next frame.
    std::vector<const MsgBlob*> seen;
    std::vector<MsgBlob> got;
    auto token = ReceivedEvent<MsgBlob>().Subscribe([&](const MsgBlob& m) {
        seen.push_back(&m);
        got.push_back(m);
        EXPECT_EQ(Pool::IdleCount(), 0u);  // not given back while it is being dispatched
    });
    ASSERT_TRUE(peer_.Send(FrameOf(Blob(1, 300))));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return got.size() == 1; }));
    EXPECT_EQ(Pool::IdleCount(), 1u);

    // The data shrinks from 300 bytes to 5 and then to none with tag 0, so anything left over from
    // an earlier message would break the comparisons at the end.
    ASSERT_TRUE(peer_.Send(FrameOf(Blob(2, 5))));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return got.size() == 2; }));
    EXPECT_EQ(seen[1], seen[0]);  // decoded into the message the first frame left behind
    ASSERT_TRUE(peer_.Send(FrameOf(MsgBlob{})));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return got.size() == 3; }));
    EXPECT_EQ(got[0], Blob(1, 300));
    EXPECT_EQ(got[1], Blob(2, 5));
    EXPECT_EQ(got[2], MsgBlob{});
    EXPECT_EQ(Pool::IdleCount(), 1u);
}

TEST_F(KyConnectionTest, QueuedSendsLeaveInOrderBehindOneThatFillsTheSocket) {
    Connect();
    connection_->RegisterIncomingMessageBufferHandler(&TestFactory::HandleBuffer);
    // 8 MiB is more than the socket takes at once while the peer is not reading, so the next two
    // sends find this one unfinished and must wait behind it.
    MsgBlob big = Blob(1, 8u << 20);
    connection_->SendMessage(big);
    connection_->SendMessage(Wallet(2));
    connection_->SendMessage(Lobby::MsgHeartbeat{});
    Bytes expected = Concat({FrameOf(big), FrameOf(Wallet(2)), FrameOf(Lobby::MsgHeartbeat{})});
    // Nothing pumps the manager here: the queue has to empty itself while the peer reads.
    // Comparing the whole stream shows that no frame is cut into or overtaken by another.
    EXPECT_EQ(peer_.Read(expected.size(), 10s), expected);
}

TEST_F(KyConnectionTest, AFailedSendDoesNotStopTheOthersAndEachReportsItsOwnFailure) {
    Connect();
    std::vector<std::string> failed;
    // Failures may be raised on a thread other than the test's, so the list is guarded here and
    // again when it is compared.
    std::mutex failedLock;
    auto token = connection_->MessageSendingFailed().Subscribe([&](const KyConnection::SendFailure& f) {
        std::lock_guard lock(failedLock);
        // Only the presence of an error text is recorded, so the expected list does not depend on
        // its wording.
        failed.push_back(std::string(f.messageName) + ":" + (f.error.empty() ? "?" : "error"));
    });
    std::vector<int> callbacks;
    connection_->SendMessage(Blob(1, 16u << 20),
                             [&] { callbacks.push_back(1); });  // stays in flight: the peer reads nothing
    connection_->SendMessage(Wallet(2), [&] { callbacks.push_back(2); });
    connection_->SendMessage(Wallet(3), [&] { callbacks.push_back(3); });
    // The reset fails the blob in flight as well as the two wallets queued behind it. Each has to
    // report for itself, while the connection reports its loss only once.
    peer_.Reset();
    // Waits for the callbacks and the disconnect together, as the test relies on no order between
    // the two.
    ASSERT_TRUE(PumpUntil(manager_, [&] { return callbacks.size() == 3 && !reasons_.empty(); }));
    EXPECT_EQ(callbacks, (std::vector<int>{1, 2, 3}));
    std::lock_guard lock(failedLock);
    EXPECT_EQ(failed, (std::vector<std::string>{"Blob:error", "RefreshWallet:error", "RefreshWallet:error"}));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
}

TEST_F(KyConnectionTest, SendingOnAConnectionThatIsNotConnectedFailsAtOnce) {
    Connect();
    std::vector<std::string> failed;
    auto token = connection_->MessageSendingFailed().Subscribe([&](const KyConnection::SendFailure& f) {
        failed.push_back(std::string(f.messageName) + ":" + f.error);
    });
    // Takes effect at once: the send that follows is refused inside the call, and its callback has
    // run before SendMessage returns, with no pump in between.
    connection_->Disconnect();
    bool called = false;
    connection_->SendMessage(Lobby::MsgHeartbeat{}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(failed, (std::vector<std::string>{"Heartbeat:NotConnected"}));
}

TEST_F(KyConnectionTest, AFramingErrorReachesTheCallerAndSendsNothing) {
    Connect();
    connection_->RegisterIncomingMessageBufferHandler(&TestFactory::HandleBuffer);
    // One byte over the cap of the data field, so the writer throws while the frame is being
    // built.
    MsgBlob tooBig = Blob(1, (64u << 20) + 1);
    EXPECT_THROW(connection_->SendMessage(tooBig), std::out_of_range);
    connection_->SendMessage(Wallet(5));
    // The first bytes the peer sees are those of the wallet, so no part of the refused blob went
    // out and the connection still works after the exception.
    EXPECT_EQ(peer_.Read(FrameOf(Wallet(5)).size()), FrameOf(Wallet(5)));
}

TEST_F(KyConnectionTest, AnIntendedCloseSendsItsLeaveMessageThenReportsIntendedOnce) {
    Connect();
    int32_t id = connection_->ConnectionId();
    Lobby::MsgLogout leave;
    // The leave message is written before the stream ends, so the peer reads its 6 bytes, a length
    // and a type id, and then meets the end.
    manager_.IntendedClose(id, &leave);
    // The second close still writes its own log line, checked below, but the reason reported stays
    // that of the first.
    manager_.HeartbeatMissedClose(id);  // a later close does not change the reason
    EXPECT_EQ(peer_.Read(6), FrameOf(leave));
    EXPECT_TRUE(peer_.WaitForEnd());
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    PumpUntil(
        manager_, [] { return false; }, 50ms);  // nothing more is reported
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::Intended}));
    EXPECT_EQ(manager_.ConnectionCount(), 0u);
    EXPECT_TRUE(log_.Has("Close connection: " + std::to_string(id) + ", reason: Intended"));
    EXPECT_TRUE(log_.Has("Close connection: " + std::to_string(id) + ", reason: Heartbeat"));
    EXPECT_TRUE(log_.Has("Socket disconnected"));
}

TEST_F(KyConnectionTest, AClosedConnectionReadsWhatStillArrivesSoThatAStreamingPeerMeetsNoReset) {
    Connect();
    Lobby::MsgLogout leave;
    manager_.IntendedClose(connection_->ConnectionId(), &leave);
    // Reported without waiting for the peer; nothing else holds the connection afterwards.
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    // Drops the test's own reference, so the reading that goes on after the close cannot depend on
    // the caller keeping the connection.
    connection_.reset();
    EXPECT_EQ(peer_.Read(6), FrameOf(leave));
    EXPECT_TRUE(peer_.WaitForEnd());
    // A reset would fail the peer's sends; what arrives after the close is read and dropped.
    for (uint32_t i = 0; i < 20; ++i) {
        // A reset caused by one send would only show up in a later one, hence twenty sends with a
        // short pause after each.
        ASSERT_TRUE(peer_.Send(FrameOf(Wallet(i)))) << i;
        std::this_thread::sleep_for(2ms);
    }
    // Gives a wallet that was wrongly kept the chance to be delivered before the list is checked.
    PumpUntil(
        manager_, [] { return false; }, 20ms);
    EXPECT_TRUE(wallets_.empty());
}

TEST_F(KyConnectionTest, APeerThatClosesItsEndIsReportedAsALostConnectionAfterItsLastMessages) {
    Connect();
    ASSERT_TRUE(peer_.Send(FrameOf(Wallet(9))));
    // Closing right after the send lets the frame and the end of the stream arrive together; the
    // message must still be delivered before the loss is reported.
    peer_.Close();
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
    EXPECT_EQ(std::vector<std::string>(events_.begin() + 1, events_.end()),
              (std::vector<std::string>{"wallet 9", "disconnected LostConnection"}));
    EXPECT_TRUE(log_.Has("Connection lost: " + std::to_string(connection_->ConnectionId())));
    EXPECT_FALSE(manager_.IsConnected(connection_->ConnectionId()));
}

TEST_F(KyConnectionTest, AFrameLengthOutOfRangeClosesTheConnection) {
    struct Case {
        Bytes prefix;
        const char* value;
    };
    // 0x00400001 is 4194305, one over the limit of 4 MiB; 0 is one under the minimum; four 0xFF
    // bytes are read as a signed number and give -1.
    for (const Case& c : {Case{{0x00, 0x40, 0x00, 0x01}, "4194305"}, Case{{0, 0, 0, 0}, "0"},
                          Case{{0xFF, 0xFF, 0xFF, 0xFF}, "-1"}}) {
        reasons_.clear();
        // Each case needs a fresh connection, as the one before it has been closed. This replaces
        // both connection_ and peer_.
        Connect();
        // A good wallet frame follows the bad length. It must not be delivered, because after a
        // wrong length the start of the next frame is unknown.
        ASSERT_TRUE(peer_.Send(Concat({c.prefix, FrameOf(Wallet(1))})));
        ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); })) << c.value;
        EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
        EXPECT_TRUE(wallets_.empty());
        EXPECT_TRUE(
            log_.Has(fmt::format("[KyConnection] Frame length {} from connection {} is outside 1 to 4194304; "
                                 "closing the connection",
                                 c.value, connection_->ConnectionId())));
        EXPECT_TRUE(peer_.WaitForEnd());
    }
}

TEST_F(KyConnectionTest, ConnectFailuresAreReportedOnThePump) {
    struct Case {
        std::string host;
        uint16_t port;
        std::string error;
    };
    TestServer closed;  // a port with a listener that is then dropped: nothing listens there
    uint16_t refusedPort = closed.Port();
    // The new server is built while the old one still holds its port, so it listens on another
    // one, and the assignment then lets the old port go.
    closed = TestServer();
    std::vector<Case> cases = {{"", 1, "CouldntResolveHost"},
                               {"::1", 1, "ipHostInfoAddressesIsEmpty"},
                               {"127.0.0.1", refusedPort, "ConnectionRefused"}};
    for (const Case& c : cases) {
        reasons_.clear();
        // ConnectTo returns a connection even when the attempt fails. The failure comes later as a
        // disconnect with the reason ConnectionFailed, and the exact cause is found only in the
        // log.
        auto connection = manager_.ConnectTo(c.host, c.port);
        ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); })) << c.host;
        EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::ConnectionFailed}));
        EXPECT_TRUE(log_.Has("Socket connection failed: " + c.error)) << c.host;
        EXPECT_FALSE(manager_.IsConnected(connection->ConnectionId()));
    }
    EXPECT_TRUE(log_.HasFragment("[KyConnection] "));  // the resolver's own message comes first
}

TEST_F(KyConnectionTest, SendingToAnIdThatIsNotRegisteredLogsAndFailsAtOnce) {
    bool called = false;
    // No connection was made in this test. The callback still runs, and before the call returns,
    // so a caller waiting for its send is not left hanging.
    manager_.SendMessage(4242, Lobby::MsgHeartbeat{}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(log_.Has("Message sending failed: Heartbeat, there isn't connection with id: 4242"));
}

TEST_F(KyConnectionTest, AClosedMessageFromTheLobbyClosesWithItsReason) {
    Connect();
    // The reason given here is passed on unchanged to the disconnect callback, instead of the
    // LostConnection that a plain end of stream would give.
    manager_.OnClosedMessageReceived(connection_->ConnectionId(), DisconnectReason::Kick);
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::Kick}));
    EXPECT_TRUE(log_.Has("Disconnection started by remote application"));
}

TEST_F(KyConnectionTest, AListenerTurnsEachAcceptedSocketIntoARegisteredConnection) {
    // The accept callback may run on a thread other than the test's, so the list it fills is
    // guarded on both sides.
    std::mutex lock;
    std::vector<int32_t> accepted;
    // Port 0 lets the system pick a free port; the client asks the listener for it through
    // LocalPort.
    auto listener = manager_.ListenForConnections(
        0,
        [&](const std::shared_ptr<KyConnection>& c) {
            // Registering inside the accept callback gives the new connection its factory before
            // the test has the client send anything.
            c->RegisterIncomingMessageBufferHandler(&Lobby::ClientMobileLobbyMessageHandler::HandleBuffer);
            std::lock_guard guard(lock);
            accepted.push_back(c->ConnectionId());
        },
        "127.0.0.1");
    ASSERT_NE(listener, nullptr);
    ASSERT_TRUE(listener->IsListenerSocket());

    // The client has a manager of its own, so that manager_ holds only the server side and its
    // connection count can be checked.
    KyConnectionManager clients;
    auto client = clients.ConnectTo("127.0.0.1", listener->LocalPort());
    ASSERT_TRUE(PumpUntil(clients, [&] { return clients.IsConnected(client->ConnectionId()); }));
    clients.SendMessage(client->ConnectionId(), Wallet(4));
    // Pumping manager_ delivers what the accepted connection received, and the fixture's wallet
    // handler sees it through the shared event.
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !wallets_.empty(); }));
    std::lock_guard guard(lock);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_TRUE(manager_.IsConnected(accepted[0]));
    EXPECT_EQ(manager_.ConnectionCount(), 2u);  // the listener and the accepted connection
}

TEST_F(KyConnectionTest, QuittingClosesEveryConnectionAndRegistersNoMore) {
    Connect();
    manager_.OnApplicationQuit();
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::Intended}));
    // Connecting still works after the quit and the peer can accept it; only the registration with
    // the manager is refused.
    auto late = manager_.ConnectTo("127.0.0.1", server_.Port());
    TestPeer latePeer = server_.Accept();
    ASSERT_TRUE(PumpUntil(manager_, [&] {
        return events_.back().starts_with("connected " + std::to_string(late->ConnectionId()));
    }));
    EXPECT_EQ(manager_.ConnectionCount(), 0u);  // the callback ran, the connection was not registered
}

// Limits on what a peer, or a main thread that stops pumping, can make a connection hold. Time is the test's
// own clock: it moves only when a test moves it.
std::atomic<int64_t> g_nowMs{0};

KyConnectionManager::Options Limited() {
    KyConnectionManager::Options options;
    // The lambda captures nothing and reads an atomic, so the clock can be read on one thread
    // while a test moves it on another. The clock is not set back between tests, so only
    // differences in time count.
    options.connection.now = [] {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(g_nowMs));
    };
    options.connection.maxQueuedSendBytes = 1u << 20;
    options.connection.incompleteFrameTimeout = 60s;
    options.maxIncomingMessages = 100;
    return options;
}

class LimitedConnectionTest : public KyConnectionTest {
protected:
    LimitedConnectionTest() : KyConnectionTest(Limited()) {}
    // Lets the background loop pass a few times without anything expected to happen.
    void Idle() {
        // The condition is never true, so this pumps for the full 30 ms.
        PumpUntil(
            manager_, [] { return false; }, 30ms);
    }
};

TEST_F(LimitedConnectionTest, AFrameLeftIncompleteClosesTheConnectionAtItsTimeLimit) {
    Connect();
    // 4 MiB - 1 announced, 10 bytes sent, then silence.
    ASSERT_TRUE(peer_.Send(Concat({{0x00, 0x3F, 0xFF, 0xFF}, Bytes(10, 0xAB)})));
    // The 14 bytes are 4 of length and the 10 sent. Waiting for them before moving the clock makes
    // sure that the frame's time started at the old value.
    ASSERT_TRUE(PumpUntil(manager_, [&] { return connection_->IncompleteFrameBytes() == 14; }));
    // One millisecond short of the limit, so the connection must survive; the single millisecond
    // added afterwards reaches 60000 and must close it.
    g_nowMs += 59999;
    Idle();
    EXPECT_TRUE(reasons_.empty());
    EXPECT_TRUE(connection_->IsConnected());
    g_nowMs += 1;
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
    EXPECT_TRUE(
        log_.Has(fmt::format("[KyConnection] A frame from connection {} stayed incomplete for 60000 ms "
                             "(14 bytes received); closing the connection",
                             connection_->ConnectionId())));
    EXPECT_TRUE(peer_.WaitForEnd());
}

TEST_F(LimitedConnectionTest, TheTimeLimitRunsFromEachFramesFirstByte) {
    Connect();
    Bytes frames = Concat({FrameOf(Wallet(1)), FrameOf(Wallet(2)), FrameOf(Wallet(3))});
    const size_t one = FrameOf(Wallet(1)).size();
    // Every read ends inside a frame, yet each frame completes within the limit.
    size_t from = 0;
    // With frames of 10 bytes the cuts fall at 5, 15, 25 and 30, so each of the first three reads
    // leaves 5 bytes of an unfinished frame and the last leaves none.
    for (size_t cut : {one / 2, one + one / 2, 2 * one + one / 2, frames.size()}) {
        ASSERT_TRUE(peer_.Send(Bytes(frames.begin() + static_cast<ptrdiff_t>(from),
                                     frames.begin() + static_cast<ptrdiff_t>(cut))));
        from = cut;
        ASSERT_TRUE(PumpUntil(manager_, [&] {
            return connection_->IncompleteFrameBytes() == (cut == frames.size() ? 0 : one / 2);
        }));
        // Each frame is finished 59 s after its first byte, under the 60 s limit, yet some part of
        // a frame is pending for 177 s in a row. A limit counted from the first leftover byte
        // would close the connection.
        g_nowMs += 59000;
        Idle();
    }
    EXPECT_EQ(wallets_, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_TRUE(reasons_.empty());
    EXPECT_TRUE(connection_->IsConnected());
}

TEST_F(LimitedConnectionTest, APeerThatStopsReadingClosesTheConnectionAtTheSendQueueCap) {
    Connect();
    std::atomic<int> queueFull{0};
    auto token = connection_->MessageSendingFailed().Subscribe([&](const KyConnection::SendFailure& f) {
        if (f.error == "SendQueueFull") ++queueFull;
    });
    int sends = 0, callbacks = 0;
    size_t mostQueued = 0;
    while (connection_->IsConnected() && sends < 400) {  // 100 MiB if nothing stopped it
        // With their headers, four of these frames come to more than 1 MiB, so the cap is met soon
        // after the socket stops taking data.
        connection_->SendMessage(Blob(static_cast<uint32_t>(sends), 256u << 10), [&] { ++callbacks; });
        ++sends;
        mostQueued = std::max(mostQueued, connection_->QueuedSendBytes());
    }
    // The loop never pumps, so the connection has to close without help from the main thread.
    EXPECT_FALSE(connection_->IsConnected());
    EXPECT_LE(mostQueued, 1u << 20);
    EXPECT_EQ(connection_->QueuedSendBytes(), 0u);
    EXPECT_TRUE(log_.HasFragment(fmt::format("[KyConnection] The send queue of connection {} would hold ",
                                             connection_->ConnectionId())));
    EXPECT_TRUE(log_.HasFragment("bytes, more than its cap of 1048576; closing the connection"));
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
    EXPECT_GE(queueFull.load(), 1);
    // The two counts match only if every failed send, including those already queued, carries the
    // error SendQueueFull.
    EXPECT_EQ(callbacks, queueFull.load());  // every send that did not go out is reported to its caller
    bool late = false;
    connection_->SendMessage(Wallet(1), [&] { late = true; });
    EXPECT_TRUE(late);
}

TEST_F(LimitedConnectionTest, AMainThreadThatStopsPumpingClosesTheConnectionAtTheIncomingCap) {
    Connect();
    Bytes flood;
    // 300 frames of 10 bytes are only 3000 bytes, so it is the limit of 100 messages that is
    // reached and not the one in bytes.
    for (uint32_t i = 0; i < 300; ++i) flood = Concat({flood, FrameOf(Wallet(i))});
    ASSERT_TRUE(peer_.Send(flood));
    // Sleeps for up to about 5 s instead of using PumpUntil, because pumping would empty the very
    // queue that has to overflow.
    for (int i = 0; i < 5000 && connection_->IsConnected(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(connection_->IsConnected());
    ASSERT_TRUE(PumpUntil(manager_, [&] { return !reasons_.empty(); }));
    // The 100 messages queued before the cap was reached are still delivered once pumping starts
    // again; the rest of the flood is dropped.
    EXPECT_EQ(wallets_.size(), 100u);
    EXPECT_EQ(reasons_, (std::vector<DisconnectReason>{DisconnectReason::LostConnection}));
    EXPECT_TRUE(
        log_.Has(fmt::format("[KyConnection] The incoming queue is over its cap of 100 messages or "
                             "33554432 bytes; closing connection {}",
                             connection_->ConnectionId())));
}

}  // namespace
