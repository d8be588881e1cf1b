// TextCache: a text component's parse and layouts, kept until its content or settings change. A parse is
// per base size (auto-sizing tries several); layouts per (size, wrap width), a few at a time.
#pragma once

#include <functional>
#include <vector>

#include "TextElements.h"
#include "TextLayout.h"

namespace rt {

class TextCache {
public:
    using Parse = std::function<ParsedText(float size)>;

    void Invalidate();
    const ParsedText& Parsed(float size, const Parse& parse);
    // Gives the elements in the base colour this colour (a colour change needs no new parse or layout);
    // the parse as it is then.
    const ParsedText& Recolor(Color base);
    const TextLayoutResult& Layout(float size, float wrapWidth, const TextMetrics& metrics,
                                   const Parse& parse);
    // The size a best-fitting text settled on for a box and wrap width, kept as the layouts are: the search
    // tries more sizes than the layouts kept, so searching every frame parsed and laid out again.
    bool Fitted(float width, float height, float wrap, int& size) const;
    void KeepFit(float width, float height, float wrap, int size);

private:
    struct Entry {
        float size;
        float wrap;
        TextLayoutResult layout;
    };
    bool parsedValid_ = false;
    float parsedSize_ = 0;
    ParsedText parsed_;
    std::vector<Entry> layouts_;
    struct Fit {
        float width = 0, height = 0, wrap = 0;
        int size = 0;
    };
    bool fitValid_ = false;
    Fit fit_;
};

}  // namespace rt
