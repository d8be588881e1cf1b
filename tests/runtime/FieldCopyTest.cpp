// Cloning by direct field copy against cloning through a JSON document: the same copy for every field kind.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FieldCopy.h"
#include "ObjectTree.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "RuntimeFixture.h"
#include "Transform.h"

namespace {

using rt_test::Recorder;

// A nested record, used as a plain field, as a list element and inside an optional. It has no
// constructors, so the cases can fill it by position: a, s, scratch.
struct Entry {
    int a = 0;
    std::string s;
    int scratch = 5;  // not listed: starts fresh in a copy

    template <class V>
    void Reflect(V& v) {
        v("a", a);
        v("s", s);
    }
};

// Lists a value computed from its member, so it cannot be copied by address.
struct Halved {
    float half = 1;

    // The same function serves writing and reading. A writer takes whole from the member, a reader
    // overwrites whole, and the last line carries it back: half 2.5 is written as 5 and read back
    // as 2.5. The visitor sees the address of a local, which has no counterpart in the target
    // object.
    template <class V>
    void Reflect(V& v) {
        float whole = half * 2;
        v("whole", whole);
        half = whole / 2;
    }
};

// A one-byte type with gaps and a negative value, so a copy that lost the sign would show: -2 read
// as an unsigned byte is 254.
enum class Mode : int8_t { Off = 0, Slow = 3, Fast = -2 };

// An object owned by a component rather than attached to a game object. Its m_at points back into
// the hierarchy, so references inside owned objects have to be led to the copies too.
class Payload : public rt::Object {
    RT_OBJECT(Payload, rt::Object, "Tests.FieldCopy.Payload")
public:
    int m_count = 0;
    rt::Ref<rt::GameObject> m_at;
    int m_cache = 0;  // not listed

    template <class V>
    void Reflect(V& v) {
        v("m_count", m_count);
        v("m_at", m_at);
    }
};
RT_OBJECT_JSON(Payload)

class RichPayload : public Payload {
    RT_OBJECT(RichPayload, Payload, "Tests.FieldCopy.RichPayload")
public:
    std::string m_label;

    template <class V>
    void Reflect(V& v) {
        // The base list has to be visited here; without this call m_count and m_at would be
        // missing from a copy of the derived type.
        Payload::Reflect(v);
        v("m_label", m_label);
    }
};
RT_OBJECT_JSON(RichPayload)

class Kinds : public rt::MonoBehaviour {
    RT_OBJECT(Kinds, rt::MonoBehaviour, "Tests.FieldCopy.Kinds")
public:
    int32_t m_int = 0;
    uint64_t m_big = 0;
    double m_double = 0;
    float m_float = 0;
    bool m_flag = false;
    std::string m_text;
    Mode m_mode = Mode::Off;
    rt::Json m_json;
    Entry m_entry;
    Halved m_halved;
    std::vector<Entry> m_entries;
    std::array<int, 3> m_triple{};
    // The default entry makes it visible whether a copy replaces the fresh map or adds to it.
    std::map<std::string, int> m_counts{{"kept", 1}};
    std::optional<int> m_maybe;
    std::optional<Entry> m_maybeEntry;
    rt::Ref<rt::GameObject> m_inner;
    rt::Ref<Recorder> m_innerComponent;
    rt::Ref<rt::GameObject> m_outer;
    // Holds references to game objects and components side by side, and empty ones among them.
    std::vector<rt::Ref<rt::Object>> m_refs;
    // Declared as the base type but may hold a RichPayload, so a copy has to follow the object's
    // actual type.
    std::unique_ptr<Payload> m_payload;
    int m_runtime = 0;  // not listed

    // A field takes part in copying by being listed here. A new kind of field needs a member, a
    // line in this list and a case in EachFieldKindCopiesAsThroughJson that gives it a value other
    // than its default.
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_int", m_int);
        v("m_big", m_big);
        v("m_double", m_double);
        v("m_float", m_float);
        v("m_flag", m_flag);
        v("m_text", m_text);
        v("m_mode", m_mode);
        v("m_json", m_json);
        v("m_entry", m_entry);
        v("m_halved", m_halved);
        v("m_entries", m_entries);
        v("m_triple", m_triple);
        v("m_counts", m_counts);
        v("m_maybe", m_maybe);
        v("m_maybeEntry", m_maybeEntry);
        v("m_inner", m_inner);
        v("m_innerComponent", m_innerComponent);
        v("m_outer", m_outer);
        v("m_refs", m_refs);
        v("m_payload", m_payload);
    }
};
RT_OBJECT_JSON(Kinds)

