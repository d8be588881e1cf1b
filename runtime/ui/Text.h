// Text: the plain text component. Its preferred width is the text's width on one line per paragraph; its
// preferred height is the height with lines wrapped at the rectangle's width (when horizontal overflow
// wraps). With best fit the size drawn is the largest whole size from resizeTextMaxSize down to
// resizeTextMinSize whose wrapped text fits the rectangle with every word whole on its line; when none
// does, resizeTextMinSize, where a word too wide is split (GetCachedFontSize). Rich-text tags (b, i, size,
// color) apply when supportRichText. Metrics: see TextLayout and Font (lineSpacing multiplies line heights).
#pragma once

#include <cstdint>
#include <string>

#include "Font.h"
#include "Graphic.h"
#include "LayoutInterfaces.h"
#include "TextAnchor.h"
#include "TextCache.h"

namespace rt {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
    RT_OBJECT(Text, Graphic, "rt.Text")
public:
    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The built-in font when none is set.
    Font* GetFont() const;
    void SetFont(Font* font);
    int GetFontSize() const { return fontSize_; }
    // Clamped to 0..1000.
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool GetSupportRichText() const { return richText_; }
    void SetSupportRichText(bool rich);
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool GetResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool fit);
    int GetResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size);
    int GetResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size);

    // The size drawn (the best-fit result when best fit is on).
    int GetCachedFontSize() const;
    // The text as drawn in the current rectangle.
    const TextLayoutResult& GetTextLayout() const;
    const ParsedText& GetParsedText() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1; }
    int GetLayoutPriority() const override { return 0; }

    // A vertex change (colour, alpha, alignment) keeps the parse and the layouts; the rebuild recolours.
    void Rebuild() override;

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("m_Text", text_);
        v("m_Font", font_);
        v("m_FontSize", fontSize_);
        v("m_FontStyle", fontStyle_);
        v("m_LineSpacing", lineSpacing_);
        v("m_RichText", richText_);
        v("m_Alignment", alignment_);
        v("m_HorizontalOverflow", horizontalOverflow_);
        v("m_VerticalOverflow", verticalOverflow_);
        v("m_BestFit", bestFit_);
        v("m_MinSize", minSize_);
        v("m_MaxSize", maxSize_);
    }

private:
    TextMetrics MetricsAt(float size) const;
    ParsedText ParseAt(float size) const;
    float WrapWidth() const;
    void Changed();

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    mutable TextCache cache_;
};

}  // namespace rt
