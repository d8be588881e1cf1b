/*
 * Checks a game's resource tree by reading scenes, prefabs and data assets with the runtime's own
 * loaders and comparing the objects they give with the JSON they came from. Run builds a Linter,
 * which walks the files in sorted order and gathers findings, the component types in use and the
 * localization keys met on the way. Keys and unused types are judged at the end, since both need
 * what the earlier passes collected. The resulting Report then goes to Apply, which sorts its
 * findings by an allow list that ParseAllowList reads from text.
 */
#include "ContentLint.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "AssetReferences.h"
#include "Component.h"
#include "GameObject.h"
#include "Log.h"
#include "LogCapture.h"
#include "ObjectTree.h"
#include "Reflection.h"
#include "Resources.h"
#include "Transform.h"

namespace ProjectVantor::Lint {
namespace {

using rt::Json;
namespace fs = std::filesystem;

// Indexed by the numeric value of Kind, so the order must follow the enum. The same words are
// printed by Format and read back from allow lists, so changing one also breaks the allow-list
// lines that use it.
constexpr std::string_view kKindNames[kKindCount] = {"unset", "unused-type", "missing-key", "missing-path",
                                                     "fault", "name-key",    "literal-text"};
// A card takes its asset's name as its name key when it is validated, unless the asset has this name.
constexpr std::string_view kCardType = "ProjectVantor.CardModel.Card";
constexpr std::string_view kCardKeepingItsKey = "LastSession";
// A text no document holds: a reference field is the one whose reading asks the resolver for it.
constexpr std::string_view kProbe = "\x01lint-probe";

// Searching backwards from position 0 tests the prefix alone: "rt.Text" passes, while a name with
// "rt." further in does not.
bool IsEngineType(const rt::TypeInfo& type) {
    return type.fullName.rfind("rt.", 0) == 0;
}

// Text of blanks alone gives an empty string. A newline is not stripped, as the callers have
// already split their input into lines or cells.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// One step of a path into a written value: a member name or a list position.
struct Step {
    // Read when isIndex is false; otherwise index holds the step and this stays empty.
    std::string member;
    size_t index = 0;
    bool isIndex = false;
};

// The steps m_items, 2, m_icon give "m_items[2].m_icon", or "m_items[].m_icon" with anyIndex,
// which lets all positions of a list share one text. A dot goes before a member unless it comes
// first.
std::string PathText(const std::vector<Step>& path, bool anyIndex) {
    std::string out;
    for (const Step& s : path) {
        if (s.isIndex) {
            out += anyIndex ? std::string("[]") : fmt::format("[{}]", s.index);
        } else {
            if (!out.empty()) out += '.';
            out += s.member;
        }
    }
    return out;
}

// Follows the path into root itself, so the caller can write through the result. Each step is
// checked before it is taken, so a path that does not fit gives null and adds nothing to root.
Json* At(Json& root, const std::vector<Step>& path) {
    Json* at = &root;
    for (const Step& s : path) {
        if (s.isIndex) {
            if (!at->is_array() || s.index >= at->size()) return nullptr;
            at = &(*at)[s.index];
        } else {
            if (!at->is_object() || !at->contains(s.member)) return nullptr;
            at = &(*at)[s.member];
        }
    }
    return at;
}

// Plain-text members that hold a localization key (keys of the key type are recognised by their form).
bool IsKeyMember(std::string_view member) {
    // Anchored at the end alone and blind to case: "m_titleLocKey" matches, "nameKeyId" does not.
    // Static, so the pattern is compiled once.
    static const std::regex keyName("(LocKey|LocalizationKey|NameKey|TextKey|ReasonKeys|LocalizationKeys)$",
                                    std::regex::icase);
    return std::regex_search(member.begin(), member.end(), keyName);
}

// The text of a tutorial panel's speech bubble, which the panels screen localizes.
bool IsBubbleText(const std::vector<Step>& path, std::string_view member) {
    // The path holds the steps above the member, so the bubble list may be any number of levels
    // up.
    return member == "m_text" &&
           std::any_of(path.begin(), path.end(), [](const Step& s) { return s.member == "m_speechBubbles"; });
}

// The localization file rule: key up to the first '=', lines without one skipped, a CR before LF dropped.
std::set<std::string> ReadLanguageKeys(const std::string& text) {
    // "A=B=C" gives the key "A". Blanks around a key are kept as part of it, and a repeated key
    // counts once.
    std::set<std::string> keys;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        keys.insert(line.substr(0, eq));
    }
    return keys;
}

// Keeps what follows the last slash: "Menu/Main/START" becomes "START", and a key without a slash
// stays whole.
std::string LookupKey(const std::string& key) {
    size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Serves for one run: the passes add to shared members and Run moves the report out at the end.
class Linter {
public:
    explicit Linter(const Options& options) : options_(options) {}

    // The order matters. LintFile fills held_, which UnusedTypes reads, and both LintFile and
    // ScanSources fill keys_, which CheckKeys compares with the languages loaded at the start.
    Report Run() {
        LoadLanguages();
        std::vector<fs::path> files;
        // With an error code the iterator does not throw on a directory it cannot list: the walk
        // ends there and the files found so far are still linted.
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(options_.resources, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        // Directory listings come in no fixed order; sorting keeps the findings in the same order
        // from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) LintFile(file);
        for (const fs::path& dir : options_.sources) ScanSources(dir);
        UnusedTypes();
        CheckKeys();
        // A member is not moved by a plain return, so without the explicit move the whole report
        // would be copied.
        return std::move(report_);
    }

private:
    // Where a key was met. The object is a path of object names, a "row N" of a table, a "line N"
    // of a source file, "_cardName", or "-" for a data asset.
    struct KeyUse {
        std::string document, object;
    };

    void Add(Kind kind, std::string document, std::string object, std::string item) {
        report_.findings.push_back({kind, std::move(document), std::move(object), std::move(item)});
    }

    // Languages of the localization service's configuration, else every text file under Localization/.
    void LoadLanguages() {
        std::vector<std::string> names;
        std::string text;
        if (rt::Resources::ReadText("Services/LocalizationManager", text)) {
            if (auto doc = rt::ParseJson(text); doc && doc->is_object()) {
                auto langs = doc->find("m_supportedLanguages");
                if (langs != doc->end() && langs->is_array())
                    for (const Json& l : *langs)
                        if (l.is_object() && l.contains("m_filename") && l["m_filename"].is_string())
                            names.push_back(l["m_filename"].get<std::string>());
            }
        }
        // Reached when the configuration is absent, is not a JSON object or lists no usable file
        // name. Stems are taken because ReadText is given resource paths without an extension.
        if (names.empty()) {
            std::error_code ec;
            for (auto& e : fs::directory_iterator(options_.resources / "Localization", ec))
                if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
            std::sort(names.begin(), names.end());
        }
        for (const std::string& name : names) {
            std::string content;
            // A language whose file cannot be read is reported once and left out of languages_;
            // otherwise each key in use would be reported as missing from it.
            if (!rt::Resources::ReadText("Localization/" + name, content)) {
                Add(Kind::Fault, "Services/LocalizationManager.json", "-",
                    "no language file Localization/" + name);
                continue;
            }
            languages_.emplace_back(name, ReadLanguageKeys(content));
        }
        report_.languages = languages_.size();
    }

    // Sorts a file first by extension, then by the shape of its JSON. The tests run from scene to
    // prefab to data asset and the first that fits wins, so a document with "roots" is a scene
    // whatever else it holds.
    void LintFile(const fs::path& file) {
        const std::string relative = fs::relative(file, options_.resources).generic_string();
        const std::string ext = file.extension().string();
        if (ext == ".tsv") {
            ++report_.otherFiles;
            LintTable(file, relative);
            return;
        }
        if (ext != ".json") {
            ++report_.otherFiles;
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string error;
        auto doc = rt::ParseJson(buffer.str(), &error);
        if (!doc) {
            Add(Kind::Fault, relative, "-", "not JSON: " + error);
            return;
        }
        if (!doc->is_object()) {
            ++report_.otherFiles;
            return;
        }
        // Drops the extension to get the path the loader takes: "Cards/Strike.json" has 17
        // characters, less 5 for ".json" leaves "Cards/Strike".
        const std::string resourcePath = relative.substr(0, relative.size() - ext.size());
        // Lives until the end of the function, so errors logged while objects are read, written
        // back or destroyed are still gathered and charged to this document below.
        rt::LogCapture log;
        if (auto roots = doc->find("roots"); roots != doc->end()) {
            ++report_.scenes;
            LintObjects(*roots, relative, true);
        } else if (IsPrefab(*doc)) {
            ++report_.prefabs;
            LintObjects(*doc, relative, false);
        } else if (doc->contains("$type")) {
            ++report_.dataAssets;
            LintAsset(*doc, relative, resourcePath);
        } else {
            ++report_.otherFiles;
        }
        for (const auto& line : log.Lines())
            if (line.type == rt::LogType::Error || line.type == rt::LogType::Exception)
                Add(Kind::Fault, relative, "-", "log: " + line.text);
    }

    // When "$type" is there it alone decides, so a data asset with a member called "children" is
    // not taken for a prefab. The member names count just for documents without a type.
    static bool IsPrefab(const Json& doc) {
        auto t = doc.find("$type");
        if (t != doc.end()) return t->is_string() && t->get<std::string>() == "rt.GameObject";
        return doc.contains("components") || doc.contains("children");
    }

    // The reference guard in the resolver has a name so that it lasts through the ResolveAsset
    // call; an unnamed temporary would be gone before that call began.
    rt::JsonReadContext ReadContext() {
        rt::JsonReadContext c;
        c.resolveAsset = [](std::string_view path, const rt::TypeInfo& type) {
            rt::AssetReferences::ReferenceLoad forField;
            return rt::ObjectTree::ResolveAsset(path, type);
        };
        return c;
    }

    // Faults the read reported; unresolved paths are reported by the field walk, with their object.
    void ReadFaults(const rt::JsonReadContext& c, const std::string& document) {
        // Relies on the wording of the reader's message. If ": no asset " changed there, an
        // unresolved path would be reported twice, here and by Walk.
        for (const std::string& e : c.errors)
            if (e.find(": no asset ") == std::string::npos) Add(Kind::Fault, document, "-", e);
    }

    // Reads all roots with one shared context, resolves their references once, then lints the live
    // objects beside their JSON nodes. A prefab is treated as a single root.
    void LintObjects(const Json& nodes, const std::string& document, bool scene) {
        rt::JsonReadContext c = ReadContext();
        std::vector<std::pair<const Json*, rt::GameObject*>> roots;
        auto readOne = [&](const Json& node) {
            if (!node.is_object()) return;
            // Read may give null. The pair is kept all the same, and both loops below skip it.
            roots.emplace_back(&node, rt::ObjectTree::Read(node, c));
        };
        if (scene) {
            if (!nodes.is_array()) {
                Add(Kind::Fault, document, "-", "roots: expected a list");
                return;
            }
            for (const Json& node : nodes) readOne(node);
        } else {
            readOne(nodes);
        }
        c.ResolveReferences();
        ReadFaults(c, document);
        LiteralTexts(nodes, document, scene);
        for (auto [node, go] : roots)
            if (go) VisitObject(*node, *go, document, "");
        // A separate loop, so that no root is destroyed while another is still being visited:
        // LintFields writes references back, and these may point into other roots.
        for (auto [node, go] : roots)
            if (go) rt::DestroyImmediate(go);
    }

    // A text the document writes in words (any letter), shown as it stands because no localization binding
    // writes it: a binding ({"_key": ...} beside "_text" or "_textMeshPro") names its target, and a
    // LocalizeText naming neither binds the texts of its own object.
    void LiteralTexts(const Json& nodes, const std::string& document, bool scene) {
        // Holds ids as dumped JSON, so numbers and strings can both serve as ids: a "$ref" of 12
        // matches an "$id" of 12 but not "12".
        std::set<std::string> bound;
        std::function<void(const Json&)> bindings = [&](const Json& v) {
            if (v.is_object()) {
                auto key = v.find("_key");
                if (key != v.end() && key->is_object())
                    for (const char* target : {"_text", "_textMeshPro"})
                        if (auto t = v.find(target); t != v.end() && t->is_object() && t->contains("$ref"))
                            bound.insert((*t)["$ref"].dump());
                for (const auto& member : v) bindings(member);
            } else if (v.is_array()) {
                for (const Json& e : v) bindings(e);
            }
        };
        // The whole document is searched for bindings before any text is judged, since a binding
        // may stand after its text or on a different object.
        bindings(nodes);
        // Find gives null for a type that is not registered; isText then leaves that type out of
        // its test.
        const rt::TypeInfo* text = rt::TypeRegistry::Find("rt.Text");
        const rt::TypeInfo* rich = rt::TypeRegistry::Find("rt.RichText");
        auto isText = [&](const Json& entry) {
            if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) return false;
            const rt::TypeInfo* type = rt::TypeRegistry::Find(entry["$type"].get<std::string>());
            return type && ((text && type->IsA(*text)) || (rich && type->IsA(*rich)));
        };
        // True for a LocalizeText whose "m_data" refers to neither target. One such entry exempts
        // the texts among the same object's components, but not those of its children.
        auto targetless = [](const Json& entry) {
            if (!entry.is_object() || entry.value("$type", Json()) != "LocalizeText") return false;
            const Json data = entry.value("m_data", Json::object());
            auto names = [&](const char* target) {
                auto t = data.find(target);
                return t != data.end() && t->is_object() && t->contains("$ref");
            };
            return !names("_text") && !names("_textMeshPro");
        };
        std::function<void(const Json&, const std::string&)> visit = [&](const Json& node, const std::string& parent) {
            if (!node.is_object()) return;
            const std::string name = node.value("name", std::string());
            const std::string path = parent.empty() ? name : parent + "/" + name;
            const Json comps = node.value("components", Json::array());
            const bool own = comps.is_array() && std::any_of(comps.begin(), comps.end(), targetless);
            if (comps.is_array())
                for (const Json& entry : comps) {
                    if (!isText(entry) || own) continue;
                    // A text without an "$id" cannot be the target of a reference, so it goes on
                    // to the letter test.
                    if (entry.contains("$id") && bound.count(entry["$id"].dump())) continue;
                    const std::string shown = entry.value("m_Text", std::string());
                    // "100%" passes and "Wave 3" is reported. The cast is needed because isalpha
                    // is undefined for negative char values.
                    if (std::any_of(shown.begin(), shown.end(),
                                    [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
                        Add(Kind::LiteralText, document, path,
                            entry["$type"].get<std::string>() + " \"" + shown + "\"");
                }
            if (auto children = node.find("children"); children != node.end() && children->is_array())
                for (const Json& child : *children) visit(child, path);
        };
        // A prefab's document is itself the one node; a scene's is a list of them.
        if (!scene) return visit(nodes, "");
        if (nodes.is_array())
            for (const Json& node : nodes) visit(node, "");
    }

    // Walks the JSON tree and the live object tree side by side, so that LintFields gets each
    // component together with the entry it was read from.
    void VisitObject(const Json& node, rt::GameObject& go, const std::string& document,
                     const std::string& parent) {
        const std::string path = parent.empty() ? go.GetName() : parent + "/" + go.GetName();
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            std::map<const rt::TypeInfo*, size_t> seen;
            for (const Json& entry : *comps) {
                if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) continue;
                const rt::TypeInfo* type = rt::TypeRegistry::Find(entry["$type"].get<std::string>());
                if (!type) continue;
                // Recorded from the document, before a live component is looked for, so a type
                // counts as used even if no component is found for the entry.
                held_.insert(type->fullName);
                rt::Component* component = nullptr;
                if (type->IsA(rt::Transform::StaticType())) {
                    component = go.GetTransform();
                } else {
                    // Pairs the n-th entry of a type with the n-th live component of exactly that
                    // type. For the second such entry wanted is 1: the first match lowers it to 0
                    // and the second is taken. Components of other types do not lower it, as the
                    // type test comes first.
                    size_t wanted = seen[type]++;
                    for (size_t i = 0; i < go.GetComponentCount(); ++i) {
                        rt::Component* at = go.GetComponentAt(i);
                        if (&at->GetType() == type && wanted-- == 0) {
                            component = at;
                            break;
                        }
                    }
                }
                if (component) LintFields(*component, entry, document, path);
            }
        }
        if (auto children = node.find("children"); children != node.end() && children->is_array()) {
            size_t i = 0;
            rt::Transform* t = go.GetTransform();
            for (const Json& child : *children) {
                // Skipped without moving i, so i counts object nodes and can fall behind the
                // position in the list.
                if (!child.is_object()) continue;
                // Fewer live children than nodes ends the walk of this level, as GetChild has
                // nothing to give for the rest.
                if (i >= static_cast<size_t>(t->GetChildCount())) break;
                VisitObject(child, *t->GetChild(i++)->GetGameObject(), document, path);
            }
        }
    }

    // A data asset as the client gets it: through the resources loader (which may be a type's own loader),
    // read afresh so that its faults are heard now.
    void LintAsset(const Json& doc, const std::string& document, const std::string& resourcePath) {
        // LintFile calls this for documents that contain "$type", which this lookup on a constant
        // document relies on. The type's value may still be something other than a string, hence
        // the tests below.
        const Json& t = doc["$type"];
        if (t.is_string() && t.get<std::string>() == kCardType) LintCardName(doc, document, resourcePath);
        const rt::TypeInfo* type = t.is_string() ? rt::TypeRegistry::Find(t.get<std::string>()) : nullptr;
        if (!type) {
            Add(Kind::Fault, document, "-", "unknown type " + rt::DescribeJson(t));
            return;
        }
        rt::Resources::Unload(resourcePath);
        rt::Object* asset = nullptr;
        {
            // The inner scope ends this capture before LintFields runs, so it holds what the load
            // logged and nothing later.
            rt::LogCapture log;
            asset = rt::Resources::Load(resourcePath, *type);
            for (const auto& line : log.Lines()) {
                const bool read = line.type == rt::LogType::Warning &&
                                  line.text.rfind("Resources: ", 0) == 0 &&
                                  line.text.find(": no asset ") == std::string::npos &&
                                  line.text.find("no resource at") == std::string::npos;
                // "Resources: " is 11 characters, so the finding starts at the message proper.
                // Missing assets are left out here because Walk reports them with their field.
                if (read) Add(Kind::Fault, document, "-", line.text.substr(11));
            }
        }
        if (!asset) {
            Add(Kind::Fault, document, "-", type->fullName + " does not load");
            return;
        }
        LintFields(*asset, doc, document, "-");
    }

    void LintCardName(const Json& doc, const std::string& document, const std::string& resourcePath) {
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // the name.
        const std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
        const auto stored = doc.find("_cardName");
        // A missing or non-string "_cardName" counts as empty, which differs from the asset's name
        // and is reported unless the asset is the exempt one.
        const std::string key = stored != doc.end() && stored->is_string() ? stored->get<std::string>() : "";
        if (name != key && name != kCardKeepingItsKey)
            Add(Kind::NameKey, document, "-", "_cardName \"" + key + "\" is not the asset's name " + name);
        // The card's name and description are shown from its key.
        if (!key.empty()) {
            // The key itself is the name's text and the key with "_DESC" the description's:
            // "Strike" asks the languages for "Strike" and "Strike_DESC".
            NameKey(key, document, "_cardName");
            NameKey(key + "_DESC", document, "_cardName");
        }
    }

    // Writes the object back (every reference it holds as an outside object) and walks what it wrote beside
    // what the document said.
    void LintFields(const rt::Object& object, const Json& source, const std::string& document,
                    const std::string& objectPath) {
        const rt::TypeInfo& type = object.GetType();
        const bool client = !IsEngineType(type);
        if (client && dynamic_cast<const rt::Component*>(&object)) ++report_.components;
        Json written = Json::object();
        std::vector<const rt::Object*> externals;
        // With an externals list set, a held reference is written as an object with the sole
        // member "$ext", which Walk takes as a filled reference.
        rt::JsonWriteContext w;
        w.externals = &externals;
        object.WriteJson(written, w);
        std::vector<Step> path;
        // The written value is passed twice: once as the root, which IsReference needs whole for
        // its probe, and once as the place where the walk stands.
        Walk(type, written, written, &source, path, client, document, objectPath);
    }

    // The members the nearest engine type below a client type writes: those are the engine's own, optional
    // as the engine has them.
    const std::set<std::string>& EngineMembers(const rt::TypeInfo& type) {
        // The empty entry is made before anything is known, so a type with no engine base, or one
        // whose base cannot be created, is also remembered and not tried again. References into a
        // std::map stay valid as it grows, so returning one is sound.
        auto [it, fresh] = engineMembers_.try_emplace(&type);
        if (!fresh) return it->second;
        const rt::TypeInfo* base = type.base;
        while (base && !IsEngineType(*base)) base = base->base;
        if (!base || !base->create) return it->second;
        std::unique_ptr<rt::Object> made(base->create());
        if (!made) return it->second;
        Json written = Json::object();
        std::vector<const rt::Object*> externals;
        rt::JsonWriteContext w;
        w.externals = &externals;
        made->WriteJson(written, w);
        // Taken from a default object of the base, so the names are those its writer puts out at
        // top level.
        for (auto m = written.begin(); m != written.end(); ++m) it->second.insert(m.key());
        return it->second;
    }

    // Descends the written value, taking the document's value along as source, which is null where
    // the document has no such member. Written values show fields the document never mentions,
    // which is how unset references are found. Strings, numbers and booleans match no branch and
    // end the descent.
    void Walk(const rt::TypeInfo& type, const Json& root, const Json& value, const Json* source,
              std::vector<Step>& path, bool client, const std::string& document,
              const std::string& objectPath) {
        const std::string item = [&] { return type.fullName + "." + PathText(path, false); }();
        if (value.is_null()) {
            // The document gives a text but the object wrote null: if the field is a reference,
            // its path did not resolve.
            const bool named = source && source->is_string() && !source->get<std::string>().empty();
            // A persistent call's object argument is empty for calls that take none.
            const bool argument = std::any_of(path.begin(), path.end(),
                                              [](const Step& s) { return s.member == "m_Arguments"; });
            // Compares the first step alone, so everything beneath an engine member counts as the
            // engine's.
            const bool engineField = !path.empty() && EngineMembers(type).count(path.front().member) > 0;
            // A path that fails to resolve is reported for engine types too, whereas an empty
            // field matters just for a client type's own members.
            if (!named && (!client || argument || engineField)) return;
            // Null may also stand for an empty value that is no reference. This test comes last
            // because its first run for a field builds and reads a whole object.
            if (!IsReference(type, root, path)) return;
            ++report_.referenceFields;
            if (named)
                Add(Kind::MissingPath, document, objectPath, item + " -> " + source->get<std::string>());
            else
                Add(Kind::Unset, document, objectPath, item);
            return;
        }
        if (value.is_object()) {
            // The size test keeps an object that merely has a "$ext" member among others from
            // being counted as a reference; such an object is walked.
            if (value.contains("$ext") && value.size() == 1) {
                ++report_.referenceFields;
                return;
            }
            // The written form of a localization key value: "_key" with a string and nothing
            // beside it.
            if (client && value.size() == 1 && value.contains("_key") && value["_key"].is_string()) {
                NameKey(value["_key"].get<std::string>(), document, objectPath);
                return;
            }
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (it.key() == "$type") continue;
                const Json* sub = source && source->is_object() && source->contains(it.key())
                                      ? &(*source)[it.key()]
                                      : nullptr;
                // Checked before the member is pushed, so path still names the enclosing levels.
                // The member is walked afterwards as well, since it may be an object with more
                // fields inside.
                if (client && (IsKeyMember(it.key()) || IsBubbleText(path, it.key()))) {
                    if (it->is_string()) NameKey(it->get<std::string>(), document, objectPath);
                    if (it->is_array())
                        for (const Json& k : *it)
                            if (k.is_string()) NameKey(k.get<std::string>(), document, objectPath);
                }
                // One path vector is shared by the whole descent, so each push needs its pop or
                // later findings would name the wrong field.
                path.push_back({it.key(), 0, false});
                Walk(type, root, *it, sub, path, client, document, objectPath);
                path.pop_back();
            }
            return;
        }
        if (value.is_array()) {
            for (size_t i = 0; i < value.size(); ++i) {
                // The written list can be longer than the document's; positions past the source's
                // end are walked without one.
                const Json* sub =
                    source && source->is_array() && i < source->size() ? &(*source)[i] : nullptr;
                path.push_back({{}, i, true});
                Walk(type, root, value[i], sub, path, client, document, objectPath);
                path.pop_back();
            }
        }
    }

    // Whether the empty value at the path is a reference: a fresh object reading the written fields with the
    // probe text there asks the resolver for it. Cached per type and path (list positions alike).
    bool IsReference(const rt::TypeInfo& type, const Json& written, const std::vector<Step>& path) {
        // With positions left out, m_list[0] and m_list[7] share a key and are probed once for the
        // type.
        const std::string key = type.fullName + "|" + PathText(path, true);
        if (auto it = probed_.find(key); it != probed_.end()) return it->second;
        bool asked = false;
        // A copy, because the probe text is written into it while the walk is still reading the
        // original.
        Json probe = written;
        if (Json* leaf = At(probe, path)) {
            *leaf = std::string(kProbe);
            std::unique_ptr<rt::Object> fresh(type.create ? type.create() : nullptr);
            if (fresh) {
                rt::JsonReadContext c;
                // Answers null to all requests and just notes whether the probe text was among
                // them. Other paths in the copy may be asked for too, so the text has to be
                // compared.
                c.resolveAsset = [&](std::string_view p, const rt::TypeInfo&) -> rt::Object* {
                    if (p == kProbe) asked = true;
                    return nullptr;
                };
                fresh->ReadJson(probe, c);
                c.fixups.clear();  // they point into the fresh object
            }
        }
        // A type that cannot be created is stored as false, so its empty fields are not reported.
        probed_[key] = asked;
        return asked;
    }

    void NameKey(const std::string& key, const std::string& document, const std::string& object) {
        if (key.empty()) return;
        // Uses are filed under the shortened key, so "Menu/START" and "Shop/START" meet in one
        // entry and are looked up as "START".
        keys_[LookupKey(key)].push_back({document, object});
    }

    // Tables: the cells of key columns ("TextKey", "Description", any "...Key" column).
    void LintTable(const fs::path& file, const std::string& document) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        std::vector<size_t> keyColumns;
        int row = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> cells;
            std::stringstream ss(line);
            std::string cell;
            while (std::getline(ss, cell, '\t')) cells.push_back(cell);
            // The first row names the columns and picks those to read; it holds no keys itself.
            if (row++ == 0) {
                for (size_t i = 0; i < cells.size(); ++i) {
                    const std::string& h = cells[i];
                    // The length test comes first, since h.size() - 3 is unsigned and would wrap
                    // to a huge value for a shorter heading.
                    if (h == "Description" || (h.size() >= 3 && h.compare(h.size() - 3, 3, "Key") == 0))
                        keyColumns.push_back(i);
                }
                continue;
            }
            for (size_t c : keyColumns) {
                // A row may have fewer cells than the header; the missing ones hold no key.
                if (c >= cells.size()) continue;
                const std::string k = Trim(cells[c]);
                // A cell with a space inside is taken as plain text, not a key. Row has already
                // been advanced, so row - 1 numbers the first line after the header as row 1.
                if (!k.empty() && k.find(' ') == std::string::npos)
                    NameKey(k, document, fmt::format("row {}", row - 1));
            }
        }
    }

    // The code's keys: literal arguments of the localization calls, and upper-case constants passed to them
    // whose text the sources define.
    void ScanSources(const fs::path& dir) {
        std::vector<std::pair<std::string, std::string>> files;  // name, text
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const auto ext = it->path().extension();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            // The name starts with the scanned directory's own: for "game/src" the file
            // "ui/Menu.cpp" becomes "src/ui/Menu.cpp".
            files.emplace_back((dir.filename() / fs::relative(it->path(), dir)).generic_string(),
                               buffer.str());
        }
        // Also settles which definition wins when two files give one constant different texts:
        // emplace keeps the first in name order.
        std::sort(files.begin(), files.end());
        // Matches NAME = "text" and NAME[] = "text" for upper-case names of two characters or
        // more. Texts with a backslash are not matched.
        static const std::regex constant(R"re(\b([A-Z][A-Z0-9_]+)\s*(?:\[\s*\])?\s*=\s*"([^"\\]*)")re");
        // The first argument must be a complete literal or constant, as a comma or closing bracket
        // has to follow it. A key put together with + is therefore not picked up.
        static const std::regex call(
            R"re(\b(?:Localize|Localized|LocalizedText|GetLocalizedText|BubbleText)\(\s*(?:"([^"\\]*)"|([A-Z][A-Z0-9_]+))\s*[,)])re");
        // Filled from all files of this directory before any call is looked at, so a constant may
        // be defined in a file sorted after the one that uses it.
        std::map<std::string, std::string> constants;
        for (const auto& [name, text] : files)
            for (std::sregex_iterator m(text.begin(), text.end(), constant), end; m != end; ++m)
                constants.emplace((*m)[1].str(), (*m)[2].str());
        for (const auto& [name, text] : files) {
            for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
                std::string key = (*m)[1].matched ? (*m)[1].str() : std::string();
                // Tests whether the literal group took part, not whether it is empty, so an empty
                // literal is not mistaken for a constant; NameKey then drops it.
                if (!(*m)[1].matched) {
                    auto it = constants.find((*m)[2].str());
                    if (it == constants.end()) continue;
                    key = it->second;
                }
                const int lineNo =
                    1 + static_cast<int>(std::count(text.begin(), text.begin() + m->position(), '\n'));
                NameKey(key, name, fmt::format("line {}", lineNo));
            }
        }
    }

    void CheckKeys() {
        // Counts distinct keys in use, not their uses and not the keys the language files hold.
        report_.keys = keys_.size();
        // Every language holds every key: one a language lacks shows as the key itself there.
        for (const auto& [language, known] : languages_)
            for (const auto& [other, itsKeys] : languages_)
                for (const std::string& key : itsKeys)
                    if (!known.count(key))
                        Add(Kind::MissingKey, "Localization/" + language + ".txt", "-", key + " (" + other + " has it)");
        for (const auto& [key, uses] : keys_) {
            for (const auto& [language, known] : languages_) {
                if (known.count(key)) continue;
                // Keeps one finding per place and language: a key used three times by one object
                // and lacking in two languages gives two findings, not six.
                std::set<std::pair<std::string, std::string>> once;
                for (const KeyUse& use : uses)
                    if (once.insert({use.document, use.object}).second)
                        Add(Kind::MissingKey, use.document, use.object, key + " (" + language + ")");
            }
        }
    }

    // Needs held_ complete, so it runs after the last document. Engine types, types that are not
    // components and types without a creator are passed over.
    void UnusedTypes() {
        for (const rt::TypeInfo* type : rt::TypeRegistry::All()) {
            if (IsEngineType(*type) || !type->IsA(rt::Component::StaticType()) || !type->create) continue;
            if (held_.count(type->fullName)) continue;
            std::unique_ptr<rt::Object> made(type->create());
            if (!made) continue;  // abstract
            Add(Kind::UnusedType, "-", "-", type->fullName);
        }
    }

    // A reference, so the options must outlive the linter.
    const Options& options_;
    Report report_;
    // A vector keeps the languages in the configuration's order, which is also the order of the
    // findings for a key.
    std::vector<std::pair<std::string, std::set<std::string>>> languages_;
    std::map<std::string, bool> probed_;
    std::map<const rt::TypeInfo*, std::set<std::string>> engineMembers_;
    // Full names of the component types met in scenes and prefabs, engine ones included.
    std::set<std::string> held_;
    std::map<std::string, std::vector<KeyUse>> keys_;
};

}  // namespace