// A component whose own list holds a computed value: copied through JSON.
class Computed : public rt::MonoBehaviour {
    RT_OBJECT(Computed, rt::MonoBehaviour, "Tests.FieldCopy.Computed")
public:
    float radius = 1;
    rt::Ref<rt::GameObject> m_inner;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        // Passes a local instead of the member, as Halved does, but in the component's own list:
        // radius 4 travels as 8 and comes back as 4.
        float diameter = radius * 2;
        v("m_diameter", diameter);
        radius = diameter / 2;
        v("m_inner", m_inner);
    }
};
RT_OBJECT_JSON(Computed)

// Two fields under one JSON name read back the same value: copied through JSON.
class SharedName : public rt::MonoBehaviour {
    RT_OBJECT(SharedName, rt::MonoBehaviour, "Tests.FieldCopy.SharedName")
public:
    int first = 0;
    int second = 0;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        // A JSON object holds one value per name, so first and second come back equal even when
        // they differ in the original. A copy by address would keep them apart and so disagree
        // with the document.
        v("m_value", first);
        v("m_value", second);
    }
};
RT_OBJECT_JSON(SharedName)

class MaybeTarget : public rt::MonoBehaviour {
    RT_OBJECT(MaybeTarget, rt::MonoBehaviour, "Tests.FieldCopy.MaybeTarget")
public:
    std::optional<rt::Ref<rt::GameObject>> m_target;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_target", m_target);
    }
};
RT_OBJECT_JSON(MaybeTarget)

