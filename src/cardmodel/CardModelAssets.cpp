/*
 * Turns JSON documents into named, enabled assets; the text, card, hero and resource loading
 * routes all end in the Read that takes a parsed document. That function settles the concrete
 * type, creates the asset and then fills it in one of two ways. A card whose identity is plain in
 * a document that can be shared gets only its canvas fields now and its nodes on first use;
 * everything else is read whole. The resolver and the count of graphs read are shared by all
 * loads.
 */
#include "cardmodel/CardModelAssets.h"

#include <optional>

#include "Log.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "cardmodel/AIConfig.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "cardmodel/graph/CanvasDocument.h"

namespace ProjectVantor::CardModel {
namespace {

// Allocated once on first use and never deleted, so it can be used during static initialisation
// and while the program exits.
CardModelAssets::Resolver& resolver() {
    static CardModelAssets::Resolver* r = new CardModelAssets::Resolver();
    return *r;
}

uint64_t g_cardGraphsRead = 0;

rt::JsonReadContext ContextFor(const std::string& where, CardModelAssets::Resolver fallback) {
    rt::JsonReadContext context;
    context.source = where;
    context.resolveAsset = [fallback = std::move(fallback)](std::string_view id,
                                                            const rt::TypeInfo& t) -> rt::Object* {
        // The installed resolver is looked up at each reference, not when the context is made; the
        // fallback serves only while none is installed. With neither, the reference resolves to
        // null.
        const CardModelAssets::Resolver& r = resolver() ? resolver() : fallback;
        return r ? r(id, t) : nullptr;
    };
    return context;
}

void Finish(rt::JsonReadContext& context) {
    // Resolving comes before the loop so that whatever it adds to the errors is logged with the
    // rest.
    context.ResolveReferences();
    for (const std::string& e : context.errors) rt::Log::Warning("[CardModelAssets] " + e);
}

// The identity a card's graph will give, read from its document's card info entry; none when the entry is
// not plain enough to be sure (then the graph is read at once).
struct CardIdentity {
    bool hasInfo = false;
    std::string uniqueId;
    CardRarity rarity = CardRarity::Common;
};

// Has three outcomes: an identity with hasInfo set, taken from the first card info entry; a blank
// identity when the document surely has no such entry; and nullopt when the answer is uncertain,
// which makes the caller read the whole graph at once.
std::optional<CardIdentity> IdentityOf(const rt::Json& document) {
    auto nodes = document.find("nodes");
    if (nodes == document.end()) return CardIdentity{};
    if (!nodes->is_array() || nodes->size() > CanvasDocument::kMaxNodes) return std::nullopt;
    for (const rt::Json& node : *nodes) {
        if (!node.is_object()) continue;
        auto kind = node.find("kind");
        if (kind == node.end() || !kind->is_string()) continue;
        if (kind->get_ref<const std::string&>() != CardInfoNode::ID) continue;
        CardIdentity identity;
        identity.hasInfo = true;
        // A missing id or rarity is not a doubt: the identity keeps its defaults, which equal
        // those of CardInfoNode. A value of the wrong kind is one, and gives up.
        if (auto id = node.find("m_uniqueID"); id != node.end()) {
            if (!id->is_string()) return std::nullopt;
            identity.uniqueId = id->get<std::string>();
        }
        if (auto rarity = node.find("m_cardRarity"); rarity != node.end()) {
            if (!rarity->is_number_integer()) return std::nullopt;
            const int64_t value = rarity->get<int64_t>();
            // Accepts 0 (Common) to 4 (Any); a stored 5 returns nullopt, so the card isn't
            // deferred.
            if (value < 0 || value > static_cast<int64_t>(CardRarity::Any)) return std::nullopt;
            identity.rarity = static_cast<CardRarity>(value);
        }
        return identity;
    }
    return CardIdentity{};
}

// Reads the card's own fields now and its graph on first use, from the shared document.
void ReadDeferred(Card& card, std::shared_ptr<const rt::Json> document, CardIdentity identity,
                  const std::string& where) {
    rt::JsonReadContext context = ContextFor(where, resolver());
    CanvasDocument::ReadCanvas(card, *document, context);
    Finish(context);
    // A copy of the resolver in force at load is kept in the closure, so references among the
    // nodes can still be resolved if none is installed by the time the graph is read.
    CardModelAssets::Resolver atLoad = resolver();
    // The closure holds the card by reference, so it must not run after the card is gone or has
    // moved. It shares ownership of the document, which therefore lives until the closure is
    // dropped.
    card.DeferGraph(identity.hasInfo, std::move(identity.uniqueId), identity.rarity,
                    [&card, document = std::move(document), where, atLoad = std::move(atLoad)] {
                        ++g_cardGraphsRead;
                        rt::JsonReadContext nodes = ContextFor(where, atLoad);
                        CanvasDocument::ReadNodes(card, *document, nodes);
                        Finish(nodes);
                    });
}

// Keeps what follows the last slash: "cards/axe" gives "axe", and a path without a slash is
// returned whole.
std::string NameOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Also affects cards already loaded but still deferred, since their nodes look up the installed
// resolver when they are read.
void CardModelAssets::SetResolver(Resolver r) {
    resolver() = std::move(r);
}

const CardModelAssets::Resolver& CardModelAssets::GetResolver() {
    return resolver();
}

std::unique_ptr<rt::Object> CardModelAssets::Read(std::string_view text, const rt::TypeInfo& type,
                                                  std::string_view name, std::string_view source) {
    std::string error;
    std::optional<rt::Json> document = rt::ParseJson(text, &error);
    if (!document) {
        rt::Log::Error("[CardModelAssets] " + std::string(source.empty() ? name : source) + ": " + error);
        return nullptr;
    }
    return Read(*document, type, name, source);
}

std::unique_ptr<rt::Object> CardModelAssets::Read(const rt::Json& document, const rt::TypeInfo& type,
                                                  std::string_view name, std::string_view source) {
    const std::string where(source.empty() ? name : source);
    if (!document.is_object()) {
        rt::Log::Error("[CardModelAssets] " + where + ": not a JSON object");
        return nullptr;
    }
    const rt::TypeInfo* actual = &type;
    // A "$type" entry may narrow the requested type to a derived one. It must be a string naming a
    // registered type that can be created; otherwise the load fails rather than falling back to
    // the requested type.
    if (auto t = document.find("$type"); t != document.end()) {
        actual = t->is_string() ? rt::TypeRegistry::Find(t->get<std::string>()) : nullptr;
        if (!actual || !actual->IsA(type) || !actual->create) {
            rt::Log::Error("[CardModelAssets] " + where + ": " + rt::DescribeJson(*t) + " is not a " +
                           type.fullName);
            return nullptr;
        }
    }
    // Reached with a null create only when the document has no "$type" and the requested type
    // itself can't be instantiated.
    if (!actual->create) {
        rt::Log::Error("[CardModelAssets] " + where + ": " + actual->fullName + " cannot be created");
        return nullptr;
    }
    std::unique_ptr<rt::Object> asset(actual->create());
    asset->SetName(std::string(name));
    auto* card = dynamic_cast<Card*>(asset.get());
    std::optional<CardIdentity> identity = card ? IdentityOf(document) : std::nullopt;
    // Deferring needs both a certain identity and a shared document. Identity is engaged only for
    // cards, so card is non-null in the first branch; other assets take the second.
    if (std::shared_ptr<const rt::Json> shared = identity ? rt::ResourceFolder::ShareDocument(document) : nullptr) {
        ReadDeferred(*card, std::move(shared), std::move(*identity), where);
    } else {
        if (card) ++g_cardGraphsRead;
        // No fallback is needed here, because the whole read finishes before this function
        // returns.
        rt::JsonReadContext context = ContextFor(where, nullptr);
        asset->ReadJson(document, context);
        Finish(context);
    }
    // Runs once the fields are filled, but a deferred card's nodes may still be unread at this
    // point.
    if (auto* so = dynamic_cast<rt::ScriptableObject*>(asset.get())) so->OnEnable();
    return asset;
}

std::unique_ptr<Card> CardModelAssets::ReadCard(std::string_view text, std::string_view name,
                                                std::string_view source) {
    // The unchecked cast holds because Read refuses any type that is not a Card; a null result
    // passes through as null.
    return std::unique_ptr<Card>(static_cast<Card*>(Read(text, Card::StaticType(), name, source).release()));
}

std::unique_ptr<Hero> CardModelAssets::ReadHero(std::string_view text, std::string_view name,
                                                std::string_view source) {
    return std::unique_ptr<Hero>(static_cast<Hero*>(Read(text, Hero::StaticType(), name, source).release()));
}

uint64_t CardModelAssets::CardGraphsRead() {
    return g_cardGraphsRead;
}

void CardModelAssets::ResetCardGraphsRead() {
    g_cardGraphsRead = 0;
}

void CardModelAssets::RegisterResourceLoaders() {
    for (const rt::TypeInfo* type :
         {&Card::StaticType(), &Hero::StaticType(), &DataModel::AI::AIConfig::StaticType()}) {
        // The loader captures the type pointer by value, as the loop variable is gone when it
        // runs. A loaded asset is handed to the object table, while a failed read gives null.
        rt::Resources::RegisterLoader(
            *type, [type](std::string_view path, const rt::Json& document) -> rt::Object* {
                std::unique_ptr<rt::Object> asset = Read(document, *type, NameOf(path), path);
                return asset ? rt::ObjectTable::Adopt(std::move(asset)) : nullptr;
            });
    }
}

}  // namespace ProjectVantor::CardModel
