/*
 * Answers repeated requests from kept results and runs the parse callback only on a miss; Layout
 * gets its elements through Parsed, which holds one size at a time. The metrics are not part of
 * the layout key, so the owner must call Invalidate when font or spacing changes.
 */
#include "TextCache.h"

namespace rt {

void TextCache::Invalidate() {
    parsedValid_ = false;
    layouts_.clear();
    fitValid_ = false;
}

bool TextCache::Fitted(float width, float height, float wrap, int& size) const {
    if (!fitValid_ || fit_.width != width || fit_.height != height || fit_.wrap != wrap) return false;
    size = fit_.size;
    return true;
}

void TextCache::KeepFit(float width, float height, float wrap, int size) {
    fit_ = {width, height, wrap, size};
    fitValid_ = true;
}

const ParsedText& TextCache::Parsed(float size, const Parse& parse) {
    if (!parsedValid_ || parsedSize_ != size) {
        parsed_ = parse(size);
        parsedSize_ = size;
        parsedValid_ = true;
    }
    return parsed_;
}

const ParsedText& TextCache::Recolor(Color base) {
    for (TextElement& e : parsed_.elements) {
        if (!e.style.baseColor) continue;
        e.style.color = base;
        if (e.style.alphaOverride >= 0) e.style.color.a = e.style.alphaOverride;
    }
    return parsed_;
}

const TextLayoutResult& TextCache::Layout(float size, float wrapWidth, const TextMetrics& metrics,
                                          const Parse& parse) {
    if (wrapWidth < 0) wrapWidth = 0;
    for (const Entry& e : layouts_)
        if (e.size == size && e.wrap == wrapWidth) return e.layout;
    const ParsedText& parsed = Parsed(size, parse);
    // The oldest entry makes room. Adding or erasing can move the others, so a returned layout
    // reference holds only until the next miss or Invalidate.
    if (layouts_.size() >= 8) layouts_.erase(layouts_.begin());
    layouts_.push_back({size, wrapWidth, TextLayout::Layout(parsed, metrics, wrapWidth)});
    return layouts_.back().layout;
}

}  // namespace rt