class FieldCopy : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Registration makes the types known by the names that the JSON templates give in $type.
        for (const rt::TypeInfo* type :
             {&Payload::StaticType(), &RichPayload::StaticType(), &Kinds::StaticType(),
              &Computed::StaticType(), &SharedName::StaticType(), &MaybeTarget::StaticType()})
            rt::TypeRegistry::Register(*type);
        // Computed and SharedName are registered as well, although their lists cannot be copied by
        // address: their copy functions exist and refuse when called.
        rt::RegisterFieldCopy<Payload, RichPayload, Kinds, Computed, SharedName, MaybeTarget>();
    }

    // Root (Kinds, Recorder) with a child "Inner" (Recorder, Computed, SharedName) and a grandchild; a
    // template, as prefabs are.
    rt::GameObject* MakeTemplate() {
        auto* root = rt::ObjectTree::Read(rt::Json::parse(R"({"name": "Root", "tag": "Card", "layer": 5,
            "components": [{"$type": "rt.RectTransform", "m_SizeDelta": {"x": 200, "y": 80}},
                           {"$type": "Tests.FieldCopy.Kinds"}, {"$type": "Tests.Recorder"}],
            "children": [{"name": "Inner", "active": false,
                          "components": [{"$type": "Tests.Recorder"}, {"$type": "Tests.FieldCopy.Computed"},
                                         {"$type": "Tests.FieldCopy.SharedName"}],
                          "children": [{"name": "Leaf", "components": [{"$type": "rt.Transform",
                                        "m_LocalPosition": {"x": 1, "y": 2, "z": 3}}]}]}]})"),
                                          context_);
        // Lies outside the template, so copies must keep pointing at this very object. Each call
        // makes a new one, and outside_ belongs to the latest template.
        outside_ = rt::GameObject::Create("Outside");
        return root;
    }

    // The copy as the JSON document path makes it.
    static rt::GameObject* JsonClone(const rt::GameObject& original) {
        rt::JsonWriteContext out;
        std::vector<const rt::Object*> externals;
        out.externals = &externals;
        // The ids must be in place before writing: they tell references within the tree from those
        // that leave it, which are gathered in externals.
        AssignIds(original, out);
        rt::Json document = rt::ObjectTree::Write(original, out);
        rt::JsonReadContext in;
        // The reader gets the same list, so outer references lead back to the same objects. The
        // list is a local and has to outlive the resolving below.
        in.externals = &externals;
        rt::GameObject* copy = rt::ObjectTree::Read(document, in);
        // Resolved after the whole tree is read, since a reference on the root can name an object
        // further down that did not exist when the root was read.
        in.ResolveReferences();
        return copy;
    }

    // Numbers each visited game object and then its components, from 1 up: a first object with
    // three components takes 1 to 4, the next object 5. The numbers depend on the shape of the
    // tree and not on addresses, so two copies of one template get the same ids and their
    // documents can be compared.
    static void AssignIds(const rt::GameObject& root, rt::JsonWriteContext& out) {
        int64_t next = 0;
        rt::detail::VisitHierarchy(&root, true, [&](rt::GameObject* go) {
            out.localIds[go] = ++next;
            for (size_t i = 0; i < go->GetComponentCount(); ++i) out.localIds[go->GetComponentAt(i)] = ++next;
            return true;
        });
    }

    // A copy as a document: inner references by id, outer ones by the object they name.
    struct Described {
        rt::Json document;
        std::vector<const rt::Object*> externals;
    };
    // Writes with ids taken from the copy itself. A reference still leading into the original
    // finds no id there and turns up among the externals, where the comparison catches it.
    static Described Describe(const rt::GameObject& copy) {
        Described d;
        rt::JsonWriteContext out;
        out.externals = &d.externals;
        AssignIds(copy, out);
        d.document = rt::ObjectTree::Write(copy, out);
        return d;
    }

    // Clones the original both ways and compares the two descriptions: documents by content, outer
    // references by the identity of the objects. Unlisted fields do not appear in a document, so
    // UnlistedStateStartsFresh checks those. A failed ASSERT leaves this helper but not the test
    // that called it.
    void ExpectSameAsJson(const rt::GameObject& original) {
        rt::GameObject* direct = rt::ObjectTree::Clone(original);
        rt::GameObject* viaJson = JsonClone(original);
        ASSERT_NE(direct, nullptr);
        ASSERT_NE(viaJson, nullptr);
        // The original is a template, and cloning a template has to give another one.
        EXPECT_TRUE(direct->IsTemplate());
        Described a = Describe(*direct), b = Describe(*viaJson);
        EXPECT_EQ(a.document, b.document) << a.document.dump(1) << "\n" << b.document.dump(1);
        EXPECT_EQ(a.externals, b.externals);
    }

    rt::JsonReadContext context_;
    rt::GameObject* outside_ = nullptr;
};

// Looks up a child by name. The child must exist, as the result of Find is used unchecked.
rt::GameObject* Child(rt::GameObject* go, const char* name) {
    return go->GetTransform()->Find(name)->GetGameObject();
}

