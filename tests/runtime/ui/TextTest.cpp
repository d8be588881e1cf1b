#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/RichText.h"
#include "ui/RichTextParser.h"
#include "ui/Text.h"

namespace {

using rt::ParsedText;
using rt::RichTextParser;
using rt::TextElement;

ParsedText Parse(std::string_view text, bool sprites = false) {
    RichTextParser::Options o;
    o.base.size = 10;
    if (sprites) {
        o.findSprite = [](std::string_view asset, std::string_view name,
                          int index) -> std::optional<rt::InlineSpriteInfo> {
            if (name == "coin" && (asset.empty() || asset == "icons"))
                return rt::InlineSpriteInfo{"coin", 0, 2};
            if (name.empty() && index == 1) return rt::InlineSpriteInfo{"gem", 1, 1};
            return std::nullopt;
        };
    }
    return RichTextParser::Parse(text, o);
}

TEST(RichTextParserTest, TagsStyleTheCharactersAndUnknownTagsStayText) {
    ParsedText p = Parse("a<b>b<color=#FF000080>c</color></b><size=150%>d</size><size=+5>e</size><i>f");
    ASSERT_EQ(p.plainText, "abcdef");
    auto& e = p.elements;
    EXPECT_FALSE(e[0].style.bold);
    EXPECT_TRUE(e[1].style.bold);
    EXPECT_EQ(e[2].style.color, (rt::Color(1, 0, 0, 128.0f / 255.0f)));
    EXPECT_EQ(e[3].style.color, rt::Color::White());
    EXPECT_FLOAT_EQ(e[3].style.size, 15);
    EXPECT_FLOAT_EQ(e[4].style.size, 15);
    EXPECT_FLOAT_EQ(e[5].style.size, 10);
    EXPECT_TRUE(e[5].style.italic);

    EXPECT_TRUE(e[0].style.baseColor);
    EXPECT_FALSE(e[2].style.baseColor);
    ParsedText faded = Parse("<alpha=#40>a");
    EXPECT_TRUE(faded.elements[0].style.baseColor);
    EXPECT_FLOAT_EQ(faded.elements[0].style.alphaOverride, 64.0f / 255.0f);

    // Not tags: unknown names, a bad colour, an unclosed '<', a tag inside noparse.
    EXPECT_EQ(Parse("<wave>x</wave>").plainText, "<wave>x</wave>");
    EXPECT_EQ(Parse("<color=#12>y").plainText, "<color=#12>y");
    EXPECT_EQ(Parse("1 < 2 <b").plainText, "1 < 2 <b");
    EXPECT_EQ(Parse("<noparse><b>z</b></noparse>").plainText, "<b>z</b>");
    // Layout-only tags vanish; breaks become line breaks; case tags change the letters only.
    EXPECT_EQ(Parse("<align=center>x</align><br><uppercase>up</uppercase>").plainText, "x\nUP");
    EXPECT_EQ(Parse("<color=red>r</color>").elements[0].style.color, rt::Color::Red());
    // Closing more than was opened changes nothing.
    EXPECT_FLOAT_EQ(Parse("</size></size>q").elements[0].style.size, 10);
}

TEST(RichTextParserTest, InlineSpritesByNameIndexAndAsset) {
    ParsedText p = Parse(
        "x<sprite name=coin>y<sprite=1><sprite=\"icons\" name=\"coin\" tint=1><sprite name=nope>", true);
    EXPECT_EQ(p.plainText, "xy");
    EXPECT_EQ(p.spriteCount, 3);
    ASSERT_EQ(p.elements.size(), 5u);
    EXPECT_EQ(p.elements[1].kind, TextElement::Kind::Sprite);
    EXPECT_EQ(p.elements[1].spriteName, "coin");
    EXPECT_FLOAT_EQ(p.elements[1].spriteAspect, 2);
    EXPECT_EQ(p.elements[3].spriteName, "gem");
    EXPECT_EQ(p.missingSprites, std::vector<std::string>{"nope"});
    // Another asset's name finds nothing.
    EXPECT_EQ(Parse("<sprite=\"other\" name=coin>", true).missingSprites.size(), 1u);
}

TEST(RichTextParserTest, InvalidUtf8BecomesReplacementCharacters) {
    std::u32string decoded = RichTextParser::DecodeUtf8(
        "a\xC3\xA9\xFF\xE2\x82"
        "b\xC0\xAF");
    EXPECT_EQ(decoded, (std::u32string{U'a', U'\u00E9', 0xFFFD, 0xFFFD, 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(Parse("\xF0\x9F\x98\x80!").characterCount, 2);
}

// The layout's rules with round numbers: every character half its size wide, whatever the shipped font.
struct HalfSizeMetrics : rt::GlyphMetrics {
    float Advance(char32_t, float size, bool) const override { return size / 2; }
};

class TextTest : public rt_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::TextLayout::SetGlyphMetrics(&metrics_);
    }
    void TearDown() override {
        rt::TextLayout::SetGlyphMetrics(nullptr);
        UiTest::TearDown();
    }
    HalfSizeMetrics metrics_;
};

TEST_F(TextTest, PlainTextPreferredSizesFollowTheLayoutRules) {
    auto* rect = MakeRect("Label", nullptr, {100, 50});
    auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
    text->SetFontSize(20);
    text->SetText("hello world");
    // 11 characters x 20 x 0.5 on one line; wrapped at the 100-unit width, "hello" and "world", 20 x 1.2
    // each.
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 110);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 48);
    EXPECT_EQ(text->GetTextLayout().LineCount(), 2);
    EXPECT_FLOAT_EQ(text->GetTextLayout().lines[0].width, 50);
    rect->SetSizeDelta({40, 50});
    // "hello" (50) is wider than 40: split between characters (4 + 1), then "worl" + "d".
    EXPECT_EQ(text->GetTextLayout().LineCount(), 4);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 4 * 24);
    text->SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 24);
    text->SetLineSpacing(2);
    text->SetText("a\nbb");
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 2 * 48);
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 20);
    text->SetText("<size=40>a</size>bb");
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 40);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 96);

    // Best fit: the largest whole size from 40 down whose text fits 100 x 50.
    text->SetLineSpacing(1);
    text->SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    text->SetText("abcdefghij");
    rect->SetSizeDelta({100, 50});
    text->SetResizeTextForBestFit(true);
    EXPECT_EQ(text->GetCachedFontSize(), 20);
}

