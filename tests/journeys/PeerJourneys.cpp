#include "PeerJourneys.h"

#include <fstream>
#include <sstream>

#include "Prefab.h"
#include "Resources.h"
#include "TextAsset.h"
#include "content/assets/LDData.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/data/ChapterInfo.h"
#include "content/data/FogInfo.h"
#include "content/data/LevelInfo.h"
#include "cardmodel/Hero.h"
#include "lobby/offline/record/Player.h"
#include "content/data/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "rendering/Screen.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"

namespace Journeys {

using CobbalEngine::Core::IAssetManager;
using CobbalEngine::Core::INetworkingManager;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using CobbalEngine::Core::ServicesProvider;

namespace {

class SampleStage final : public LevelInfo {
    RT_OBJECT(SampleStage, LevelInfo, "Tests.Journeys.SampleStage")
public:
    template <class V>
    void Reflect(V& v) {
        LevelInfo::Reflect(v);
    }
    void SetLayout(std::string layout) { m_levelJson = rt::Ref<rt::TextAsset>(rt::New<rt::TextAsset>(std::move(layout))); }
};

class SampleChapter final : public ChapterInfo {
    RT_OBJECT(SampleChapter, ChapterInfo, "Tests.Journeys.SampleChapter")
public:
    template <class V>
    void Reflect(V& v) {
        ChapterInfo::Reflect(v);
    }
    void Add(LevelInfo* stage) { m_listLevelInfos.emplace_back(stage); }
    void Add(FogInfo* fog) { m_listFogInfos.emplace_back(fog); }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sample's references name other files of its bundle: the runtime cannot resolve them here, so the
// chapter's stage list and the first stage's layout are joined below instead.
rt::Json ReadWithoutReferences(const std::filesystem::path& path, std::initializer_list<const char*> references) {
    rt::Json json = rt::Json::parse(ReadFile(path));
    for (const char* member : references) json.erase(member);
    return json;
}

}  // namespace

bool GiveTheClientTheSampleChapter() {
    auto* assets = dynamic_cast<ResourcesAssetManager*>(ServicesManager::Get<IAssetManager>());
    if (!assets) return false;
    const std::filesystem::path folder = SessionTest::SourceDir() + "/assets/samples/content/chapter1";
    auto* chapter = rt::CreateInstance<SampleChapter>();
    rt::FromJson(ReadWithoutReferences(folder / "0_Chapter1.json", {"m_listLevelInfos"}), *chapter);
    for (int n = 1; n <= 15; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "stage_%02d", n);
        auto* stage = rt::CreateInstance<SampleStage>();
        rt::FromJson(ReadWithoutReferences(folder / (std::string(name) + ".json"), {"m_levelJson"}), *stage);
        if (n == 1) stage->SetLayout(ReadFile(folder / "stage_01_layout.json"));
        chapter->Add(stage);
    }
    // The sample carries no map sections: the first holds stages 1 to 3 and is open from the start, the
    // second waits for three missions.
    for (const char* section : {R"({"m_id": 0, "m_reqMissions": 0, "m_listOfLevelsHiddenByThisFogSection": [1, 2, 3]})",
                                R"({"m_id": 1, "m_reqMissions": 3, "m_position": {"x": 700, "y": 0}, "m_size": {"x": 300, "y": 300}, "m_listOfLevelsHiddenByThisFogSection": [4, 5, 6]})"}) {
        auto* fog = rt::CreateInstance<FogInfo>();
        rt::FromJson(rt::Json::parse(section), *fog);
        chapter->Add(fog);
    }
    auto* design = rt::CreateInstance<LDData>();
    design->_chapterInfos.emplace_back(chapter);
    assets->_ldData = rt::Ref<LDData>(design);
    assets->m_chapterGameObjectPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/ChapterMap");
    assets->m_levelPinPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/LevelPin");
    assets->m_fogPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/FogSection");
    assets->m_PVEWorldSlide = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/WorldSlide");
    return true;
}

std::string WriteMatchScenario(const std::filesystem::path& folder, const MatchScript& script) {
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    auto* assets = ServicesManager::Get<IAssetManager>();
    const auto* deck = player ? player->GetCurrentDeck() : nullptr;
    auto* hero = deck ? assets->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    if (!hero || !hero->GetPlayerConfig() || !hero->PowerCard() || deck->m_cardIdHashCodes.size() < 5) {
        std::fprintf(stderr, "[journey] the current deck's hero, power or cards do not resolve\n");
        return {};
    }
    const int32_t config = hero->GetPlayerConfig()->GetUniqueIdHashCode();
    rt::Json s;
    s["accept"] = {{"chapterId", 0}, {"levelId", 1}, {"isPvP", script.isPvP}, {"isPvAi", false}};
    s["localPlayerId"] = 2;
    // On free ground of the sample stage (its platforms stand at x 5 to 11, 20 to 26, 27 to 34 and 36): the
    // scripted heroes walk slowly to the right, and a card that needs free ground is played beside them.
    s["objects"] = rt::Json::array(
        {{{"index", 2}, {"configGUIDHash", config}, {"playerId", 2}, {"x", 12.0}, {"y", 0.0}, {"objectType", "Player"}},
         {{"index", 3},
          {"configGUIDHash", config},
          {"playerId", 3},
          {"x", 34.5},
          {"y", 0.0},
          {"objectType", "Player"}}});
    s["hand"] = std::vector<int32_t>(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.begin() + 4);
    s["nextCard"] = deck->m_cardIdHashCodes.at(4);
    s["deck"] = deck->m_cardIdHashCodes;
    s["powerGUIDHash"] = hero->PowerCard()->GetUniqueIdHashCode();
    s["mana"] = 10.0;
    s["cardCost"] = 1.0;
    s["predictionIntervalMs"] = 20;
    s["predictions"] = script.predictions;
    s["gameOver"] = {{"winnerId", script.localPlayerWins ? 2 : 3}, {"lossReason", 0}};
    s["faults"] = rt::Json::parse(script.faults);
    const std::string path = (folder / "gameserver.json").string();
    std::ofstream(path) << s.dump();
    return path;
}

DeveloperSession::DeveloperSession(int port) {
    ServicesProvider::RegisterCreateMethod<ProjectVantor::Session::GameLiftNetworkingManager>([port] {
        auto* session = rt::CreateInstance<ProjectVantor::Session::LocalHostNetworkingManager>();
        session->_port = port;
        ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
    });
}

DeveloperSession::~DeveloperSession() {
    ProjectVantor::Session::GameLiftNetworkingManager::RegisterLoad();
}

bool StartStageFromTheChapterMap(JourneyDriver& d, int pin) {
    // The player's level that lists the campaign, reached as a reward would reach it.
    ProjectVantor::MobileLobby::FakeMobileLobby::Instance().SetExperience(100);
    d.Frames(2);
    if (!d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/PveButton")) return false;
    char pinName[16];
    std::snprintf(pinName, sizeof pinName, "LevelPin_%02d", pin);
    return d.WaitForContext("Contexts/Pve") && d.Tap("Pve/PveContent/Slides/WorldSlide(Clone)/ExploreButton") &&
           d.WaitForContext("Contexts/PveMap") &&
           d.Tap(std::string("Pve/PveMap/PveMapContent/MapScroll/MapContent/ChapterMap(Clone)/MissionButtons/") +
                 pinName) &&
           d.WaitForContext("Contexts/PveLevelInfo") && d.Tap("PveLevelInfo/PveLevelInfoContent/Box/StartButton") &&
           d.WaitForContext("Contexts/Game", 3000);
}

bool DragHandCardIntoTheLevel(JourneyDriver& d, int index) {
    const std::string card = "Game/MatchCanvas/HUD/Card section/Cards container/Card slot " +
                             std::to_string(index) + "/Card " + std::to_string(index);
    // Left of the middle of the screen, on the level the camera shows around the local hero.
    return d.Drag(card, {rt::Screen::GetWidth() * 0.35f, rt::Screen::GetHeight() * 0.6f});
}

}  // namespace Journeys
