// RichText: the text component with rich-text tags and inline sprites (<sprite name=X>), on a canvas.
//
// Inline sprites are looked up in the text's sprite asset, then its font's, then the default one
// (SetDefaultSpriteAsset), each with its fallbacks; a tag that names an asset (<sprite="icons" name=X>)
// searches only the asset of that name among them. A sprite found nowhere is left out and listed in
// GetTextInfo().missingSprites. Metrics: see TextLayout and RichTextFont; lineSpacing adds lineSpacing / 100
// of the font size between lines.
//
// Preferred width: the text on one line per paragraph. Preferred height: wrapped at the rectangle's width
// when word wrapping is on. Both use fontSizeMax when auto-sizing. With auto-sizing the size drawn
// (GetFontSize) is the largest whole size from fontSizeMax down to fontSizeMin whose wrapped text fits the
// rectangle. The text info is recomputed lazily after a change, or at once by ForceMeshUpdate.
#pragma once

#include <cstdint>
#include <string>

#include "Graphic.h"
#include "LayoutInterfaces.h"
#include "RichTextFont.h"
#include "RichTextParser.h"
#include "RichTextSpriteAsset.h"
#include "TextAnchor.h"
#include "TextCache.h"

namespace rt {

// Flags.
enum class FontStyles : int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};

struct RichTextInfo {
    int characterCount = 0;
    int spriteCount = 0;
    int lineCount = 0;
    std::vector<TextLine> lines;
    std::vector<std::string> missingSprites;
};

class RichText : public Graphic, public ILayoutElement {
    RT_OBJECT(RichText, Graphic, "rt.RichText")
public:
    RichText() = default;
    RichText(const RichText& other);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The built-in font asset when none is set.
    RichTextFont* GetFont() const;
    void SetFont(RichTextFont* font);
    RichTextSpriteAsset* GetSpriteAsset() const { return spriteAsset_.Get(); }
    void SetSpriteAsset(RichTextSpriteAsset* asset);
    // The size drawn: the auto-sized one when auto-sizing.
    float GetFontSize() const;
    // The size set (used when not auto-sizing).
    float GetAuthoredFontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool GetEnableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool enable);
    float GetFontSizeMin() const { return sizeMin_; }
    void SetFontSizeMin(float size);
    float GetFontSizeMax() const { return sizeMax_; }
    void SetFontSizeMax(float size);
    int32_t GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(int32_t styles);
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool GetEnableWordWrapping() const { return wordWrap_; }
    void SetEnableWordWrapping(bool wrap);
    bool GetRichText() const { return richText_; }
    void SetRichText(bool rich);
    float GetLineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // Recomputes the text info now.
    void ForceMeshUpdate();
    RichTextInfo GetTextInfo() const;
    // The characters without tags.
    std::string GetParsedText() const;
    const TextLayoutResult& GetTextLayout() const;
    // The elements GetTextLayout's lines index, in the current colour.
    const ParsedText& GetParse() const;

    static RichTextSpriteAsset* GetDefaultSpriteAsset();
    static void SetDefaultSpriteAsset(RichTextSpriteAsset* asset);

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
        v("m_text", text_);
        v("m_fontAsset", font_);
        v("m_spriteAsset", spriteAsset_);
        v("m_fontSize", fontSize_);
        v("m_enableAutoSizing", autoSize_);
        v("m_fontSizeMin", sizeMin_);
        v("m_fontSizeMax", sizeMax_);
        v("m_fontStyle", fontStyle_);
        v("m_textAlignment", alignment_);
        v("m_enableWordWrapping", wordWrap_);
        v("m_isRichText", richText_);
        v("m_lineSpacing", lineSpacing_);
    }

private:
    TextMetrics MetricsAt(float size) const;
    ParsedText ParseAt(float size) const;
    float WrapWidth() const;
    float AutoSize() const;
    std::optional<InlineSpriteInfo> FindSprite(std::string_view asset, std::string_view name,
                                               int index) const;
    void Changed();

    std::string text_;
    Ref<RichTextFont> font_;
    Ref<RichTextSpriteAsset> spriteAsset_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float sizeMin_ = 18;
    float sizeMax_ = 72;
    int32_t fontStyle_ = 0;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wordWrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0;
    mutable TextCache cache_;
};

}  // namespace rt
