// Frame reassembly over every way a stream can be split, and its protocol errors.
#include <gtest/gtest.h>

#include <random>

#include "net/core/KyFrameAssembler.h"

namespace {

using Kyr::Mobile::Core::KyFrameAssembler;
using Bytes = std::vector<uint8_t>;

// Builds streams of frames, each a four-byte big-endian length followed by the body, and feeds
// them to KyFrameAssembler in pieces. Bytes go in through Append or through PrepareWrite and
// Commit, and Pop then yields one body at a time until it reports something other than a frame.
// The tests check the bodies, the lasting error after a bad length, and how much memory the
// assembler holds.
Bytes Frame(const Bytes& body) {
    auto n = static_cast<uint32_t>(body.size());
    Bytes out;
    out.reserve(4 + body.size());
    // Highest byte first: a body of 70000 bytes gets the prefix 00 01 11 70.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<Bytes> Drain(KyFrameAssembler& assembler) {
    std::vector<Bytes> frames;
    std::span<const uint8_t> body;
    // The span owns no bytes, so each body is copied before the next Pop. The loop ends on
    // NeedMore and on BadLength alike; a caller that must tell them apart has to call Pop itself.
    while (assembler.Pop(body) == KyFrameAssembler::Next::Frame)
        frames.emplace_back(body.begin(), body.end());
    return frames;
}

TEST(KyFrameAssembler, ReassemblesFramesHoweverTheStreamIsSplit) {
    std::vector<Bytes> bodies{{0x01, 0x02}, Bytes(70000, 0x33), {0x06, 0x01, 9}, Bytes(3, 0)};
    Bytes stream;
    for (const auto& b : bodies) {
        Bytes f = Frame(b);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    // A fixed seed gives the same splits on each run, so a failing round number can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        KyFrameAssembler assembler;
        std::vector<Bytes> frames;
        size_t at = 0;
        while (at < stream.size()) {
            // Round 0 goes byte by byte, which splits each length prefix too; later rounds take 1
            // to 9000 bytes, cut to what is left.
            size_t n = std::min<size_t>(stream.size() - at, round == 0 ? 1 : 1 + random() % 9000);
            // Asks for five bytes more than it commits, so unused room must not be taken for
            // received data.
            auto room = assembler.PrepareWrite(n + 5);
            std::copy_n(stream.begin() + static_cast<ptrdiff_t>(at), n, room.begin());
            assembler.Commit(n);
            at += n;
            for (auto& f : Drain(assembler)) frames.push_back(std::move(f));
        }
        ASSERT_EQ(frames, bodies) << "round " << round;
        EXPECT_EQ(assembler.Buffered(), 0u);
    }
}

TEST(KyFrameAssembler, LengthsOutOfRangeAreAProtocolErrorForGood) {
    // Length zero, a length with the top bit set, and 0x401, which is 1025 and so one over the
    // maximum of 1024.
    for (Bytes prefix : {Bytes{0, 0, 0, 0}, Bytes{0x80, 0, 0, 0}, Bytes{0, 0, 4, 1}}) {
        KyFrameAssembler assembler(1024);
        assembler.Append(Frame({1, 2}));
        // The bad prefix sits between two good frames: the first is still delivered, the second
        // never is, because the error stays.
        assembler.Append(prefix);
        assembler.Append(Frame({3, 4}));
        std::span<const uint8_t> body;
        EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::Frame);
        EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::BadLength);
        EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::BadLength);
    }
    KyFrameAssembler assembler(1024);
    assembler.Append(Bytes{0, 0, 4, 0});  // exactly the maximum is allowed
    std::span<const uint8_t> body;
    EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::NeedMore);
}

TEST(KyFrameAssembler, MemoryFollowsTheBytesReceivedNotTheLengthAnnounced) {
    KyFrameAssembler assembler;
    assembler.Append(Bytes{0x00, 0x40, 0x00, 0x00});  // announces 4 MiB
    std::span<const uint8_t> body;
    EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::NeedMore);
    // Only four bytes have arrived; a buffer sized from the prefix would already hold 4 MiB.
    EXPECT_LT(assembler.Capacity(), 1024u);
    // A large frame's buffer is given back once it has been consumed.
    assembler.Append(Bytes(4u << 20, 1));
    EXPECT_EQ(assembler.Pop(body), KyFrameAssembler::Next::Frame);
    // The capacity is measured after the next write has been prepared; Commit(0) ends that write
    // without adding data.
    assembler.PrepareWrite(64);
    assembler.Commit(0);
    EXPECT_LT(assembler.Capacity(), 1024u);
}

}  // namespace
