/*
 * Keeps the catalogue of cards, heroes and configurations and answers look-ups by id, id hash,
 * list index or localization key. References are resolved in two stages: before the service is
 * registered by scanning the resources folder for documents that declare an id, afterwards by the
 * service's own dictionaries with that scan as fallback. OnInitialize merges the listed assets and
 * builds the dictionaries in a fixed order, since later steps read what earlier ones filled. Level
 * art is loaded by a coroutine and held until it is unloaded or replaced, while tiles are loaded
 * on request.
 */
#include "ResourcesAssetManager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "AssetReferences.h"
#include "Log.h"
#include "Paths.h"
#include "Resources.h"
#include "StringHash.h"
#include "cardmodel/CardModelAssets.h"
#include "content/assets/FreeMovementValues.h"
#include "gamedata/GameConstants.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/ServicesProvider.h"
#include "engine/debugging/LoggerUtilities.h"

namespace {

namespace fs = std::filesystem;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::CardModelAssets;
using ProjectVantor::CardModel::Hero;

// The unique id a card, hero or object-configuration document declares: a hero's or configuration's
// top-level "_uniqueID", a card's "m_uniqueID" of its first card info node that has one. The document is
// read as a stream of events and the read stops as soon as the answer is known, so that the documents of
// other types (nearly all: they name their type first) cost a few tokens each, and no tree is built.
class IdScan final : public nlohmann::json_sax<rt::Json> {
public:
    // A document without a top-level "$type" stays Unknown and yields no id, even if an id field
    // was seen.
    std::optional<std::string> Result() const {
        if (kind_ == Kind::Card) return cardId_;
        if (kind_ == Kind::Keyed) return topId_;
        return std::nullopt;
    }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // Depth counts the open objects and arrays: 1 is inside the document's own object, 2 inside
    // its "nodes" array and 3 inside one node, so equal key names deeper down are ignored.
    // Returning false from a handler stops the parse.
    bool string(string_t& value) override {
        if (depth_ == 1) {
            if (key_ == "$type") return Typed(value);
            if (key_ == "_uniqueID") {
                topId_ = value;
                return kind_ != Kind::Keyed;  // a keyed type named first: the answer is in
            }
        } else if (inNodes_ && depth_ == 3) {
            if (key_ == "kind") nodeIsInfo_ = value == ProjectVantor::CardModel::CardInfoNode::ID;
            if (key_ == "m_uniqueID") nodeId_ = value;
        }
        return true;
    }
    bool start_object(std::size_t) override {
        if (inNodes_ && depth_ == 2) {
            // A new node starts: what the previous node left behind must not count for this one.
            nodeIsInfo_ = false;
            nodeId_.reset();
        }
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        // The node is judged when it closes, because its kind and its id may come in either order.
        // The first card info node with an id wins; if the document's type is not known yet, the
        // scan goes on until it is.
        if (inNodes_ && depth_ == 2 && nodeIsInfo_ && nodeId_ && !cardId_) {
            cardId_ = nodeId_;
            return kind_ != Kind::Card;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1 && key_ == "nodes") inNodes_ = true;
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        if (depth_ == 1) inNodes_ = false;
        return true;
    }
    bool key(string_t& name) override {
        // Other keys are not copied; the old key left in place is not mistaken for theirs, as
        // string() also checks the depth and the next key at a watched level replaces it.
        if (depth_ == 1 || (inNodes_ && depth_ == 3)) key_ = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // A malformed document gives no id, even if one was collected before the error.
        kind_ = Kind::Other;
        return false;
    }

private:
    enum class Kind { Unknown, Keyed, Card, Other };

