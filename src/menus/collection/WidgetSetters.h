// Small setters the collection screens use on optional widgets: a missing widget (not authored) is skipped.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "GameObject.h"
#include "ui/Graphic.h"
#include "ui/Text.h"

namespace Collection {

inline void Activate(const rt::Ref<rt::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
inline void Write(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
// Only the alpha changes.
inline void SetAlpha(rt::Graphic* graphic, float alpha) {
    if (!graphic) return;
    rt::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}
// ASCII letters compared without regard to case (value tags are ASCII).
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

}  // namespace Collection