// A line that ends between two visible characters split a word.
bool EndsInsideAWord(const rt::ParsedText& parsed, const rt::TextLine& line) {
    size_t next = static_cast<size_t>(line.firstElement + line.elementCount);
    if (line.elementCount == 0 || next >= parsed.elements.size()) return false;
    auto inWord = [](const rt::TextElement& e) {
        return e.kind != rt::TextElement::Kind::LineBreak && !e.IsSpace();
    };
    return inWord(parsed.elements[next - 1]) && inWord(parsed.elements[next]);
}

TEST_F(TextTest, BestFitShrinksUntilEveryWordIsWholeOnItsLine) {
    struct Case {
        const char* text;
        rt::Vector2 box;
        int minSize, maxSize;
        bool wrap;
        int expected;
        bool wordSplit;  // even the smallest size cannot hold a word
    };
    // Characters are size / 2 wide, lines size x 1.2 high.
    const Case cases[] = {
        // 10 characters whole on a line of 100: 20. (At 40 two lines of five characters would fit.)
        {"Clignement", {100, 100}, 10, 40, true, 20, false},
        {"Frappe Clignement", {100, 100}, 10, 40, true, 20, false},
        // A short word fits at the largest size.
        {"Arc", {100, 100}, 10, 40, true, 40, false},
        // Words that fit already: the height decides, as before (two lines of 14.4 at 12).
        {"aa bb cc dd", {50, 30}, 10, 40, true, 12, false},
        {"abcdefghij", {100, 50}, 10, 40, true, 20, false},
        // Too narrow for the word even at the smallest size: that size, split.
        {"Clignement", {40, 200}, 10, 40, true, 10, true},
        // Without wrapping nothing splits: one line as wide as the box.
        {"Clignement", {100, 100}, 10, 40, false, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(static_cast<int>(c.box.x)) + " x " +
                     std::to_string(static_cast<int>(c.box.y)));
        auto* rect = MakeRect("Name", nullptr, c.box);
        auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
        text->SetFontStyle(rt::FontStyle::Bold);
        text->SetHorizontalOverflow(c.wrap ? rt::HorizontalWrapMode::Wrap : rt::HorizontalWrapMode::Overflow);
        text->SetResizeTextMinSize(c.minSize);
        text->SetResizeTextMaxSize(c.maxSize);
        text->SetResizeTextForBestFit(true);
        text->SetText(c.text);
        EXPECT_EQ(text->GetCachedFontSize(), c.expected);
        const rt::TextLayoutResult& layout = text->GetTextLayout();
        const rt::ParsedText& parsed = text->GetParsedText();
        int split = 0;
        for (const rt::TextLine& line : layout.lines) split += EndsInsideAWord(parsed, line) ? 1 : 0;
        EXPECT_EQ(split > 0, c.wordSplit);
        EXPECT_EQ(layout.brokeWord, c.wordSplit);

        // One size up either overflows the box or splits a word.
        if (c.expected < c.maxSize) {
            auto* probeRect = MakeRect("Probe", nullptr, c.box);
            auto* probe = probeRect->GetGameObject()->AddComponent<rt::Text>();
            probe->SetFontStyle(rt::FontStyle::Bold);
            probe->SetHorizontalOverflow(text->GetHorizontalOverflow());
            probe->SetFontSize(c.expected + 1);
            probe->SetText(c.text);
            const rt::TextLayoutResult& up = probe->GetTextLayout();
            bool overflows = up.width > c.box.x + 1e-3f || up.height > c.box.y + 1e-3f;
            EXPECT_TRUE(overflows || up.brokeWord);
        }
    }
}