    bool Value() {
        if (depth_ == 1 && key_ == "$type") kind_ = Kind::Other;  // not a type name
        return kind_ != Kind::Other;
    }
    bool Typed(const std::string& type) {
        // Configurations are recognised through the registry, derived types included, so a
        // configuration type has to be registered before the index is built; heroes and cards are
        // matched by their exact type name.
        const rt::TypeInfo* info = rt::TypeRegistry::Find(type);
        if (type == Hero::StaticType().fullName || (info && info->IsA(ObjectConfig::StaticType()))) {
            kind_ = Kind::Keyed;
            return !topId_;
        }
        if (type == Card::StaticType().fullName) {
            kind_ = Kind::Card;
            return !cardId_;
        }
        kind_ = Kind::Other;
        return false;
    }

    Kind kind_ = Kind::Unknown;
    int depth_ = 0;
    std::string key_;
    std::optional<std::string> topId_;
    bool inNodes_ = false;
    bool nodeIsInfo_ = false;
    std::optional<std::string> nodeId_;
    std::optional<std::string> cardId_;
};

// The resource path of every card, hero and object-configuration document of the resources folder, by unique
// id; read the first time an id is asked for, and again when the resources folder has changed.
class UniqueIdIndex {
public:
    // The returned pointer leads into the static index and holds until the index is rebuilt for
    // another root. Documents added under an unchanged root are not noticed.
    static const std::string* Find(std::string_view uniqueId) {
        static std::string indexedRoot;
        static std::map<std::string, std::string, std::less<>> index;
        if (const std::string root = rt::Paths::ResourcesRoot(); root != indexedRoot) {
            index = Build();
            indexedRoot = root;
        }
        auto it = index.find(uniqueId);
        return it == index.end() ? nullptr : &it->second;
    }

private:
    static std::optional<std::string> IdOf(const std::string& text) {
        IdScan scan;
        // The result of the parse is ignored: it is false both for a malformed document and for a
        // scan that stopped early with its answer, and the scan's own state tells the two apart.
        rt::Json::sax_parse(text, &scan, nlohmann::detail::input_format_t::json, true, false);
        return scan.Result();
    }

    static std::map<std::string, std::string, std::less<>> Build() {
        std::map<std::string, std::string, std::less<>> index;
        const fs::path root = rt::Paths::ResourcesRoot();
        // With an error code, a root that cannot be opened gives an empty index instead of an
        // exception.
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(root, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
            // Resource paths are relative, without extension and with forward slashes:
            // Cards/Foo.json under the root becomes Cards/Foo.
            const fs::path relative = fs::relative(it->path(), root, error).replace_extension();
            std::string text;
            if (!rt::Resources::ReadText(relative.generic_string(), text)) continue;
            // If two documents declare the same id, the first one met keeps it; the order in which
            // a directory is walked is unspecified.
            if (std::optional<std::string> id = IdOf(text)) index.emplace(*id, relative.generic_string());
        }
        return index;
    }
};

rt::Object* ResolveFromResources(std::string_view uniqueId, const rt::TypeInfo& type) {
    if (const std::string* path = UniqueIdIndex::Find(uniqueId)) return rt::Resources::Load(*path, type);
    // A record without a unique id of its own (a hero's armour) is named by its resource path.
    const std::string path(uniqueId);
    return rt::Resources::Exists(path) ? rt::Resources::Load(path, type) : nullptr;
}

template <class T>
T* At(const std::vector<T>& list, int64_t index) {
    // The 64-bit index lets callers subtract from a 32-bit number without overflow, and negative
    // values are refused before the cast to an unsigned size.
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
    return const_cast<T*>(&list[static_cast<size_t>(index)]);
}

std::string NameOf(const rt::Object* object) {
    return object ? object->GetName() : std::string("null");
}

}  // namespace

void ResourcesAssetManager::RegisterCreateMethod() {
    // Cards and heroes read before any asset service starts (the offline lobby's catalogue) resolve their
    // references through the resource index.
    if (!CardModelAssets::GetResolver()) CardModelAssets::SetResolver(ResolveFromResources);
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<ResourcesAssetManager>([] {
        // The flag is read when the create method runs, not at registration. A skipped creation
        // leaves the current resolver untouched.
        if (_skipCreation) return;
        // The catalogue's heroes name their power cards by unique id while the asset loads.
        CardModelAssets::SetResolver(ResolveFromResources);
        if (rt::Resources::Exists("Services/" + StaticType().name))
            Load();
        else
            Create();
    });
}

