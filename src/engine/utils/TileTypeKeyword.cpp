/*
 * Derives a keyword's text from its key, reads keywords from JSON and loads the keyword list on
 * demand.
 */
#include "TileTypeKeyword.h"

#include "Resources.h"

std::string TileTypeKeyword::ToString() const {
    const auto slash = key_.rfind('/');
    return slash == std::string::npos ? key_ : key_.substr(slash + 1);
}

bool TileTypeKeyword::ReadJsonValue(const rt::Json& json, TileTypeKeyword& out, rt::JsonReadContext& context,
                                    std::string_view field) {
    if (json.is_string()) {
        out.key_ = json.get<std::string>();
        return true;
    }
    if (json.is_object()) {
        auto key = json.find("_key");
        // An object without "_key" reads successfully as an empty keyword, whereas a "_key" that
        // is not text falls through to the error and leaves out unchanged.
        if (key == json.end()) {
            out.key_.clear();
            return true;
        }
        if (key->is_string()) {
            out.key_ = key->get<std::string>();
            return true;
        }
    }
    context.Error(field, "expected a keyword object with a text \"_key\"");
    return false;
}

KeywordsConfig* TileTypeKeywords::Config() {
    static rt::Ref<KeywordsConfig> cached;
    // The reference is tested on each call, so after a load that gave nothing the next call tries
    // again.
    if (!cached) cached = rt::Resources::Load<KeywordsConfig>(kConfigPath);
    return cached.Get();
}
