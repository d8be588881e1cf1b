// The declared-field codec. A record or message lists its fields once, in wire order, in one member template
//
//     template <class V> void Fields(V& v) {
//         v("heroId", heroId);             // the C++ type gives the wire type
//         v("cardIds", cardIds, cCardIds);  // array: its cap; the count is a uint8 for caps up to 255
//         v("lossReason", lossReason, AsUInt8);  // a wire type other than the member's own
//     }
//
// and one generic writer, reader, size probe and printer walk that list. Wire types by C++ type: bool,
// uint8_t, int8_t, (u)int16_t, (u)int32_t, (u)int64_t, float, double, std::string, an enum (its 32-bit
// underlying value), a record (its own fields, in place) and std::vector<T> of any of those with a cap
// (std::vector<uint8_t> with a cap above 255 is a byte block: uint32 count, raw bytes).
//
// Writing an array over its cap throws std::out_of_range (a programming error); the fields before it are
// already written. Reading stops at the first problem (see ReadResult): the fields read keep their values,
// the rest keep their defaults. A count is checked against the bytes left before anything is allocated.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "net/core/KyBinaryReader.h"
#include "net/core/KyBinaryWriter.h"
#include "net/core/KyEnum.h"
#include "net/core/KyTypeName.h"
#include "net/core/ReadResult.h"

namespace Kyr::Mobile::Core {

// Tag that gives a field a wire type other than its member's type (enumerations sent as one byte ...).
template <class W>
struct As {};
inline constexpr As<uint8_t> AsUInt8{};
inline constexpr As<int8_t> AsInt8{};
inline constexpr As<uint16_t> AsUInt16{};
inline constexpr As<int16_t> AsInt16{};
inline constexpr As<uint32_t> AsUInt32{};
inline constexpr As<int32_t> AsInt32{};

// An array's count is one byte when its cap fits in one.
constexpr bool CountIsByte(uint32_t cap) {
    return cap <= 255;
}

namespace detail {

struct FieldProbe {
    template <class... A>
    void operator()(A&&...) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kIsWireInteger =
    std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, int16_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> ||
    std::is_same_v<T, uint64_t> || std::is_same_v<T, int64_t>;

template <class T>
inline constexpr bool kIsWireScalar =
    std::is_same_v<T, bool> || kIsWireInteger<T> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_enum_v<T>;

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

// A type that lists its wire fields.
template <class T>
concept KyRecord = std::is_class_v<T> && requires(T& t, detail::FieldProbe& p) {
    t.Fields(p);
};

template <KyRecord T>
size_t MinWireSize();

// Record types of one protocol area, for code that walks all of them (tests, tools).
template <class... Records>
struct KyRecordList {
    static constexpr size_t Count = sizeof...(Records);
    // Calls f.template operator()<R>() for each type in order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Records>(), ...);
    }
};

// Writes fields in declaration order.
class FieldWriter {
public:
    // checkCaps off lets tests produce over-cap input; production code always checks.
    explicit FieldWriter(KyBinaryWriter& writer, bool checkCaps = true)
        : writer_(writer), checkCaps_(checkCaps) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        Write(value);
    }
    template <class T, class W>
    void operator()(const char* name, const T& value, As<W>) {
        Write(static_cast<W>(value));
    }
    template <class T>
    void operator()(const char* name, const std::vector<T>& values, uint32_t cap) {
        static_assert(!std::is_same_v<T, bool>, "std::vector<bool> is not a wire array; use uint8_t");
        if (checkCaps_ && values.size() > cap)
            throw std::out_of_range(
                fmt::format("Array field {} holds {} elements, over its cap {}", name, values.size(), cap));
        if (CountIsByte(cap))
            writer_.WriteByte(static_cast<uint8_t>(values.size()));
        else
            writer_.WriteUInt32(static_cast<uint32_t>(values.size()));
        if constexpr (std::is_same_v<T, uint8_t>) {
            writer_.WriteBytes(values);
        } else {
            for (const T& value : values) Write(value);
        }
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            writer_.WriteBoolean(value);
        else if constexpr (std::is_same_v<T, uint8_t>)
            writer_.WriteByte(value);
        else if constexpr (std::is_same_v<T, int8_t>)
            writer_.WriteSByte(value);
        else if constexpr (std::is_same_v<T, uint16_t>)
            writer_.WriteUInt16(value);
        else if constexpr (std::is_same_v<T, int16_t>)
            writer_.WriteInt16(value);
        else if constexpr (std::is_same_v<T, uint32_t>)
            writer_.WriteUInt32(value);
        else if constexpr (std::is_same_v<T, int32_t>)
            writer_.WriteInt32(value);
        else if constexpr (std::is_same_v<T, uint64_t>)
            writer_.WriteUInt64(value);
        else if constexpr (std::is_same_v<T, int64_t>)
            writer_.WriteInt64(value);
        else if constexpr (std::is_same_v<T, float>)
            writer_.WriteSingle(value);
        else if constexpr (std::is_same_v<T, double>)
            writer_.WriteDouble(value);
        else if constexpr (std::is_same_v<T, std::string>)
            writer_.WriteString(value);
        else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 4, "an enumeration travels as 32 bits unless its field says As<...>");
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (KyRecord<T>) {
            // The visit only reads the fields.
            const_cast<T&>(value).Fields(*this);
        } else {
            static_assert(detail::kAlwaysFalse<T>, "not a wire type");
        }
    }

