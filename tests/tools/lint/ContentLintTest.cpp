/*
 * Runs the content lint over two small fixture folders and compares its formatted findings with
 * full expected lines, then tests the allow list on texts and findings written inline. The
 * component and asset types declared first exist so that the fixture documents have something to
 * name; they must be registered before the lint runs. The fixture class holds an application for
 * the length of a test and points the process-wide resource folder at the fixture, putting the
 * previous root back afterwards. Findings are compared as sorted text, so the tests fix what is
 * reported and not in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Application.h"
#include "ContentLint.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "ScriptableObject.h"
#include "Transform.h"
#include "ui/RichText.h"
#include "ui/Text.h"

namespace lint = ProjectVantor::Lint;

namespace {

// The component the scene and prefab fixtures carry. Its members give the lint different cases to
// tell apart: references that are set, unset or lead nowhere, a text that is no key, a key inside
// a record and a key held as plain text.
class Probe : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(Probe, rt::MonoBehaviour, "Lint.Probe")
public:
    // The names passed to the visitor are the ones a finding prints after the type's registered
    // name, as in "Lint.Probe.m_other". Renaming one here means changing the fixture documents and
    // the expected lines with it.
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_target", m_target);
        v("m_prefab", m_prefab);
        v("m_other", m_other);
        v("m_label", m_label);
        v("m_title", m_title);
        v("m_nameLocKey", m_nameLocKey);
    }
    struct Key {
        std::string _key;
        RT_FIELDS(_key)
    };
    rt::Ref<rt::Transform> m_target;
    rt::Ref<rt::GameObject> m_prefab;
    // Left without a target in the scene fixture, which gives the "unset" finding on Root/Panel,
    // while m_prefab there names Prefabs/Gone and gives "missing-path".
    rt::Ref<rt::GameObject> m_other;
    // Plain text that must never be taken for a reference or a key, even when its value looks like
    // a path.
    std::string m_label;
    Key m_title;
    std::string m_nameLocKey;
};

// Registered, but named by no fixture document and no code, so that the lint has one type to
// report as "unused-type". Using it in a fixture would remove that finding.
class Unused : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(Unused, rt::MonoBehaviour, "Lint.Unused")
public:
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }
};

// A data asset whose references sit one level down, in a list and in a nested record. The findings
// must spell the way to them: the second list entry is "m_prefabs[1]", counted from zero, and the
// record's member is "m_nested.m_ref".
class Asset : public rt::ScriptableObject {
    RT_OBJECT_INLINE_JSON(Asset, rt::ScriptableObject, "Lint.Asset")
public:
    struct Nested {
        rt::Ref<rt::GameObject> m_ref;
        // A number beside the reference: only m_ref can be unset, so zero here gives no finding.
        int m_count = 0;
        RT_FIELDS(m_ref, m_count)
    };
    template <class V>
    void Reflect(V& v) {
        ScriptableObject::Reflect(v);
        v("m_prefabs", m_prefabs);
        v("m_nested", m_nested);
    }
    std::vector<rt::Ref<rt::GameObject>> m_prefabs;
    Nested m_nested;
};

class Settings : public rt::ScriptableObject {
    RT_OBJECT_INLINE_JSON(Settings, rt::ScriptableObject, "Lint.Settings")
public:
    template <class V>
    void Reflect(V& v) {
        ScriptableObject::Reflect(v);
        v("m_supportedLanguages", m_supportedLanguages);
    }
    // Kept as a raw JSON value, so the type sets no shape for what the settings document holds
    // under this name.
    rt::Json m_supportedLanguages;
};

// Stands for the client's card asset: the lint knows it by its type's name.
class CardDocument : public rt::ScriptableObject {
    RT_OBJECT_INLINE_JSON(CardDocument, rt::ScriptableObject, "ProjectVantor.CardModel.Card")
public:
    template <class V>
    void Reflect(V& v) {
        ScriptableObject::Reflect(v);
        v("_cardName", _cardName);
    }
    std::string _cardName;
};

// Stands for the client's text binding component: the lint knows it by its type's name.
class LocalizeTextDocument : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(LocalizeTextDocument, rt::MonoBehaviour, "LocalizeText")
public:
    struct Key {
        std::string _key;
        RT_FIELDS(_key)
    };
    // A binding may name either kind of text component, or neither. With neither, it counts as
    // writing the text on its own object, so that text is no literal-text finding either.
    struct Data {
        rt::Ref<rt::Text> _text;
        rt::Ref<rt::RichText> _textMeshPro;
        Key _key;
        RT_FIELDS(_text, _textMeshPro, _key)
    };
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_data", m_data);
    }
    Data m_data;
};

// Relative, so the tests must run with the repository root as the working directory.
const std::filesystem::path kFixture = "tests/tools/lint/fixture";

class ContentLintTest : public testing::Test {
protected:
    // The application member is built before this runs, so these types are added to a runtime that
    // is already up. LocalizeTextDocument is left out on purpose: the test that needs it registers
    // it itself, and the first test's expected list does not mention it.
    void SetUp() override {
        for (const rt::TypeInfo* t : {&Probe::StaticType(), &Unused::StaticType(), &Asset::StaticType(),
                                      &Settings::StaticType(), &CardDocument::StaticType()})
            rt::TypeRegistry::Register(*t);
        // The root is shared by the whole process. It is read before it is replaced, so TearDown
        // can restore it even when a test sets yet another root in between.
        previousRoot_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(kFixture / "resources");
    }
    void TearDown() override { rt::ResourceFolder::SetRoot(previousRoot_); }

    rt::Application app_;
    std::filesystem::path previousRoot_;
};

// Turns findings into the lint's own one-line form, "kind | document | object | item", and sorts
// them, which makes the comparison independent of the order in which folders and files are walked.
std::vector<std::string> Formatted(const std::vector<lint::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(lint::Format(f));
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ContentLintTest, ReportsEachKindWithItsDocumentObjectAndField) {
    lint::Options options;
    // Documents under this folder are reported relative to it, as "Scenes/Main.json", while source
    // files keep the name of their source folder, as "code/Sample.h".
    options.resources = kFixture / "resources";
    options.sources = {kFixture / "code"};
    const lint::Report report = lint::Run(options);

    std::vector<std::string> expected = {
        // the code: a literal key and a constant's text; a key held in a variable is not followed
        "missing-key | code/Sample.h | line 5 | CODE_ONLY (English)",
        "missing-key | code/Sample.h | line 5 | CODE_ONLY (French)",
        "missing-key | code/Sample.h | line 6 | CODE_AND_PREFAB (English)",
        "missing-key | code/Sample.h | line 6 | CODE_AND_PREFAB (French)",
        // a list entry and a nested record of a data asset
        "missing-path | Data/Asset.json | - | Lint.Asset.m_prefabs[1] -> Prefabs/Gone",
        "unset | Data/Asset.json | - | Lint.Asset.m_nested.m_ref",
        // a plain-text key member of a prefab
        "missing-key | Prefabs/Thing.json | Thing | CODE_AND_PREFAB (English)",
        "missing-key | Prefabs/Thing.json | Thing | CODE_AND_PREFAB (French)",
        // a key under a category path is looked up by its last part; the engine's image without a sprite is
        // not a finding, nor is a text field that happens to look like a path
        "fault | Scenes/Main.json | - | components: unknown component type Nowhere.Type",
        "missing-key | Scenes/Main.json | Root/Panel | BODY (French)",
        "missing-path | Scenes/Main.json | Root/Panel | Lint.Probe.m_prefab -> Prefabs/Gone",
        "unset | Scenes/Main.json | Root/Panel | Lint.Probe.m_other",
        // a key column of a table, by row
        "missing-key | Tables/Quests.tsv | row 2 | ROW_MISSING (English)",
        "missing-key | Tables/Quests.tsv | row 2 | ROW_MISSING (French)",
        "unused-type | - | - | Lint.Unused",
        // a card document named otherwise than its key, or with no key; one named "LastSession" keeps its key
        "name-key | Cards/Misnamed.json | - | _cardName \"CARD_MISNAMED\" is not the asset's name Misnamed",
        "name-key | Cards/Unnamed.json | - | _cardName \"\" is not the asset's name Unnamed",
        // a card's name and description are shown from its key
        "missing-key | Cards/Misnamed.json | _cardName | CARD_MISNAMED (English)",
        "missing-key | Cards/Misnamed.json | _cardName | CARD_MISNAMED (French)",
        // a key one language file has and another lacks
        "missing-key | Localization/French.txt | - | BODY (English has it)",
    };
    // The list above is grouped by topic for reading; it has to be sorted the same way as
    // Formatted sorts before the two can be equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Formatted(report.findings), expected);
    // The counts include documents that gave no finding, so a walk that skipped a faultless
    // document fails here although the findings would still match.
    EXPECT_EQ(report.scenes, 1u);
    EXPECT_EQ(report.prefabs, 1u);
    EXPECT_EQ(report.dataAssets, 6u);
    EXPECT_EQ(report.languages, 2u);
}

// Texts in words that no binding writes, in a scene and a prefab; every language holding every key.
TEST_F(ContentLintTest, FindsLiteralTextsNoBindingWritesAndKeysALanguageLacks) {
    rt::TypeRegistry::Register(LocalizeTextDocument::StaticType());
    const std::filesystem::path resources = "tests/tools/lint/texts-fixture/resources";
    // Replaces the root chosen in SetUp, so that references resolve in the same folder the lint
    // reads. Both must name the same place.
    rt::ResourceFolder::SetRoot(resources);
    lint::Options options;
    options.resources = resources;
    const lint::Report report = lint::Run(options);
    // Only two groups are compared: literal texts, and keys missing from a language file. The
    // prefix test on "Localization/" drops missing keys reported for scenes, prefabs or assets,
    // and other kinds belong to the test above.
    std::vector<lint::Finding> texts;
    std::copy_if(report.findings.begin(), report.findings.end(), std::back_inserter(texts),
                 [](const lint::Finding& f) {
                     return f.kind == lint::Kind::LiteralText ||
                            (f.kind == lint::Kind::MissingKey && f.document.rfind("Localization/", 0) == 0);
                 });
    // Bound by reference (from its own object or another), or by a binding on its object that names no
    // target: not findings; nor are a counter, a glyph or an empty text.
    EXPECT_EQ(Formatted(texts), (std::vector<std::string>{
                                    "literal-text | Prefabs/Popup.json | Popup/Title | rt.WorldRichText \"Leave?\"",
                                    "literal-text | Scenes/Menu.json | Canvas/RawKey | rt.Text \"menu_back\"",
                                    "literal-text | Scenes/Menu.json | Canvas/Rich | rt.RichText \"<b>Ready</b>\"",
                                    "literal-text | Scenes/Menu.json | Canvas/Word | rt.Text \"BACK\"",
                                    "missing-key | Localization/English.txt | - | menu_only_french (French has it)",
                                    "missing-key | Localization/French.txt | - | menu_only_english (English has it)",
                                }));
    // Checked on the full report, because the filter above drops faults. A document that could not
    // be read would otherwise show only as texts that are absent.
    EXPECT_TRUE(std::none_of(report.findings.begin(), report.findings.end(),
                             [](const lint::Finding& f) { return f.kind == lint::Kind::Fault; }))
        << "the fixture reads without faults";
}

TEST(ContentLintAllowList, ParsesEntriesAndRefusesMalformedLines) {
    std::vector<std::string> errors;
    auto entries = lint::ParseAllowList(
        "# comment\n"
        "\n"
        "unset | Scenes/*.json | * | Lint.Probe.m_other | drawn only when set\n"
        "unused-type | - | - | Lint.Unused |\n"
        "missing-key | a | b | c\n"
        "no-such-kind | a | b | c | reason\n"
        "  missing-path|Data/Asset.json|-|*|  fixture | with a bar  \n",
        errors);
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, lint::Kind::Unset);
    EXPECT_EQ(entries[0].document, "Scenes/*.json");
    EXPECT_EQ(entries[0].item, "Lint.Probe.m_other");
    EXPECT_EQ(entries[0].reason, "drawn only when set");
    EXPECT_EQ(entries[0].line, 3);
    EXPECT_EQ(entries[1].kind, lint::Kind::MissingPath);
    EXPECT_EQ(entries[1].reason, "fixture | with a bar");
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "line 4: no reason given",
                          "line 5: expected kind | document | object | item | reason",
                          "line 6: unknown kind \"no-such-kind\"",
                      }));
}

// A pattern has to cover the whole text: "exact" does not match "exactly", and a leading "X" is
// enough to refuse "UIViewManager.*". A star may stand for nothing, as "*" against the empty text
// shows. Brackets are ordinary characters, so "m_list[1]" names that list entry and not "m_list1".
TEST(ContentLintAllowList, GlobMatchesOnlyWhatItSpells) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{
             {"*", "", true},
             {"*", "anything", true},
             {"Scenes/*.json", "Scenes/Game.json", true},
             {"Scenes/*.json", "Prefabs/Game.json", false},
             {"UIViewManager.*", "UIViewManager._exitPopup", true},
             {"UIViewManager.*", "XUIViewManager._exitPopup", false},
             {"a*b*c", "aXbYbZc", true},
             {"a*b*c", "aXbYc.", false},
             {"m_list[1]", "m_list[1]", true},
             {"m_list[1]", "m_list1", false},
             {"exact", "exactly", false},
         })
        EXPECT_EQ(lint::Matches(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
}

// Three findings meet two entries. The first entry covers only "_exitPopup" of kind "unset", so
// one finding is allowed and two fail; the second entry matches none of them and is returned as
// stale.
TEST(ContentLintAllowList, AllowedFindingsPassAndEntriesThatNameNothingAreStale) {
    lint::Report report;
    report.findings = {
        {lint::Kind::Unset, "Scenes/Game.json", "Game/HUD", "UIViewManager._exitPopup"},
        {lint::Kind::Unset, "Scenes/Game.json", "Game/HUD", "UIViewManager._cannon"},
        {lint::Kind::MissingKey, "Scenes/Game.json", "Game/HUD", "UIViewManager._exitPopup"},
    };
    std::vector<std::string> errors;
    auto entries = lint::ParseAllowList(
        "unset | Scenes/Game.json | Game/* | UIViewManager._exit* | being completed\n"
        "unused-type | - | - | Gone.Type | added by code\n",
        errors);
    // If a line were refused, the verdict below would be about fewer entries than written, so the
    // test stops here.
    ASSERT_TRUE(errors.empty());
    const lint::Verdict v = lint::Apply(report, entries);
    EXPECT_EQ(v.allowed, 1u);
    // the kind counts: the same subject under another kind is not allowed
    EXPECT_EQ(Formatted(v.failing),
              (std::vector<std::string>{
                  "missing-key | Scenes/Game.json | Game/HUD | UIViewManager._exitPopup",
                  "unset | Scenes/Game.json | Game/HUD | UIViewManager._cannon",
              }));
    ASSERT_EQ(v.stale.size(), 1u);
    EXPECT_EQ(v.stale[0]->item, "Gone.Type");
}

}  // namespace
