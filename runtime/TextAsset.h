// A text resource (JSON level layouts, tables, localization files): its text and its bytes.
#pragma once

#include <string>

#include "Object.h"

namespace rt {

class TextAsset : public Object {
    RT_OBJECT(TextAsset, Object, "rt.TextAsset")
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

    template <class V>
    void Reflect(V&) {}

private:
    std::string text_;
};

}  // namespace rt