    KyBinaryWriter& writer_;
    bool checkCaps_;
};

// Reads fields in declaration order and stops at the first problem.
class FieldReader {
public:
    explicit FieldReader(KyBinaryReader& reader) : reader_(reader) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (!Ok()) return;
        if (!Read(value)) Qualify(name);
    }
    template <class T, class W>
    void operator()(const char* name, T& value, As<W>) {
        if (!Ok()) return;
        W wire{};
        if (!Read(wire)) return Qualify(name);
        value = static_cast<T>(wire);
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& values, uint32_t cap) {
        if (!Ok()) return;
        uint32_t count;
        if (CountIsByte(cap)) {
            uint8_t byte;
            if (!reader_.ReadValue(byte)) return Fail(ReadStatus::Truncated, name);
            count = byte;
        } else if (!reader_.ReadValue(count)) {
            return Fail(ReadStatus::Truncated, name);
        }
        if (count > cap) {
            result_.count = count;
            result_.cap = cap;
            return Fail(ReadStatus::OverCap, name);
        }
        size_t minSize = ElementMinSize<T>();
        if (minSize > 0 && count > reader_.Remaining() / minSize) return Fail(ReadStatus::Truncated, name);
        if constexpr (std::is_same_v<T, uint8_t>) {
            if (!reader_.ReadBytes(count, values)) Fail(ReadStatus::Truncated, name);
        } else {
            // Read in place: a message decoded again keeps its elements' storage.
            values.resize(count);
            for (uint32_t i = 0; i < count; ++i) {
                if (Read(values[i])) continue;
                // Elements read so far stay; the rest hold their defaults.
                for (uint32_t k = i + 1; k < count; ++k) values[k] = T{};
                result_.field = result_.field.empty() ? fmt::format("{}[{}]", name, i)
                                                      : fmt::format("{}[{}].{}", name, i, result_.field);
                return;
            }
        }
    }

    bool Ok() const { return result_.Ok(); }
    ReadResult TakeResult() { return std::move(result_); }

private:
    template <class T>
    bool Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(T) == 4, "an enumeration travels as 32 bits unless its field says As<...>");
            std::underlying_type_t<T> raw;
            if (!reader_.ReadValue(raw)) return Truncated();
            value = static_cast<T>(raw);
            return true;
        } else if constexpr (KyRecord<T>) {
            value.Fields(*this);
            return Ok();
        } else if constexpr (detail::kIsWireScalar<T>) {
            return reader_.ReadValue(value) || Truncated();
        } else {
            static_assert(detail::kAlwaysFalse<T>, "not a wire type");
        }
    }
    template <class T>
    static size_t ElementMinSize() {
        if constexpr (KyRecord<T>)
            return MinWireSize<T>();
        else if constexpr (std::is_same_v<T, std::string>)
            return 3;
        else
            return sizeof(T);
    }
    bool Truncated() {
        result_.status = ReadStatus::Truncated;
        return false;
    }
    void Fail(ReadStatus status, const char* name) {
        result_.status = status;
        result_.field = name;
    }
    // Prefixes the path of the field that failed inside this one.
    void Qualify(const char* name) {
        result_.field = result_.field.empty() ? std::string(name) : fmt::format("{}.{}", name, result_.field);
    }

    KyBinaryReader& reader_;
    ReadResult result_;
};

