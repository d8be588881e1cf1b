#include "OrbitSdkState.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace rt::orbitsdk {
namespace {

// The deepest nesting of arrays and objects in the text, counted outside strings; stops past `limit` so that
// the parser (which recurses) never meets a deeper document.
size_t NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The kinds of the members the SDK reads without looking at their kind first, as a document of examples: an
// object lists its members (or "*" for every member), an array its element, a scalar its kind. Members not
// listed may hold anything. A state that breaks it would fail inside the SDK at the first use (or, for the
// accounts, be dropped without a word), so it is refused at opening.
const nlohmann::json& StateKinds() {
    static const nlohmann::json kinds = nlohmann::json::parse(R"({
        "accounts": [{"id": "", "username": "", "password": "", "anonymous": false, "masterAccountId": "",
                      "externalCode": ""}],
        "startingBalances": {"*": 0},
        "wallets": {"*": {"*": 0}},
        "catalogs": {"*": {"items": [{"externalId": "", "inGameId": "", "name": "",
            "prices": [{"id": 0, "amount": 0, "originalAmount": 0, "onSale": false,
                        "currency": {"name": "", "externalId": ""}}],
            "fulfillments": [{"type": 0, "quantity": 0, "repeatable": false,
                              "currency": {"name": "", "externalId": ""},
                              "entitlement": {"id": 0, "name": "", "categoryName": "", "consumable": false}}]}]}},
        "entitlements": {"*": [{"id": 0, "name": "", "consumable": false, "product": 0}]},
        "receipts": [{"productId": "", "purchaseToken": ""}],
        "titleStorage": [{"platform": "", "slot": 0, "branch": "", "build": "", "lastUpdated": ""}],
        "legal": {"*": [{"id": 0, "type": "", "version": 0, "content": ""}]},
        "sessions": {"*": ""},
        "nextId": 0
    })");
    return kinds;
}

bool SameKind(const nlohmann::json& value, const nlohmann::json& kind) {
    if (kind.is_number()) return value.is_number();
    if (kind.is_string()) return value.is_string();
    if (kind.is_boolean()) return value.is_boolean();
    if (kind.is_array()) return value.is_array();
    if (kind.is_object()) return value.is_object();
    return true;
}

// The path of the first member of the wrong kind ("wallets/u-1/HARD_CURRENCY: text, not a number"); empty
// when every member has its kind.
std::string WrongKind(const nlohmann::json& value, const nlohmann::json& kind, const std::string& path) {
    auto name = [](const nlohmann::json& k) {
        if (k.is_number()) return "a number";
        if (k.is_string()) return "text";
        if (k.is_boolean()) return "true or false";
        if (k.is_array()) return "a list";
        return "an object";
    };
    if (!SameKind(value, kind)) return path + ": " + value.type_name() + ", not " + name(kind);
    if (kind.is_array() && !kind.empty()) {
        for (size_t i = 0; i < value.size(); ++i)
            if (auto wrong = WrongKind(value[i], kind[0], path + "/" + std::to_string(i)); !wrong.empty())
                return wrong;
    } else if (kind.is_object()) {
        const auto every = kind.find("*");
        for (auto it = value.begin(); it != value.end(); ++it) {
            auto member = every != kind.end() ? every : kind.find(it.key());
            if (member == kind.end()) continue;
            if (auto wrong = WrongKind(it.value(), *member, path + "/" + it.key()); !wrong.empty())
                return wrong;
        }
    }
    return {};
}

enum class Read { Missing, Ok, Unreadable };

Read ReadJson(const std::string& path, nlohmann::json& out, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Read::Missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return Read::Unreadable;
    }
    std::stringstream text;
    text << in.rdbuf();
    out = OrbitSdkState::Parse(text.str(), &why);
    if (out.is_discarded()) return Read::Unreadable;
    if (!out.is_object()) {
        why = "not a JSON object";
        return Read::Unreadable;
    }
    if (std::string wrong = WrongKind(out, StateKinds(), ""); !wrong.empty()) {
        why = "a value of the wrong kind at " + wrong.substr(1);
        return Read::Unreadable;
    }
    return Read::Ok;
}

void Expand(nlohmann::json& value, const std::string& buildDir) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (size_t at; (at = s.find("{build_dir}")) != std::string::npos;) s.replace(at, 11, buildDir);
        value = s;
    } else if (value.is_structured()) {
        for (auto& child : value) Expand(child, buildDir);
    }
}

}  // namespace

nlohmann::json OrbitSdkState::Parse(std::string_view text, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    };
    if (text.size() > kMaxDocumentBytes)
        return refuse("a document of " + std::to_string(text.size()) + " bytes, more than the limit of " +
                      std::to_string(kMaxDocumentBytes));
    if (NestingDepth(text, kMaxDepth) > kMaxDepth)
        return refuse("nested deeper than the limit of " + std::to_string(kMaxDepth) + " levels");
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return refuse("not well-formed JSON");
    return doc;
}

void OrbitSdkState::Tell(const std::string& line) {
    std::fprintf(stderr, "orbitsdk: %s\n", line.c_str());
    if (!notice_.empty()) notice_ += "; ";
    notice_ += line;
}

bool OrbitSdkState::Open(const std::string& folder, const std::string& seedPath,
                         const std::string& buildDir) {
    folder_ = folder;
    data_ = nlohmann::json::object();
    std::error_code ec;
    if (!folder_.empty()) {
        std::filesystem::create_directories(folder_, ec);
        const std::string path = folder_ + "/state.json";
        std::string why;
        switch (ReadJson(path, data_, why)) {
            case Read::Ok:
                return true;
            case Read::Missing:
                break;
            case Read::Unreadable: {
                std::string aside = path + ".corrupt";
                for (int n = 1; std::filesystem::exists(aside, ec); ++n)
                    aside = path + ".corrupt" + std::to_string(n);
                std::filesystem::rename(path, aside, ec);
                if (ec)
                    Tell(path + " could not be read (" + why + ") nor moved aside (" + ec.message() +
                         "), starting again from the seed");
                else
                    Tell(path + " could not be read (" + why + "); kept aside as " + aside +
                         ", starting again from the seed");
                break;
            }
        }
    }
    std::string why;
    if (seedPath.empty() || ReadJson(seedPath, data_, why) != Read::Ok) {
        if (!seedPath.empty()) Tell("the seed " + seedPath + " could not be read" + (why.empty() ? "" : " (" + why + ")"));
        data_ = nlohmann::json::object();
        return false;
    }
    Expand(data_, buildDir);
    Save();
    return true;
}

bool OrbitSdkState::Save() {
    if (folder_.empty()) return true;
    const std::string path = folder_ + "/state.json";
    const std::string text = data_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // What the next Open would refuse is never written: the previous file stays readable.
    if (text.size() > kMaxDocumentBytes) {
        Tell("the state (" + std::to_string(text.size()) + " bytes) passes the limit of " +
             std::to_string(kMaxDocumentBytes) + " bytes; " + path + " keeps its previous contents");
        return false;
    }
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace rt::orbitsdk
