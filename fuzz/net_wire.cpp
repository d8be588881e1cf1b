// Arbitrary bytes through frame reassembly and every factory of every family, and through every record
// reader: nothing may crash, hang or allocate beyond what the caps and the input allow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Log.h"
#include "net/core/KyFrameAssembler.h"
#include "net/messaging/MessageCatalog.h"

namespace {

using namespace Kyr::Mobile::Core;
using Kyr::Mobile::Messaging::AllFamilies;
using Kyr::Mobile::Messaging::AllRecordLists;
using Kyr::Mobile::Messaging::ForEachType;

void DecodeFrame(std::span<const uint8_t> body) {
    KyBinaryReader reader;
    ForEachType<AllFamilies>([&]<class Entry>() {
        reader.SetBuffer(body);
        DecodedMessage decoded = Entry::Factory::HandleBuffer(reader);
        if (!decoded) return;
        (void)decoded.message->Describe();
        if (decoded.result) {
            // Whatever decoded whole encodes again.
            KyBinaryWriter writer;
            decoded.message->Serialize(writer);
        }
    });
    ForEachType<AllRecordLists>([&]<class List>() {
        List::ForEach([&]<class R>() { (void)KyMessage::ReadStructsFromData<R>(body); });
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest is split into reads.
    size_t chunk = 1 + data[0] % 64;
    std::span<const uint8_t> stream(data + 1, size - 1);
    KyFrameAssembler assembler(1u << 20);
    for (size_t at = 0; at < stream.size(); at += chunk) {
        assembler.Append(stream.subspan(at, std::min(chunk, stream.size() - at)));
        std::span<const uint8_t> body;
        for (;;) {
            auto next = assembler.Pop(body);
            if (next == KyFrameAssembler::Next::NeedMore) break;
            if (next == KyFrameAssembler::Next::BadLength) return 0;  // the connection would close here
            DecodeFrame(body);
        }
    }
    return 0;
}