// From here on references go through the catalogue: cards first, then heroes, object
// configurations and player configurations. An entry with the right id but of another type does
// not end the search, and what none of them holds is looked up in the resources.
void ResourcesAssetManager::OnRegister() {
    rt::Ref<ResourcesAssetManager> self(this);
    CardModelAssets::SetResolver([self](std::string_view uniqueId, const rt::TypeInfo& type) -> rt::Object* {
        if (ResourcesAssetManager* me = self.Get()) {
            if (auto it = me->_cardsUniqueIDDictionary.find(uniqueId);
                it != me->_cardsUniqueIDDictionary.end())
                if (it->second && it->second->IsA(type)) return it->second.Get();
            if (auto it = me->_heroesUniqueIDDictionary.find(uniqueId);
                it != me->_heroesUniqueIDDictionary.end())
                if (it->second && it->second->IsA(type)) return it->second.Get();
            const int32_t hash = rt::StringHash(uniqueId);
            // Before the configurations are indexed, the resources' index finds the same asset.
            if (me->_objectGenericConfigsIndexed)
                if (auto it = me->_objectGenericConfigUniqueIDHashDictionary.find(hash);
                    it != me->_objectGenericConfigUniqueIDHashDictionary.end())
                    if (it->second && it->second->IsA(type)) return it->second.Get();
            if (auto it = me->_playerConfigUniqueIDHashDictionary.find(hash);
                it != me->_playerConfigUniqueIDHashDictionary.end())
                if (it->second && it->second->IsA(type)) return it->second.Get();
        }
        return ResolveFromResources(uniqueId, type);
    });
}

void ResourcesAssetManager::OnUnregister() {
    // Leaves no resolver at all, not even the resource one; the create method installs that again
    // when it next runs unskipped.
    CardModelAssets::SetResolver(nullptr);
}

// Fills the hash dictionary and, if byId is given, the id dictionary from the same items. Both are
// emptied first, so a repeated call rebuilds them.
template <class T, class R>
void ResourcesAssetManager::InitializeUniqueIDDictionary(const std::vector<R>& items,
                                                         const char* typeName,
                                                         std::map<std::string, rt::Ref<T>, std::less<>>* byId,
                                                         std::unordered_map<int32_t, rt::Ref<T>>& byHash) {
    if (byId) byId->clear();
    byHash.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        T* item = items[i].Get();
        if (!item) {
            rt::Log::Error("Object of type " + std::string(typeName) + " at index " + std::to_string(i) +
                           " is null. Skipping it");
            continue;
        }
        const std::string id = item->GetUniqueID();
        const int32_t hash = rt::StringHash(id);
        // The first item wins. An item whose id is new but whose hash is taken is left out of both
        // dictionaries, so the two hold the same items.
        if (byHash.count(hash) || (byId && byId->count(id))) continue;
        if (byId) byId->emplace(id, item);
        byHash.emplace(hash, item);
    }
}