// Advances asked for, to count layouts.
struct CountingMetrics : rt::GlyphMetrics {
    float Advance(char32_t, float size, bool) const override {
        ++calls;
        return size / 2;
    }
    mutable int calls = 0;
};

TEST_F(TextTest, BestFitSearchesOncePerBoxNotPerFrame) {
    CountingMetrics counting;
    rt::TextLayout::SetGlyphMetrics(&counting);
    auto* rect = MakeRect("Name", nullptr, {100, 100});
    auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    text->SetResizeTextForBestFit(true);
    text->SetText("Clignement");
    EXPECT_EQ(text->GetCachedFontSize(), 20);
    text->GetTextLayout();
    EXPECT_GT(counting.calls, 0);
    counting.calls = 0;
    for (int frame = 0; frame < 3; ++frame) {
        text->GetCachedFontSize();
        text->GetTextLayout();
        text->GetParsedText();
    }
    EXPECT_EQ(counting.calls, 0);
    // A new box searches again.
    rect->SetSizeDelta({60, 100});
    EXPECT_EQ(text->GetCachedFontSize(), 12);
    EXPECT_GT(counting.calls, 0);
    rt::TextLayout::SetGlyphMetrics(&metrics_);
}

TEST_F(TextTest, AColourChangeRecoloursWithoutANewParse) {
    auto* rect = MakeRect("Label", nullptr, {300, 50});
    auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
    text->SetSupportRichText(true);
    text->SetText("a<color=#FF0000>b</color>c");
    const rt::ParsedText* parsed = &text->GetParsedText();
    const rt::TextElement* first = parsed->elements.data();
    const rt::Color blue(0, 0, 1, 0.5f);
    text->SetColor(blue);
    const rt::ParsedText& again = text->GetParsedText();
    EXPECT_EQ(&again, parsed);
    EXPECT_EQ(again.elements.data(), first);  // the same parse, not a new one
    ASSERT_EQ(again.elements.size(), 3u);
    EXPECT_EQ(again.elements[0].style.color, blue);
    EXPECT_EQ(again.elements[1].style.color, rt::Color(1, 0, 0, 1));  // its own colour stays
    EXPECT_EQ(again.elements[2].style.color, blue);
}

TEST_F(TextTest, RichTextWithSpritesSizesAFitterAndReportsItsGeometryChanges) {
    auto* rect = MakeRect("Label", nullptr, {300, 100});
    auto* text = rect->GetGameObject()->AddComponent<rt::RichText>();
    auto* sprites = rt::New<rt::RichTextSpriteAsset>();
    sprites->AddSprite("coin", rt::Sprite::CreatePlaceholder("coin", 64, 32));
    text->SetSpriteAsset(sprites);
    text->SetFontSize(20);
    text->SetText("Win 50 <sprite name=coin>!");
    // 7 characters x 10, the coin 20 x 2, the "!" 10.
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 70 + 40 + 10);
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 24);
    rt::RichTextInfo info = text->GetTextInfo();
    EXPECT_EQ(info.characterCount, 8);
    EXPECT_EQ(info.spriteCount, 1);
    EXPECT_EQ(text->GetParsedText(), "Win 50 !");

    int dirty = 0;
    rt::Subscription sub = text->RegisterDirtyVerticesCallback([&] { ++dirty; });
    text->SetText("Win 50 <sprite name=coin>!");
    EXPECT_EQ(dirty, 0);  // no change, no notification
    text->SetText("<b>Win</b> <sprite name=missing>");
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(text->GetTextInfo().missingSprites, std::vector<std::string>{"missing"});
    sub.Reset();
    text->SetText("x");
    EXPECT_EQ(dirty, 1);
    EXPECT_EQ(text->GetDirtyVerticesCallbackCount(), 0u);

    // A fitter around the text follows its preferred size at the next canvas update.
    auto* fitter = rect->GetGameObject()->AddComponent<rt::ContentSizeFitter>();
    fitter->SetHorizontalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(rt::ContentSizeFitter::FitMode::PreferredSize);
    text->SetText("abcd");
    Step();
    EXPECT_FLOAT_EQ(rect->GetRect().width, 40);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 24);

    // Auto-sizing picks the largest whole size that fits the rectangle.
    fitter->SetEnabled(false);
    rect->SetSizeDelta({100, 100});
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(60);
    text->SetText("abcdefgh");
    // Wrapping breaks the word: at 41, four characters a line, two lines of 49.2.
    EXPECT_FLOAT_EQ(text->GetFontSize(), 41);
    // On one line: 8 x s / 2 <= 100.
    text->SetEnableWordWrapping(false);
    EXPECT_FLOAT_EQ(text->GetFontSize(), 25);
    text->SetEnableAutoSizing(false);
    EXPECT_FLOAT_EQ(text->GetFontSize(), 20);
}

}  // namespace
