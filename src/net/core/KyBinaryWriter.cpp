#include "net/core/KyBinaryWriter.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Kyr::Mobile::Core {

void KyBinaryWriter::WriteString(std::string_view utf8) {
    if (utf8.size() > kMaxStringBytes)
        throw std::out_of_range(
            fmt::format("String of {} bytes is longer than the {} bytes a wire string holds", utf8.size(),
                        kMaxStringBytes));
    WriteUInt16(static_cast<uint16_t>(utf8.size()));
    buffer_.insert(buffer_.end(), utf8.begin(), utf8.end());
    WriteByte(0);
}

void KyBinaryWriter::PatchUInt32(size_t offset, uint32_t value) {
    if (offset + 4 > buffer_.size()) throw std::out_of_range("PatchUInt32 past the end of the buffer");
    uint32_t big = detail::ToBigEndian(value);
    std::memcpy(buffer_.data() + offset, &big, 4);
}

}  // namespace Kyr::Mobile::Core