// Indexes without a range check, so the kind must be one of the kKindCount values.
std::string_view KindName(Kind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

// Compares exactly, case included. On failure out keeps its old value.
bool KindFromName(std::string_view name, Kind& out) {
    for (size_t i = 0; i < kKindCount; ++i)
        if (kKindNames[i] == name) return out = static_cast<Kind>(i), true;
    return false;
}

// Uses the separator and field order of the allow list, so a printed finding with " | " and a
// reason added has the form ParseAllowList reads.
std::string Format(const Finding& f) {
    return fmt::format("{} | {} | {} | {}", KindName(f.kind), f.document, f.object, f.item);
}

Report Run(const Options& options) {
    return Linter(options).Run();
}

// Matches the whole text, case included; '*' stands for any run of characters, also none. On a
// mismatch the latest star takes one more character and matching resumes after it. With "a*bc" and
// "abbc" the star first takes nothing, fails at the second b, then takes one b and the rest fits.
bool Matches(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        // The star is tested before plain equality, so a '*' in the pattern is a wildcard even
        // where the text has a '*' too.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Text is used up by now; what is left of the pattern may be stars alone, which match nothing.
    return p == pattern.size();
}

// A faulty line adds an error and is skipped while the rest are still read, so one call reports
// all bad lines. Blank lines and those starting with '#' are passed over but still counted in the
// line numbers.
std::vector<AllowEntry> ParseAllowList(std::string_view text, std::vector<std::string>& errors) {
    std::vector<AllowEntry> entries;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::vector<std::string> parts;
        size_t start = 0;
        // Splits at the first four bars at most, so the reason may hold bars itself: "unset | a |
        // b | c | x | y" has the reason "x | y".
        for (int i = 0; i < 4; ++i) {
            size_t bar = trimmed.find('|', start);
            if (bar == std::string::npos) break;
            parts.push_back(Trim(std::string_view(trimmed).substr(start, bar - start)));
            start = bar + 1;
        }
        // The rest is added even when empty, so four bars make five parts and a line ending in its
        // fourth bar reaches the check for a missing reason.
        parts.push_back(Trim(std::string_view(trimmed).substr(start)));
        AllowEntry e;
        e.line = number;
        if (parts.size() != 5) {
            errors.push_back(
                fmt::format("line {}: expected kind | document | object | item | reason", number));
            continue;
        }
        if (!KindFromName(parts[0], e.kind)) {
            errors.push_back(fmt::format("line {}: unknown kind \"{}\"", number, parts[0]));
            continue;
        }
        if (parts[4].empty()) {
            errors.push_back(fmt::format("line {}: no reason given", number));
            continue;
        }
        e.document = parts[1];
        e.object = parts[2];
        e.item = parts[3];
        e.reason = parts[4];
        entries.push_back(std::move(e));
    }
    return entries;
}

// Each finding is credited to the first entry that fits. An entry whose findings are all taken by
// earlier ones keeps zero uses and is listed as stale, so the order of the list matters.
Verdict Apply(const Report& report, std::vector<AllowEntry>& allowList) {
    Verdict v;
    for (const Finding& f : report.findings) {
        bool allowed = false;
        for (AllowEntry& e : allowList) {
            if (e.kind == f.kind && Matches(e.document, f.document) && Matches(e.object, f.object) &&
                Matches(e.item, f.item)) {
                ++e.uses;
                allowed = true;
                break;
            }
        }
        if (allowed)
            ++v.allowed;
        else
            v.failing.push_back(f);
    }
    // The verdict keeps pointers into allowList, so the list must outlive it and must not be
    // resized meanwhile. Uses are added to the entries' own counters, which are not reset here.
    for (const AllowEntry& e : allowList)
        if (e.uses == 0) v.stale.push_back(&e);
    return v;
}

}  // namespace ProjectVantor::Lint
