// Throughput of the wire codec for a record-heavy message and for batches of small messages, and the round
// trip of 10,000 small frames through a connection manager and a loopback echo peer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "Log.h"
#include "net/Socket.h"
#include "net/core/KyFrameAssembler.h"
#include "net/core/KyMessageDefinitions.h"  // this file's own message class
#include "net/messaging/ClientMobileLobby.h"
#include "net/network/KyConnectionManager.h"
#include "net/shared/UlmMessageStructs.h"

namespace {

using namespace Kyr::Mobile::Core;
namespace Structs = Kyr::Ulm::Messaging::UlmMessageStructs;
namespace Lobby = Kyr::Mobile::Messaging::ClientMobileLobby;

// The shape of a full player record: hundreds of nested records and texts.
struct BenchFamily {
    // The same value forms the high byte of the message type below, 0x7D01.
    static constexpr uint8_t Id = 0x7D;
    static constexpr std::string_view Name = "Bench";
    static constexpr std::string_view Tag = "Bench";
};
enum class BenchType : int32_t { MSG_PlayerRecord = 0x7D01 };
struct MsgPlayerRecord final
    : KyMessageOf<MsgPlayerRecord, BenchFamily, BenchType::MSG_PlayerRecord, Direction::Both> {
    uint32_t trophyCount = 0;
    uint64_t lastLoginDate = 0;
    std::vector<Structs::Card> cards;
    std::vector<Structs::Hero> heroes;
    std::vector<Structs::Deck> decks;
    std::vector<Structs::FogSection> fogSections;
    std::vector<Structs::QuestData> questValues;
    std::vector<Structs::DailyQuestData> currentDailyQuests;

    // A visitor meets the fields in this order. The lists also pass a number: PlayerRecord fills
    // five of them to exactly that number, and questValues with 500 of 5000, so check here before
    // raising a count there.
    template <class V>
    void Fields(V& v) {
        v("trophyCount", trophyCount);
        v("lastLoginDate", lastLoginDate);
        v("cards", cards, 200);
        v("heroes", heroes, 32);
        v("decks", decks, 5);
        v("fogSections", fogSections, 200);
        v("questValues", questValues, 5000);
        v("currentDailyQuests", currentDailyQuests, 4);
    }
    bool operator==(const MsgPlayerRecord&) const = default;
};
// The record belongs to none of the program's own message families, so it needs a factory that
// knows this one type.
struct BenchFactory : KyMessageFactory<MsgPlayerRecord> {};

MsgPlayerRecord PlayerRecord() {
    MsgPlayerRecord m;
    m.trophyCount = 1234;
    m.lastLoginDate = 1'700'000'000;
    // The multiplier spreads the ids widely: the last card gets 199 * 7919 = 1575881, well within
    // an int.
    for (int i = 0; i < 200; ++i)
        m.cards.push_back({i * 7919, static_cast<uint8_t>(i % 12), static_cast<uint16_t>(i), i % 3 == 0});
    for (int i = 0; i < 32; ++i) m.heroes.push_back({i * 104729, static_cast<uint8_t>(i % 9), 3, false});
    // Card ids 1 to 8 match none of the cards above, whose ids are multiples of 7919. The record
    // has a realistic size, but its parts do not refer to each other.
    for (int d = 0; d < 5; ++d) m.decks.push_back({d, {1, 2, 3, 4, 5, 6, 7, 8}, 0});
    for (uint32_t i = 0; i < 200; ++i) m.fogSections.push_back({i, i % 2 == 0, 1'700'000'000ull + i, false});
    for (int i = 0; i < 500; ++i)
        m.questValues.push_back({"QUEST_KILL_ENEMIES_" + std::to_string(i), uint32_t(i)});
    for (int i = 0; i < 4; ++i)
        m.currentDailyQuests.push_back({"DAILY_" + std::to_string(i), false, 0, "SOFT_CURRENCY", 50});
    return m;
}

// Yields 334 heartbeats, 333 wallet requests and 333 purchase results, in turn. The heartbeats set
// no fields, the wallet requests one number, and the purchase results a text of 22 to 24
// characters.
std::vector<std::unique_ptr<KyMessage>> SmallBatch() {
    std::vector<std::unique_ptr<KyMessage>> batch;
    for (int i = 0; i < 1000; ++i) {
        switch (i % 3) {
            case 0:
                batch.push_back(std::make_unique<Lobby::MsgHeartbeat>());
                break;
            case 1: {
                auto m = std::make_unique<Lobby::MsgRefreshWallet>();
                m->currencyType = i;
                batch.push_back(std::move(m));
                break;
            }
            default: {
                auto m = std::make_unique<Lobby::MsgFulfillStorePurchaseResult>();
                m->catalogProductExternalId = "com.studio.gems_pack_" + std::to_string(i);
                batch.push_back(std::move(m));
            }
        }
    }
    return batch;
}

void BM_EncodeRecordHeavy(benchmark::State& state) {
    MsgPlayerRecord record = PlayerRecord();
    KyBinaryWriter writer;
    for (auto _ : state) {
        record.Serialize(writer);
        benchmark::DoNotOptimize(writer.Data().data());
    }
    // The writer holds just the last record here; as every pass encodes the same one, its length
    // times the passes is the total.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * writer.Length()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeRecordHeavy);

void BM_DecodeRecordHeavy(benchmark::State& state) {
    KyBinaryWriter writer;
    PlayerRecord().Serialize(writer);
    // A view into the writer's buffer, not a copy, so nothing may be serialized into this writer
    // while the loop runs.
    auto body = writer.Data().subspan(4);
    KyBinaryReader reader;
    for (auto _ : state) {
        reader.SetBuffer(body);
        DecodedMessage decoded = BenchFactory::HandleBuffer(reader);
        benchmark::DoNotOptimize(decoded.message.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeRecordHeavy);

void BM_EncodeSmallBatch(benchmark::State& state) {
    auto batch = SmallBatch();
    KyBinaryWriter writer;
    size_t bytes = 0;
    for (auto _ : state) {
        // Reset in each pass, so that after the loop it holds the size of one batch, which is then
        // multiplied by the number of passes.
        bytes = 0;
        for (const auto& m : batch) {
            m->Serialize(writer);
            bytes += writer.Length();
            benchmark::DoNotOptimize(writer.Data().data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * batch.size()));
}
BENCHMARK(BM_EncodeSmallBatch);

void BM_DecodeSmallBatch(benchmark::State& state) {
    std::vector<uint8_t> stream;
    KyBinaryWriter writer;
    auto batch = SmallBatch();
    for (const auto& m : batch) {
        m->Serialize(writer);
        // The length prefixes stay in this time, because the assembler needs them to find where
        // each frame ends.
        stream.insert(stream.end(), writer.Data().begin(), writer.Data().end());
    }
    KyBinaryReader reader;
    for (auto _ : state) {
        // A new assembler has no bytes left from the last pass. It gets the whole stream at once
        // and hands out bodies until Pop reports something other than a frame.
        KyFrameAssembler assembler;
        assembler.Append(stream);
        std::span<const uint8_t> body;
        while (assembler.Pop(body) == KyFrameAssembler::Next::Frame) {
            reader.SetBuffer(body);
            DecodedMessage decoded = Lobby::ClientMobileLobbyMessageHandler::HandleBuffer(reader);
            benchmark::DoNotOptimize(decoded.message.get());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * batch.size()));
}
BENCHMARK(BM_DecodeSmallBatch);

// A peer on 127.0.0.1 that sends back every byte it receives.
class EchoPeer {
public:
    // Binding to port 0 lets the system choose a free port. The thread starts last, since Run uses
    // the listener at once, and a client can connect as soon as the constructor returns.
    EchoPeer() {
        listener_ = rt::Socket::Create(rt::Socket::Kind::Tcp);
        listener_.Bind(0x7F000001, 0);
        listener_.Listen(4);
        thread_ = std::thread([this] { Run(); });
    }
    // The flag must be set before the join, or Run would never leave its loop. A thread still
    // joinable when destroyed would end the program.
    ~EchoPeer() {
        stop_ = true;
        thread_.join();
    }
    // Gives the port the system picked, which is known only after Bind.
    uint16_t Port() const { return listener_.LocalPort(); }

private:
    void Run() {
        rt::Socket client;
        std::vector<uint8_t> buffer(1 << 16);
        while (!stop_) {
            // Serves one client at a time: a new one is accepted only when there is none or the
            // last has closed. The wait is bounded, so that the loop gets back to checking stop_.
            if (!client.Valid()) {
                int error;
                client = listener_.Accept(error);
                rt::Socket::Wait wait{listener_.Handle(), true, false};
                if (!client.Valid()) rt::Socket::WaitAny(std::span(&wait, 1), 5);
                continue;
            }
            ssize_t n = client.Receive(buffer);
            if (n > 0) {
                size_t sent = 0;
                // Send may take only part of the data. If 600 of 1,000 bytes go out, the next turn
                // sends the 400 from offset 600. Checking stop_ here lets the thread end even if
                // the other side no longer reads.
                while (sent < static_cast<size_t>(n) && !stop_) {
                    ssize_t s = client.Send(std::span<const uint8_t>(buffer).subspan(sent, n - sent));
                    if (s > 0) sent += static_cast<size_t>(s);
                }
            } else if (n == 0) {
                // Zero bytes mean that the peer has closed its side. Closing here makes the socket
                // invalid, so the next turn accepts again.
                client.Close();
            } else {
                rt::Socket::Wait wait{client.Handle(), true, false};
                rt::Socket::WaitAny(std::span(&wait, 1), 5);
            }
        }
    }
    rt::Socket listener_;
    // Written by the destroying thread and read by the echo thread, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_LoopbackRoundTrip10000Frames(benchmark::State& state) {
    rt::Log::SetConsole(false);
    // Declared before the manager, so it is destroyed after it and the peer is still running while
    // the manager shuts down.
    EchoPeer echo;
    Kyr::Mobile::Network::KyConnectionManager manager;
    auto connection = manager.ConnectTo("127.0.0.1", echo.Port());
    connection->RegisterIncomingMessageBufferHandler(&Lobby::ClientMobileLobbyMessageHandler::HandleBuffer);
    while (!manager.IsConnected(connection->ConnectionId())) manager.UpdateOnMainThread();
    // A plain int, so the handler must run on this thread, from within UpdateOnMainThread. It is
    // declared before the token and thus outlives it.
    int received = 0;
    auto token =
        Lobby::MessageHandlers::OnMsgRefreshWalletReceived().Subscribe([&](const auto&) { ++received; });
    Lobby::MsgRefreshWallet message;
    for (auto _ : state) {
        // All 10,000 frames are handed over before the first update, while the peer already echoes
        // on its own thread. The pass ends when the last one has been counted.
        received = 0;
        for (int i = 0; i < 10000; ++i) {
            // One message object serves all sends, so SendMessage must have taken its content
            // before it returns.
            message.currencyType = static_cast<uint32_t>(i);
            connection->SendMessage(message);
        }
        while (received < 10000) manager.UpdateOnMainThread();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    // Each frame is counted once, at 10 bytes, though it travels out and back.
    state.SetBytesProcessed(state.iterations() * 10000 * 10);
    rt::Log::SetConsole(true);
}
// Much of the work happens on other threads, so wall time is used rather than the CPU time of this
// one.
BENCHMARK(BM_LoopbackRoundTrip10000Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
