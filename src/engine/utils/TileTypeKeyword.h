// TileTypeKeyword: a key chosen from the tile-type keyword list of the level editor, a path of a category,
// a slash and a name ("Walls/WallTile"). Its text is the name part, and two keywords are equal when their
// texts are. In JSON it is an object with the member "_key", as the level layouts write it; a plain key
// text is read too.
//
// TileTypeKeywords gives the keyword list, the data asset "Config/TileTypeKeywordsConfig", loaded on first
// use and again whenever the one loaded is gone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Reflection.h"
#include "ScriptableObject.h"

class TileTypeKeyword {
public:
    TileTypeKeyword() = default;
    TileTypeKeyword(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    // The part of the key after its last slash (the whole key when it holds none).
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }
    bool operator==(const TileTypeKeyword& other) const { return ToString() == other.ToString(); }

    static bool ReadJsonValue(const rt::Json& json, TileTypeKeyword& out, rt::JsonReadContext& context,
                              std::string_view field);
    static rt::Json WriteJsonValue(const TileTypeKeyword& value, rt::JsonWriteContext&) {
        return rt::Json{{"_key", value.key_}};
    }

private:
    std::string key_;
};

// A keyword list of the editor: the keys a keyword field may take.
class KeywordsConfig : public rt::ScriptableObject {
    RT_OBJECT(KeywordsConfig, rt::ScriptableObject, "KeywordsConfig")
public:
    std::vector<std::string> m_keywords;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_keywords", m_keywords);
    }
};

class TileTypeKeywords {
public:
    static constexpr std::string_view kConfigPath = "Config/TileTypeKeywordsConfig";
    // Null (after the loader's log line) when the asset is missing.
    static KeywordsConfig* Config();
};
