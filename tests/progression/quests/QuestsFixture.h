// The offline lobby fixture with the quest catalogues joined to it, a scripted localization (key -> text)
// and a scripted asset manager (localization key -> unique id). Objectives are built straight from the
// factory with an achievement requirement that always holds, so that each test reads the stored quest
// value and the redeemable list of the real offline lobby.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "../../lobby/offline/lobby/OfflineLobbyFixture.h"
#include "../../lobby/resources/FakeAssetManager.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "engine/core/NullLocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "progression/quests/QuestFactory.h"
#include "progression/quests/QuestsRegistration.h"

namespace ProjectVantor::Quests::Testing {

class QuestLocalization final : public CobbalEngine::Core::NullLocalizationManager {
    RT_OBJECT_INLINE_JSON(QuestLocalization, CobbalEngine::Core::NullLocalizationManager,
                          "Tests.QuestLocalization")
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::string GetLocalizedText(std::string_view key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::string(key) : it->second;
    }
};

// Sends the record through the lobby bus as the offline lobby does (as JSON, rebuilt for the listeners).
template <class E>
void Fire(const E& record) {
    MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager::Instance()->FireEvent(E::kKind,
                                                                                      record.ToJson());
}

class QuestsTest : public MobileLobby::Testing::OfflineLobbyTest {
protected:
    void SetUp() override {
        OfflineLobbyTest::SetUp();
        rt::TypeRegistry::Register(QuestLocalization::StaticType());
        rt::TypeRegistry::Register(FakeAssetManager::StaticType());
        localization = rt::CreateInstance<QuestLocalization>();
        assets = rt::CreateInstance<FakeAssetManager>();
        auto* services = CobbalEngine::Core::ServicesManager::Instance();
        services->RegisterService<CobbalEngine::Core::ILocalizationManager>(localization);
        services->RegisterService<CobbalEngine::Core::IAssetManager>(assets);
        ConnectQuestCatalogues();
    }

    // An objective of the keyword that counts every event its class accepts.
    std::unique_ptr<QuestObjective> Make(std::string_view keyword, std::string_view amount, Variables vars,
                                         std::string id = "Q") {
        return QuestFactory::MakeQuest(keyword, 7, std::move(id), "Reward",
                                       std::make_shared<AchievementRequirement>("", false), amount,
                                       std::move(vars));
    }
    bool Redeemable(std::string_view id) {
        const auto& r = P().m_redeemableQuests;
        return std::find(r.begin(), r.end(), id) != r.end();
    }
    QuestLocalization* localization = nullptr;
    FakeAssetManager* assets = nullptr;
};

}  // namespace ProjectVantor::Quests::Testing