TEST_F(FieldCopy, EachFieldKindCopiesAsThroughJson) {
    // One way of filling the template before it is cloned; set gets the root and the object
    // outside it.
    struct Case {
        const char* name;
        std::function<void(rt::GameObject* root, rt::GameObject* outside)> set;
    };
    const std::vector<Case> cases = {
        {"nothing set", [](rt::GameObject*, rt::GameObject*) {}},
        {"numbers, flags and text",
         [](rt::GameObject* root, rt::GameObject*) {
             auto* k = root->GetComponent<Kinds>();
             k->m_int = -7;
             // The largest 64-bit unsigned value, 2^64 - 1. It fits neither a signed 64-bit
             // integer nor a double exactly, so a detour through either would change it.
             k->m_big = 18446744073709551615ull;
             // Neither 0.1 nor a third has an exact binary form, so the text in the document needs
             // enough digits to read back the same bits.
             k->m_double = 0.1;
             k->m_float = 1.0f / 3;
             k->m_flag = true;
             // Holds a two-byte UTF-8 character and quotes that JSON must escape. The space after
             // the second hex escape also ends it, since such an escape takes in every hex digit
             // that follows.
             k->m_text = "caf\xc3\xa9 \"quoted\"";
             k->SetEnabled(false);
         }},
        {"enums",
         [](rt::GameObject* root, rt::GameObject*) { root->GetComponent<Kinds>()->m_mode = Mode::Fast; }},
        {"free JSON",
         [](rt::GameObject* root, rt::GameObject*) {
             root->GetComponent<Kinds>()->m_json = rt::Json::parse(R"({"a": [1, 2, {"b": null}]})");
         }},
        {"nested records and lists",
         [](rt::GameObject* root, rt::GameObject*) {
             auto* k = root->GetComponent<Kinds>();
             k->m_entry = {4, "four", 44};
             k->m_entries = {{1, "one", 11}, {2, "two", 22}};
             k->m_triple = {3, 2, 1};
         }},
        {"a nested record with a computed value",
         [](rt::GameObject* root, rt::GameObject*) { root->GetComponent<Kinds>()->m_halved.half = 2.5f; }},
        {"maps merge into the fresh map",
         [](rt::GameObject* root, rt::GameObject*) {
             // Drops the default entry from the original. The fresh map of a copy still has it, so
             // merging gives a, b and kept, where replacing would give a and b.
             root->GetComponent<Kinds>()->m_counts = {{"a", 2}, {"b", 3}};
         }},
        {"optionals",
         [](rt::GameObject* root, rt::GameObject*) {
             auto* k = root->GetComponent<Kinds>();
             // Zero is a value here: an optional holding 0 must not come back empty.
             k->m_maybe = 0;
             k->m_maybeEntry = Entry{9, "nine", 99};
         }},
        {"references inside and outside",
         [](rt::GameObject* root, rt::GameObject* outside) {
             auto* k = root->GetComponent<Kinds>();
             rt::GameObject* inner = Child(root, "Inner");
             k->m_inner = Child(inner, "Leaf");
             k->m_innerComponent = inner->GetComponent<Recorder>();
             k->m_outer = outside;
             // The empty reference sits between two filled ones, so a copy that skipped it would
             // shift the entry for the root.
             k->m_refs = {rt::Ref<rt::Object>(inner->GetComponent<Computed>()), rt::Ref<rt::Object>(outside),
                          rt::Ref<rt::Object>(), rt::Ref<rt::Object>(root)};
         }},
        {"owned polymorphic objects",
         [](rt::GameObject* root, rt::GameObject* outside) {
             // Stored through a pointer to the base: a copy made as a plain Payload would lose
             // m_label and the type name.
             auto payload = std::make_unique<RichPayload>();
             payload->m_count = 3;
             payload->m_at = Child(root, "Inner");
             payload->m_label = "rich";
             payload->m_cache = 8;
             root->GetComponent<Kinds>()->m_payload = std::move(payload);
         }},
        {"components copied through JSON",
         [](rt::GameObject* root, rt::GameObject* outside) {
             rt::GameObject* inner = Child(root, "Inner");
             // Recorder has no registered field copy and goes through JSON, while Kinds on the
             // same object is copied directly. The references set here cross between levels in
             // both directions, so both ways of copying have to agree on which copy stands for
             // which original.
             root->GetComponent<Recorder>()->m_value = 12;
             root->GetComponent<Recorder>()->m_target = Child(inner, "Leaf");
             inner->GetComponent<Recorder>()->m_peer = root->GetComponent<Recorder>();
             inner->GetComponent<Recorder>()->m_target = outside;
             inner->GetComponent<Computed>()->radius = 4;
             inner->GetComponent<Computed>()->m_inner = root;
             inner->GetComponent<SharedName>()->first = 1;
             inner->GetComponent<SharedName>()->second = 2;
         }},
        {"names, flags, tags, layers and transforms",
         [](rt::GameObject* root, rt::GameObject*) {
             rt::GameObject* inner = Child(root, "Inner");
             // The pointer was fetched under the old name; after this, Child would no longer find
             // "Inner".
             inner->SetName("Renamed");
             inner->SetLayer(31);
             // The cast holds because MakeTemplate gives the root an rt.RectTransform.
             auto* rect = static_cast<rt::RectTransform*>(root->GetTransform());
             rect->SetAnchoredPosition({5, -6});
             rect->SetPivot({0, 1});
             inner->GetTransform()->SetLocalScale({2, 3, 4});
             inner->GetTransform()->SetLocalEulerAngles({0, 0, 45});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new template for each case keeps the settings of one from leaking into the next. It
        // also renews outside_, so it has to come before the call to set.
        rt::GameObject* root = MakeTemplate();
        c.set(root, outside_);
        ExpectSameAsJson(*root);
    }
}

// Checks the targets by address instead of against the JSON copy, so a mistake common to both ways
// of copying would still be seen.
TEST_F(FieldCopy, ReferencesLeadToTheCopiesOrStayOutside) {
    rt::GameObject* root = MakeTemplate();
    auto* k = root->GetComponent<Kinds>();
    rt::GameObject* inner = Child(root, "Inner");
    k->m_inner = inner;
    k->m_innerComponent = inner->GetComponent<Recorder>();
    k->m_outer = outside_;
    k->m_refs = {rt::Ref<rt::Object>(root->GetComponent<Recorder>()), rt::Ref<rt::Object>(outside_)};
    auto payload = std::make_unique<Payload>();
    payload->m_at = inner;
    k->m_payload = std::move(payload);

    rt::GameObject* copy = rt::ObjectTree::Clone(*root);
    auto* ck = copy->GetComponent<Kinds>();
    rt::GameObject* copyInner = Child(copy, "Inner");
    EXPECT_NE(copyInner, inner);
    EXPECT_EQ(ck->m_inner.Get(), copyInner);
    EXPECT_EQ(ck->m_innerComponent.Get(), copyInner->GetComponent<Recorder>());
    EXPECT_EQ(ck->m_outer.Get(), outside_);
    ASSERT_EQ(ck->m_refs.size(), 2u);
    EXPECT_EQ(ck->m_refs[0].Get(), copy->GetComponent<Recorder>());
    EXPECT_EQ(ck->m_refs[1].Get(), outside_);
    ASSERT_NE(ck->m_payload, nullptr);
    // Each component owns its payload through a unique_ptr, so sharing one object would delete it
    // twice.
    EXPECT_NE(ck->m_payload.get(), k->m_payload.get());
    EXPECT_EQ(ck->m_payload->m_at.Get(), copyInner);
}

TEST_F(FieldCopy, UnlistedStateStartsFresh) {
    rt::GameObject* root = MakeTemplate();
    auto* k = root->GetComponent<Kinds>();
    k->m_runtime = 9;
    // The listed and unlisted fields of one record part ways in the copy: a and s are carried
    // over, scratch goes back to its default 5.
    k->m_entry.scratch = 1;
    k->m_entries = {Entry{1, "one", 2}};
    k->m_maybeEntry = Entry{1, "one", 3};
    auto payload = std::make_unique<Payload>();
    payload->m_cache = 4;
    k->m_payload = std::move(payload);
    // Drops what was recorded up to here, so that the last check sees only what the cloning
    // causes.
    Take();

    rt::GameObject* copy = rt::ObjectTree::Clone(*root);
    auto* ck = copy->GetComponent<Kinds>();
    EXPECT_EQ(ck->m_runtime, 0);
    EXPECT_EQ(ck->m_entry.scratch, 5);
    ASSERT_EQ(ck->m_entries.size(), 1u);
    EXPECT_EQ(ck->m_entries[0].a, 1);
    EXPECT_EQ(ck->m_entries[0].scratch, 5);
    EXPECT_EQ(ck->m_maybeEntry->scratch, 5);
    EXPECT_EQ(ck->m_payload->m_cache, 0);
    EXPECT_FALSE(ck->IsAwake());
    EXPECT_TRUE(Take().empty());  // a template copy does not wake
}

TEST_F(FieldCopy, ListsThatCannotBeCopiedByAddressAreRefused) {
    rt::GameObject* root = MakeTemplate();
    rt::GameObject* inner = Child(root, "Inner");
    // The clone supplies target components of the same types, which the copy functions then fill
    // once more.
    rt::GameObject* copy = rt::ObjectTree::Clone(*root);
    rt::GameObject* copyInner = Child(copy, "Inner");
    rt::PointerMap<rt::Object*> copies;
    rt::JsonWriteContext out;
    rt::JsonReadContext in;
    // Keeps the addresses of the three locals above, so they have to outlive the calls in the
    // loop. The map can stay empty because no reference is set in this template.
    rt::FieldCopyContext context{&copies, &out, &in};

    struct Case {
        const rt::TypeInfo* type;
        bool direct;
    };
    for (Case c : {Case{&Kinds::StaticType(), true}, Case{&Computed::StaticType(), false},
                   Case{&SharedName::StaticType(), false}}) {
        SCOPED_TRACE(c.type->fullName);
        // Kinds sits on the root, the other two types on Inner.
        rt::GameObject* from = c.type == &Kinds::StaticType() ? root : inner;
        rt::GameObject* to = c.type == &Kinds::StaticType() ? copy : copyInner;
        rt::FieldCopyFunction copyFields = rt::FindFieldCopy(*c.type);
        ASSERT_NE(copyFields, nullptr);
        // The function returns true when it copied the fields and false when it refuses the list.
        // A refusal therefore differs from a type without registration, for which FindFieldCopy
        // returns null, as checked below.
        EXPECT_EQ(copyFields(*from->GetComponent(*c.type), *to->GetComponent(*c.type), context), c.direct);
    }
    EXPECT_EQ(rt::FindFieldCopy(Recorder::StaticType()), nullptr);  // not registered: through JSON
    EXPECT_EQ(rt::FindFieldCopy(rt::MonoBehaviour::StaticType()), nullptr);
}

// Every component of the collection's card tile is copied directly, and the copy matches the JSON one.
TEST_F(FieldCopy, EngineTypesCopyAsThroughJson) {
    rt::GameObject* root = rt::ObjectTree::Read(rt::Json::parse(R"({"name": "Tile", "$id": 1,
        "components": [{"$type": "rt.RectTransform", "m_AnchorMin": {"x": 0.5, "y": 0.5},
                        "m_SizeDelta": {"x": 120, "y": 160}}],
        "children": [{"name": "Level", "components": [{"$type": "rt.RectTransform"},
                      {"$type": "rt.Text", "m_Text": "Lv 3", "m_FontSize": 22, "m_Alignment": 4}]},
                     {"name": "Fill", "components": [{"$type": "rt.RectTransform"},
                      {"$type": "rt.Image", "m_Type": 3, "m_FillAmount": 0.25, "m_Color": {"r": 1, "g": 0, "b": 0, "a": 1}}]},
                     {"name": "Use", "components": [{"$type": "rt.RectTransform"}, {"$type": "rt.Image", "$id": 7},
                      {"$type": "rt.Button", "m_TargetGraphic": {"$ref": 7},
                       "m_OnClick": {"m_PersistentCalls": [{"m_Target": {"$ref": 1}, "m_MethodName": "Use"}]}}]}]})"),
                                                context_);
    // Connects the button to its image and its click target to the root. The original must hold
    // these before it is cloned, or both copies would agree on empty references.
    context_.ResolveReferences();
    ASSERT_NE(root, nullptr);
    for (const rt::TypeInfo* type : {&rt::Transform::StaticType(), &rt::RectTransform::StaticType()})
        EXPECT_NE(rt::FindFieldCopy(*type), nullptr) << type->fullName;
    // A type without a copy function would go through JSON, and the comparison below would then
    // set JSON against JSON and prove nothing.
    for (const char* name : {"rt.Text", "rt.Image", "rt.Button"}) {
        const rt::TypeInfo* type = rt::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(rt::FindFieldCopy(*type), nullptr) << name;
    }
    ExpectSameAsJson(*root);
}

// An optional reference into the hierarchy leads to the copy (the document reader cannot yet read one back).
TEST_F(FieldCopy, OptionalReferencesIntoTheHierarchyLeadToTheCopy) {
    auto* root = rt::ObjectTree::Read(rt::Json::parse(R"({"name": "Root",
        "components": [{"$type": "Tests.FieldCopy.MaybeTarget"}], "children": [{"name": "Inner"}]})"),
                                      context_);
    // Set from code, after the tree is read, and checked against the clone itself instead of a
    // JSON copy.
    root->GetComponent<MaybeTarget>()->m_target = rt::Ref<rt::GameObject>(Child(root, "Inner"));
    rt::GameObject* copy = rt::ObjectTree::Clone(*root);
    auto& target = copy->GetComponent<MaybeTarget>()->m_target;
    // Has to stop the test on failure, since the next line reads through the optional.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->Get(), Child(copy, "Inner"));
}

}  // namespace
