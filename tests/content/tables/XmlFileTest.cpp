/*
 * Checks that structs with listed fields survive a trip through XML text and files, and how
 * reading treats text that differs from what was written. Writing makes one root element named
 * after the type, with an element for each field. Reading starts from the struct's defaults and
 * overwrites only what the document supplies. An empty result has two forms: malformed text also
 * logs and calls back, while a document with another root does neither.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "LogCapture.h"
#include "Reflection.h"
#include "content/tables/XmlFile.h"

namespace {

// The gap in the values shows that the number 5 is written, not the position in the list.
enum class Mood { Calm = 0, Angry = 5 };

struct Inner {
    float weight = 1.5f;
    std::vector<std::string> tags;
    RT_FIELDS(weight, tags)
};

// The fields cover one example of each supported kind. The root element uses only the last part of
// the full name, so Tests.Settings is written as <Settings>.
struct Settings {
    static constexpr std::string_view FullName = "Tests.Settings";
    std::string name = "default";
    int32_t volume = 7;
    uint8_t channel = 3;
    bool muted = false;
    double ratio = 0.1;
    Mood mood = Mood::Calm;
    std::array<int, 3> slots{1, 2, 3};
    std::vector<Inner> inners;
    std::optional<int64_t> account;
    RT_FIELDS(name, volume, channel, muted, ratio, mood, slots, inners, account)
};

struct Other {
    static constexpr std::string_view FullName = "Tests.Other";
    int32_t volume = 0;
    RT_FIELDS(volume)
};

// These values are chosen to be hard to write: markup characters, a carriage return, a control
// character, an empty list entry and an infinity. One third and 0.1f come back equal only if
// enough digits are written.
Settings Sample() {
    Settings s;
    s.name = "a <b> & \"c\"\r\n\x01 é";
    s.volume = -42;
    s.channel = 255;
    s.muted = true;
    s.ratio = 1.0 / 3.0;
    s.mood = Mood::Angry;
    s.slots = {9, 8, 7};
    s.inners = {{0.1f, {"x", ""}}, {-std::numeric_limits<float>::infinity(), {}}};
    s.account = 1234567890123;
    return s;
}

TEST(XmlFile, RoundTripsEveryPlainFieldKind) {
    Settings s = Sample();
    std::string xml = XmlFile::GetXmlContent(s);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings>\n", 0), 0u) << xml;
    EXPECT_NE(xml.find("<volume>-42</volume>"), std::string::npos);
    EXPECT_NE(xml.find("<mood>5</mood>"), std::string::npos);
    auto back = XmlFile::ReadXmlContent<Settings>(xml);
    // The result has to be checked before it is dereferenced below.
    ASSERT_TRUE(back);
    EXPECT_TRUE(rt::FieldsEqual(s, *back)) << xml;
    EXPECT_EQ(back->name, s.name);
    EXPECT_TRUE(std::isinf(back->inners[1].weight));
}

TEST(XmlFile, MissingFieldsKeepDefaultsAndUnknownContentIsIgnored) {
    // The byte order mark, the comment, the namespace attributes and the unknown element must all
    // be passed over without disturbing the known fields.
    auto s = XmlFile::ReadXmlContent<Settings>(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- saved --><Settings xmlns:x=\"urn:x\" x:a='1'>"
        "<unknown><deep/></unknown><volume> 12 </volume><name><![CDATA[<raw>]]>&#x263A;&#65;</name>"
        "<slots><item>4</item></slots></Settings>");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->volume, 12);
    EXPECT_EQ(s->name,
              "<raw>\xE2\x98\xBA"
              "A");
    // A short list fills the array from the front: the single item replaces the first slot, and
    // the other two keep their defaults.
    EXPECT_EQ(s->slots, (std::array<int, 3>{4, 2, 3}));
    EXPECT_EQ(s->channel, 3);
    EXPECT_FALSE(s->account);
}

// Not every text here is broken markup. "x" for an integer and 256 for a one-byte field are
// well-formed XML, but a value that does not fit refuses the whole document and does not fall back
// to the default.
TEST(XmlFile, ATextThatIsNotXmlLogsOnceAndCallsBackOnce) {
    const char* bad[] = {"not xml",
                         "<Settings><volume>1</Settings>",
                         "<Settings><volume>x</volume></Settings>",
                         "<Settings><channel>256</channel></Settings>",
                         "<Settings/><more/>",
                         "<!DOCTYPE x [<!ENTITY a \"b\">]><Settings/>",
                         "<Settings><name a=\"1></name></Settings>",
                         "<Settings><name>a</name>"};
    for (const char* text : bad) {
        rt::LogCapture log;
        int calls = 0;
        std::string message;
        auto s = XmlFile::ReadXmlContent<Settings>(text, [&](const std::string& m) {
            ++calls;
            message = m;
        });
        EXPECT_FALSE(s) << text;
        EXPECT_EQ(calls, 1) << text;
        EXPECT_EQ(message.rfind("Parse error: ", 0), 0u) << message;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].type, rt::LogType::Info);
        EXPECT_EQ(log.Lines()[0].text.rfind("XML File corrupted, try to create a new one (", 0), 0u);
    }
}

TEST(XmlFile, EntitiesAndCharacterDataDecode) {
    // An unknown reference is kept as its literal text; nothing expands beyond the five named entities.
    auto s = XmlFile::ReadXmlContent<Settings>(
        "<Settings><name>&lt;a&amp;b&gt; &#233;&#x41;<![CDATA[<raw>]]>&bogus;</name></Settings>");
    ASSERT_TRUE(s);
    // The literal is split because "A" is a hex digit and would otherwise join the escape before
    // it.
    EXPECT_EQ(s->name,
              "<a&b> \xC3\xA9"
              "A<raw>&bogus;");
}

// Both types have a volume field, yet nothing is read across: the root name decides before the
// fields are looked at.
TEST(XmlFile, ADocumentOfAnotherTypeIsEmptyWithoutALogLine) {
    rt::LogCapture log;
    int calls = 0;
    auto s = XmlFile::ReadXmlContent<Settings>(XmlFile::GetXmlContent(Other{}),
                                               [&](const std::string&) { ++calls; });
    EXPECT_FALSE(s);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(XmlFile, NestingIsCapped) {
    // Well-formed but deeper than allowed: refused, not walked.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    std::string error;
    // Parsing directly gives access to the error text. The typed read below must refuse the same
    // document.
    EXPECT_FALSE(XmlDocument::Parse("<Settings>" + deep + "</Settings>", error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
    EXPECT_FALSE(XmlFile::ReadXmlContent<Settings>("<Settings>" + deep + "</Settings>"));
}

TEST(XmlFile, FilesRoundTripAndAMissingFileIsEmpty) {
    std::string path = testing::TempDir() + "xmlfile_test.xml";
    ASSERT_TRUE(XmlFile::WriteXmlContent(Sample(), path));
    auto back = XmlFile::ReadXmlFile<Settings>(path);
    // The file is deleted once it has been read, so the second read of the same path finds nothing
    // and returns an empty result.
    std::remove(path.c_str());
    ASSERT_TRUE(back);
    EXPECT_TRUE(rt::FieldsEqual(Sample(), *back));
    EXPECT_FALSE(XmlFile::ReadXmlFile<Settings>(path));
    // Writing does not create the directories in the path. It reports the failure through its
    // return value.
    EXPECT_FALSE(XmlFile::WriteXmlContent(Sample(), testing::TempDir() + "no/such/dir/x.xml"));
}

}  // namespace