// Counts the fewest bytes a value can take on the wire (every array empty, every string empty).
class FieldSizeProbe {
public:
    template <class T>
    void operator()(const char*, T& value) {
        Add(value);
    }
    template <class T, class W>
    void operator()(const char*, T&, As<W>) {
        size_ += sizeof(W);
    }
    template <class T>
    void operator()(const char*, std::vector<T>&, uint32_t cap) {
        size_ += CountIsByte(cap) ? 1 : 4;
    }
    size_t Size() const { return size_; }

private:
    template <class T>
    void Add(T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            size_ += 3;
        else if constexpr (KyRecord<T>)
            value.Fields(*this);
        else
            size_ += sizeof(T);
    }
    size_t size_ = 0;
};

template <KyRecord T>
size_t MinWireSize() {
    static const size_t size = [] {
        T probe{};
        FieldSizeProbe counter;
        probe.Fields(counter);
        return counter.Size();
    }();
    return size;
}

// Prints "Name{field=value, ...}" for logs and test failures; long arrays are cut short.
class FieldPrinter {
public:
    explicit FieldPrinter(std::string& out) : out_(out) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        Name(name);
        Print(value);
    }
    template <class T, class W>
    void operator()(const char* name, const T& value, As<W>) {
        Name(name);
        Print(value);
    }
    template <class T>
    void operator()(const char* name, const std::vector<T>& values, uint32_t) {
        Name(name);
        if constexpr (std::is_same_v<T, uint8_t>) {
            out_ += fmt::format("<{} bytes>", values.size());
        } else {
            out_ += '[';
            size_t shown = std::min<size_t>(values.size(), kMaxShown);
            for (size_t i = 0; i < shown; ++i) {
                if (i) out_ += ", ";
                Print(values[i]);
            }
            if (shown < values.size()) out_ += fmt::format(", ... {} in all", values.size());
            out_ += ']';
        }
    }

    template <class T>
    void PrintRecord(std::string_view typeName, const T& record) {
        out_ += typeName;
        out_ += '{';
        first_ = true;
        const_cast<T&>(record).Fields(*this);
        out_ += '}';
        first_ = false;
    }

private:
    static constexpr size_t kMaxShown = 16;

    void Name(const char* name) {
        if (!first_) out_ += ", ";
        first_ = false;
        out_ += name;
        out_ += '=';
    }
    template <class T>
    void Print(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            out_ += fmt::format("\"{}\"", value);
        } else if constexpr (std::is_same_v<T, bool>) {
            out_ += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>) {
            out_ += fmt::format("{}", static_cast<int>(value));
        } else if constexpr (KyNamedEnum<T>) {
            out_ += EnumToString(value);
        } else if constexpr (std::is_enum_v<T>) {
            out_ += fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (KyRecord<T>) {
            bool first = first_;
            PrintRecord(TypeName<T>(), value);
            first_ = first;
        } else {
            out_ += fmt::format("{}", value);
        }
    }

    std::string& out_;
    bool first_ = true;
};

// The record's fields, with no framing of its own.
template <KyRecord T>
void Serialize(KyBinaryWriter& writer, const T& record) {
    FieldWriter fields(writer);
    const_cast<T&>(record).Fields(fields);
}

template <KyRecord T>
ReadResult Deserialize(KyBinaryReader& reader, T& record) {
    FieldReader fields(reader);
    record.Fields(fields);
    return fields.TakeResult();
}

template <KyRecord T>
std::string Describe(const T& record) {
    std::string out;
    FieldPrinter(out).PrintRecord(TypeName<T>(), record);
    return out;
}

}  // namespace Kyr::Mobile::Core
