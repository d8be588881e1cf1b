// JsonFields: fills a protocol record or message from a JSON object by its declared field names, so
// scenario files can spell canned answers ("fields": {"status": "Found"}). Enumerations take a member name
// or a number; arrays are checked against their caps; unknown members are errors. Missing members keep
// their defaults.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/core/KyEnum.h"
#include "net/core/KyFields.h"
#include "net/core/KyMessage.h"

namespace Peers {

class JsonFieldReader {
public:
    explicit JsonFieldReader(const nlohmann::json& object, std::string path = {})
        : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) throw std::runtime_error("fields of " + Where() + " must be a JSON object");
    }

    template <class T>
    void operator()(const char* name, T& value) {
        if (const auto* j = Find(name)) Read(*j, value, Child(name));
    }
    template <class T, class W>
    void operator()(const char* name, T& value, Kyr::Mobile::Core::As<W>) {
        if (const auto* j = Find(name)) Read(*j, value, Child(name));
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& values, uint32_t cap) {
        const auto* j = Find(name);
        if (!j) return;
        if (!j->is_array()) throw std::runtime_error(Child(name) + " must be an array");
        if (j->size() > cap) throw std::runtime_error(Child(name) + " is over its cap");
        values.clear();
        for (size_t i = 0; i < j->size(); ++i) {
            T item{};
            Read((*j)[i], item, Child(name) + "[" + std::to_string(i) + "]");
            values.push_back(std::move(item));
        }
    }

    // Members that named no field.
    void CheckAllUsed() const {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!used_.count(it.key())) throw std::runtime_error("unknown field " + Child(it.key().c_str()));
    }

private:
    const nlohmann::json* Find(const char* name) {
        auto it = object_.find(name);
        if (it == object_.end()) return nullptr;
        used_.insert(name);
        return &*it;
    }
    std::string Where() const { return path_.empty() ? std::string("message") : path_; }
    std::string Child(const char* name) const {
        return path_.empty() ? std::string(name) : path_ + "." + name;
    }

    template <class T>
    static void Read(const nlohmann::json& j, T& value, const std::string& where) {
        if constexpr (std::is_enum_v<T>) {
            if (j.is_string()) {
                if constexpr (Kyr::Mobile::Core::KyNamedEnum<T>) {
                    auto parsed = Kyr::Mobile::Core::EnumFromName<T>(j.get<std::string>());
                    if (!parsed) throw std::runtime_error(where + ": no member " + j.get<std::string>());
                    value = *parsed;
                    return;
                }
                throw std::runtime_error(where + " takes a number");
            }
            value = static_cast<T>(j.get<std::underlying_type_t<T>>());
        } else if constexpr (Kyr::Mobile::Core::KyRecord<T>) {
            JsonFieldReader nested(j, where);
            value.Fields(nested);
            nested.CheckAllUsed();
        } else {
            try {
                value = j.get<T>();
            } catch (const std::exception& e) {
                throw std::runtime_error(where + ": " + e.what());
            }
        }
    }

    const nlohmann::json& object_;
    std::string path_;
    std::set<std::string> used_;
};

// The JSON spelling of a record or message's fields, the reader's inverse: enumerations as numbers, records
// as objects, arrays as arrays.
class JsonFieldWriter {
public:
    nlohmann::json out = nlohmann::json::object();

    template <class T>
    void operator()(const char* name, T& value) {
        out[name] = Write(value);
    }
    template <class T, class W>
    void operator()(const char* name, T& value, Kyr::Mobile::Core::As<W>) {
        out[name] = Write(value);
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& values, uint32_t) {
        nlohmann::json list = nlohmann::json::array();
        for (auto& v : values) list.push_back(Write(v));
        out[name] = std::move(list);
    }

private:
    template <class T>
    static nlohmann::json Write(T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (Kyr::Mobile::Core::KyRecord<T>) {
            JsonFieldWriter nested;
            value.Fields(nested);
            return nested.out;
        } else {
            return value;
        }
    }
};

// A message of one of the families in MessagesList by its name ("FoundMatch" or "MsgFoundMatch"), with the
// given fields; throws std::runtime_error for an unknown name or bad fields.
template <class MessagesList>
std::unique_ptr<Kyr::Mobile::Core::KyMessage> MakeMessage(std::string name, const nlohmann::json& fields) {
    if (name.rfind("Msg", 0) == 0) name = name.substr(3);
    std::unique_ptr<Kyr::Mobile::Core::KyMessage> out;
    MessagesList::ForEach([&]<class M>() {
        if (out || M::Name() != name) return;
        auto message = std::make_unique<M>();
        if (!fields.is_null()) {
            JsonFieldReader reader(fields);
            message->Fields(reader);
            reader.CheckAllUsed();
        }
        out = std::move(message);
    });
    if (!out) throw std::runtime_error("no message named " + name);
    return out;
}

// The fields of a frame of one of the families in MessagesList as JSON; null when its type is none of theirs
// or it does not decode.
template <class MessagesList, class FrameT>
nlohmann::json FieldsOfFrame(const FrameT& frame) {
    nlohmann::json fields;
    MessagesList::ForEach([&]<class M>() {
        if (!fields.is_null() || M::TypeId != frame.type) return;
        M message;
        if (!frame.As(message)) return;
        JsonFieldWriter writer;
        message.Fields(writer);
        fields = std::move(writer.out);
    });
    return fields;
}

}  // namespace Peers