void ResourcesAssetManager::OnInitialize() {
    for (const std::string& path : _cardsAndHeroesPaths) {
        if (path.empty()) continue;
        // Held by the catalogue as the document's reference would hold it.
        rt::AssetReferences::ReferenceLoad referenced;
        if (auto* list = rt::Resources::Load<CardAndHeroList>(path)) _cardsAndHeroes.emplace_back(list);
    }
    // The loaded lists now stand in _cardsAndHeroes; without this, a second initialization would
    // append them again.
    _cardsAndHeroesPaths.clear();
    _allCards.clear();
    _allHeroes.clear();
    // Compares by address, so two assets that share an id both stay in the list.
    auto listed = [](const auto& list, const auto* item) {
        for (const auto& entry : list)
            if (entry.Get() == item) return true;
        return false;
    };
    for (const auto& listRef : _cardsAndHeroes) {
        const CardAndHeroList* list = listRef.Get();
        if (!list) continue;
        // Cards keep the order of first appearance, and that position is the index GetCard and
        // GetCardIndex trade in.
        for (const auto& card : list->Cards())
            if (!listed(_allCards, card.Get())) _allCards.push_back(card);
        for (const auto& hero : list->Heroes())
            if (!listed(_allHeroes, hero.Get())) _allHeroes.push_back(hero);
    }

    _uniqueIdByLocalizationKey.clear();
    // No increment in the loop head: after an erase the next card has moved to position i.
    for (size_t i = 0; i < _allCards.size();) {
        Card* card = _allCards[i].Get();
        if (!card) {
            _allCards.erase(_allCards.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::string& key = card->NameKey();
        // The first card keeps a shared key; a later one is logged but stays in the catalogue.
        if (!key.empty() && !_uniqueIdByLocalizationKey.emplace(key, card->GetUniqueID()).second)
            rt::Log::Info(card->GetName() + " Does not have a unique localization key : " + key);
        ++i;
    }
    for (size_t i = 0; i < _allHeroes.size();) {
        Hero* hero = _allHeroes[i].Get();
        if (!hero) {
            _allHeroes.erase(_allHeroes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // emplace leaves an existing entry alone, so a card that uses the same key goes before the
        // hero.
        if (!hero->GetName().empty())
            _uniqueIdByLocalizationKey.emplace(hero->NameLocalizationKey(), hero->GetUniqueID());
        ++i;
    }

    InitializeUniqueIDDictionary(_allCards, "Card", &_cardsUniqueIDDictionary, _cardsUniqueIDHashDictionary);
    InitializeUniqueIDDictionary(_allHeroes, "Hero", &_heroesUniqueIDDictionary,
                                 _heroesUniqueIDHashDictionary);

    _heroesByPlayerConfigHash.clear();
    // Plain assignment: if heroes share a configuration hash, the last one is kept, unlike in the
    // dictionaries above, where the first one is.
    for (const auto& hero : _allHeroes)
        _heroesByPlayerConfigHash[hero->PlayerConfigIdHashForClientUsingBundles()] = hero;

    _playerConfigs.clear();
    for (const PlayerAndTwin& pair : _playerAndTwinConfigs)
        for (const rt::Ref<PlayerConfig>* config : {&pair.m_playerConfig, &pair.m_twinConfig})
            if (*config && !listed(_playerConfigs, config->Get())) _playerConfigs.push_back(*config);
    // The type is spelled out because it cannot be deduced from the nullptr argument.
    InitializeUniqueIDDictionary<PlayerConfig>(_playerConfigs, "PlayerConfig", nullptr,
                                               _playerConfigUniqueIDHashDictionary);
    _objectGenericConfigUniqueIDHashDictionary.clear();
    _objectGenericConfigsIndexed = false;
    // Indexing goes through each reference, so while one is still pending it is put off until the
    // first look-up that needs it.
    if (std::none_of(_objectGenericConfigs.begin(), _objectGenericConfigs.end(),
                     [](const auto& config) { return config.Pending(); }))
        ObjectGenericConfigIndex();

    // A hero authored without its configuration gets the catalogue's one of its configuration hash.
    for (const auto& hero : _allHeroes) {
        // Needs the player configuration dictionary filled above; a hero that has a configuration
        // keeps it, and one without a match stays without.
        if (hero->GetPlayerConfig()) continue;
        auto it = _playerConfigUniqueIDHashDictionary.find(hero->PlayerConfigIdHashForClientUsingBundles());
        if (it != _playerConfigUniqueIDHashDictionary.end()) hero->SetPlayerConfig(it->second.Get());
    }

    _ui.Build(_uiEditableDataManager.Get(), "[ResourcesAssetManager.OnInitialize]");
}

const std::unordered_map<int32_t, rt::Ref<ObjectConfig>>& ResourcesAssetManager::ObjectGenericConfigIndex() {
    if (!_objectGenericConfigsIndexed) {
        // Set before filling, so a call that comes back here meanwhile gets the partly filled
        // dictionary instead of starting over.
        _objectGenericConfigsIndexed = true;
        InitializeUniqueIDDictionary<ObjectConfig>(_objectGenericConfigs, "ObjectConfig", nullptr,
                                                   _objectGenericConfigUniqueIDHashDictionary);
    }
    return _objectGenericConfigUniqueIDHashDictionary;
}

// --- Level art and tiles --------------------------------------------------------------------------------

rt::Object* ResourcesAssetManager::LoadAt(const std::vector<std::string>& paths, int32_t index,
                                          const char* what) const {
    // Environment ids are positions in the list, from 0; an id outside it is logged and gives
    // null.
    const std::string* path = At(paths, index);
    if (!path) {
        rt::Log::Error("[ResourcesAssetManager] No " + std::string(what) + " for environment " +
                       std::to_string(index));
        return nullptr;
    }
    return rt::Resources::Load(*path, rt::Object::StaticType());
}

void ResourcesAssetManager::LoadEnvironment(int32_t id) {
    const std::string* path = At(_levelArtSprites, id);
    if (!path) {
        rt::Log::Error("[ResourcesAssetManager] No level art for environment " + std::to_string(id));
        return;
    }
    // The id is checked at once, but the art is not there yet when this returns.
    CobbalEngine::Core::CoroutineManager::StartCoroutine(LoadEnvironmentCo(*path), this);
}

// The path is taken by value so that the coroutine owns it after LoadEnvironment has returned.
rt::Routine ResourcesAssetManager::LoadEnvironmentCo(std::string path) {
    // The resources answer at once; the art arrives from the next frame on, as an engine request would.
    co_yield nullptr;
    _loadedLevelArtPath = path;
    _loadedLevelArt = dynamic_cast<LevelArtSprites*>(rt::Resources::Load(path, rt::Object::StaticType()));
}

void ResourcesAssetManager::UnloadEnvironment() {
    // The remembered path is needed because unloading goes by path; it stays set afterwards, and
    // the null art marks it as spent.
    if (_loadedLevelArt && !_loadedLevelArtPath.empty()) rt::Resources::Unload(_loadedLevelArtPath);
    _loadedLevelArt = nullptr;
}

rt::Object* ResourcesAssetManager::GetPlatformTileForEnvironment(int32_t environmentId) const {
    return LoadAt(_environmentPlatformTiles, environmentId, "platform tile");
}

rt::Object* ResourcesAssetManager::GetSupportTileForEnvironment(int32_t environmentId) const {
    return LoadAt(_environmentSupportTiles, environmentId, "support tile");
}

rt::Object* ResourcesAssetManager::GetWallTileForEnvironment(int32_t environmentId) const {
    return LoadAt(_environmentWallTiles, environmentId, "wall tile");
}

// --- Look-ups -------------------------------------------------------------------------------------------

std::string ResourcesAssetManager::GetUniqueIdByLocalizationKey(std::string_view keyIn) {
    std::string key(keyIn);
    // The search resumes 4 characters on, past the inserted CARD: "EnemyEnemy" becomes "CARDEnemy"
    // and then "CARDCARD". The match is case-sensitive.
    for (size_t at = key.find("Enemy"); at != std::string::npos; at = key.find("Enemy", at + 4))
        key.replace(at, 5, "CARD");
    auto it = _uniqueIdByLocalizationKey.find(key);
    return it == _uniqueIdByLocalizationKey.end() ? std::string() : it->second;
}

ResourcesAssetManager::Card* ResourcesAssetManager::GetCardByUniqueID(std::string_view uniqueID) {
    if (auto it = _cardsUniqueIDDictionary.find(uniqueID); it != _cardsUniqueIDDictionary.end() && it->second)
        return it->second.Get();
    rt::Log::Error("Card not found with ID " + std::string(uniqueID) + ". Stack trace below:");
    rt::Log::Error(CobbalEngine::Debugging::LoggerUtilities::StackTrace(1));
    return nullptr;
}

ResourcesAssetManager::Card* ResourcesAssetManager::GetCardByUniqueIDHash(int32_t uniqueIdHash) {
    // EMPTY_ID_HASH is answered with null without an error, unlike other unknown hashes.
    if (uniqueIdHash == EMPTY_ID_HASH) return nullptr;
    if (auto it = _cardsUniqueIDHashDictionary.find(uniqueIdHash);
        it != _cardsUniqueIDHashDictionary.end() && it->second)
        return it->second.Get();
    rt::Log::Error("Card not found with ID " + std::to_string(uniqueIdHash) + ". Stack trace below:");
    rt::Log::Error(CobbalEngine::Debugging::LoggerUtilities::StackTrace(1));
    return nullptr;
}

// An unknown hero gives null without a log entry, in this and the next two look-ups.
ResourcesAssetManager::Hero* ResourcesAssetManager::GetHeroByUniqueID(std::string_view uniqueID) {
    auto it = _heroesUniqueIDDictionary.find(uniqueID);
    return it == _heroesUniqueIDDictionary.end() ? nullptr : it->second.Get();
}

ResourcesAssetManager::Hero* ResourcesAssetManager::GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) {
    auto it = _heroesByPlayerConfigHash.find(uniqueIdHash);
    return it == _heroesByPlayerConfigHash.end() ? nullptr : it->second.Get();
}

ResourcesAssetManager::Hero* ResourcesAssetManager::GetHeroByUniqueIDHash(int32_t uniqueIdHash) {
    auto it = _heroesUniqueIDHashDictionary.find(uniqueIdHash);
    return it == _heroesUniqueIDHashDictionary.end() ? nullptr : it->second.Get();
}

PlayerConfig* ResourcesAssetManager::GetPlayerConfigByUniqueIDHash(int32_t uniqueID) {
    auto it = _playerConfigUniqueIDHashDictionary.find(uniqueID);
    if (it != _playerConfigUniqueIDHashDictionary.end() && it->second) return it->second.Get();
    rt::Log::Error("Couldn't find playerConfig: " + std::to_string(uniqueID));
    return nullptr;
}

ObjectConfig* ResourcesAssetManager::GetObjectConfigByUniqueIDHash(int32_t uniqueID) {
    // May index the generic configurations on the spot. They take precedence over player
    // configurations with the same hash.
    const auto& generic = ObjectGenericConfigIndex();
    if (auto it = generic.find(uniqueID); it != generic.end() && it->second)
        return it->second.Get();
    if (auto it = _playerConfigUniqueIDHashDictionary.find(uniqueID);
        it != _playerConfigUniqueIDHashDictionary.end() && it->second)
        return it->second.Get();
    rt::Log::Error("Couldn't find objectConfig: " + std::to_string(uniqueID));
    // Unlike the other look-ups, a miss gives the default configuration, which may itself be null.
    return _defaultObjectConfig.Get();
}

void ResourcesAssetManager::SetFreeMovementValues(float range, float speed, int32_t cost) {
    // Without a free-movement card nothing is written; Apply's result is not passed on, as its
    // failure is logged there.
    if (Card* card = GetFreeMovementCard()) FreeMovementValues::Apply(*card, range, speed, cost);
}

std::vector<ChapterInfo*> ResourcesAssetManager::GetChaptersInfo() {
    std::vector<ChapterInfo*> out;
    // Null chapters stay in the result, so positions match the asset's list.
    if (_ldData)
        for (const auto& chapter : _ldData->ChapterInfos()) out.push_back(chapter.Get());
    return out;
}

LevelInfo* ResourcesAssetManager::GetPVPLevelInfo(int32_t levelId) {
    // Level ids count from 1: id 1 is entry 0, and id 0 becomes -1, which At refuses. Widening
    // first keeps the subtraction from overflowing.
    const LDData::PVPLevelInfo* entry =
        _ldData ? At(_ldData->PvpLevelsInfo(), static_cast<int64_t>(levelId) - 1) : nullptr;
    if (!entry) {
        rt::Log::Error("[ResourcesAssetManager] No PvP level " + std::to_string(levelId));
        return nullptr;
    }
    return rt::Resources::Load<LevelInfo>(entry->m_levelName);
}

int32_t ResourcesAssetManager::GetPVELevelsCount() {
    // The hidden chapter is stored apart and not counted.
    const size_t chapters = _ldData ? _ldData->ChapterInfos().size() : 0;
    return static_cast<int32_t>(chapters) * GameConstants::LEVELS_PER_CHAPTER;
}

StoreData* ResourcesAssetManager::GetStoreData() {
    if (!_storeData) rt::Log::Error("[ResourcesAssetManager.GetStoreData] StoreData is null");
    return _storeData.Get();
}

ResourcesAssetManager::Card* ResourcesAssetManager::GetCard(int32_t cardId) const {
    const rt::Ref<Card>* card = At(_allCards, cardId);
    if (!card) {
        rt::Log::Error("[ResourcesAssetManager] No card at index " + std::to_string(cardId));
        return nullptr;
    }
    return card->Get();
}

int32_t ResourcesAssetManager::GetCardIndex(const Card* card) const {
    for (size_t i = 0; i < _allCards.size(); ++i)
        if (_allCards[i].Get() == card) return static_cast<int32_t>(i);
    return -1;
}

std::vector<ResourcesAssetManager::Card*> ResourcesAssetManager::GetAllCards(bool clientCardsOnly) const {
    std::vector<Card*> out;
    for (const auto& card : _allCards) {
        bool excluded = false;
        if (clientCardsOnly)
            for (const auto& x : _cardsExcludedFromClient) excluded = excluded || x.Get() == card.Get();
        if (!excluded) out.push_back(card.Get());
    }
    return out;
}

std::vector<ResourcesAssetManager::Hero*> ResourcesAssetManager::GetAllHeroes(bool clientHeroesOnly) const {
    std::vector<Hero*> out;
    for (const auto& hero : _allHeroes) {
        bool excluded = false;
        if (clientHeroesOnly)
            for (const auto& x : _heroesExcludedFromClient) excluded = excluded || x.Get() == hero.Get();
        if (!excluded) out.push_back(hero.Get());
    }
    return out;
}

ResourcesAssetManager::Hero* ResourcesAssetManager::GetPvpAiHero(const AIConfig* aiConfig) const {
    // Null when the catalogue holds no heroes, so callers must expect null.
    Hero* fallback = _allHeroes.empty() ? nullptr : _allHeroes.front().Get();
    if (!aiConfig || aiConfig->m_aiPowerCards.empty()) {
        rt::Log::Error(
            NameOf(aiConfig) +
            " doesn't have a power card so we don't know which hero to use. Using the first one by default");
        return fallback;
    }
    // The first power card alone decides.
    const Card* power = aiConfig->m_aiPowerCards.front().m_card.Get();
    // The check on power keeps a hero without a power card from matching an empty reference.
    for (const auto& hero : _allHeroes)
        if (hero && power && hero->PowerCard() == power) return hero.Get();
    rt::Log::Error(
        NameOf(aiConfig) + " has the power card " + NameOf(power) +
        " that we couldn't find in any hero so we don't know which one to use. Using the first one by "
        "default");
    return fallback;
}
