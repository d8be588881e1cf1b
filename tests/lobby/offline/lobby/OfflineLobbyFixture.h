// A fresh application, key-value store, clock and offline lobby for each test, on the shipped offline
// content; the loot registry is replaced by a scripted table so that rolls are known.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Paths.h"
#include "Resources.h"
#include "cardmodel/CardModelAssets.h"
#include "engine/core/DelayedActionPool.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/rewards/RewardsManager.h"

namespace ProjectVantor::MobileLobby::Testing {

using namespace std::chrono;
using GameplayEvents::GameplayEvent;

inline system_clock::time_point Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}

// Every lobby bus event of the kinds it listens to, as (kind, JSON text), in order.
class BusRecorder {
public:
    explicit BusRecorder(std::vector<GameplayEvent> kinds) : kinds_(std::move(kinds)) {
        for (auto k : kinds_) Bus()->RegisterListener(k, Listener(k));
    }
    ~BusRecorder() {
        for (auto k : kinds_) Bus()->RemoveListener(k, Listener(k));
    }
    std::vector<std::pair<GameplayEvent, rt::Json>> events;
    std::vector<rt::Json> Of(GameplayEvent kind) const {
        std::vector<rt::Json> out;
        for (const auto& [k, j] : events)
            if (k == kind) out.push_back(j);
        return out;
    }

private:
    static GameplayEvents::FakeLobbyGameplayEventManager* Bus() {
        return GameplayEvents::FakeLobbyGameplayEventManager::Instance();
    }
    GameplayEvents::GameplayEventListener Listener(GameplayEvent kind) {
        return GameplayEvents::GameplayEventListener::Keyed(
            reinterpret_cast<const char*>(this) + static_cast<int>(kind),
            [this, kind](GameplayEvents::GameplayEventData& data) {
                events.emplace_back(kind, rt::Json::parse(data.ToJson()));
            });
    }
    std::vector<GameplayEvent> kinds_;
};

class OfflineLobbyTest : public ::testing::Test {
protected:
    // The device the application runs as; a derived fixture may set another before SetUp.
    rt::RuntimePlatform platform_ = rt::RuntimePlatform::Android;
    // Rolls from the test's loot table, recording each roll.
    struct ScriptedLoot final : OfflineLoot {
        explicit ScriptedLoot(OfflineLobbyTest& test) : test(test) {}
        std::optional<RewardPairs> Roll(std::string_view id, int32_t level) override {
            test.rolls.emplace_back(std::string(id), level);
            auto it = test.lootTable.find(std::string(id));
            if (it == test.lootTable.end()) return std::nullopt;
            return it->second;
        }
        bool Exists(std::string_view id) override { return test.lootTable.count(std::string(id)) != 0; }
        OfflineLobbyTest& test;
    };
    // The lobby as if none of the subsystems around it were loaded.
    static void UnregisterLobbyNeeds() {
        OfflineLoot::Register(nullptr);
        OfflineQuestCatalogues::Register(nullptr);
        OfflineTutorialCollections::Register(nullptr);
        OfflineLobbyNotices::Register(nullptr);
    }

    void SetUp() override {
        RegisterClientTypes();
        rt::Application::Options options;
        options.platform = platform_;
        app_ = std::make_unique<rt::Application>(std::move(options));
        dir_ = std::filesystem::temp_directory_path() /
               ("offline-lobby-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        SetNow(Utc(2026, 12, 27, 10));
        CobbalEngine::Core::DelayedActionPool::Instance();
        UnregisterLobbyNeeds();
        OfflineLoot::Register<ScriptedLoot>(*this);
        // Heroes name their power cards by unique id, as the asset manager resolves them.
        for (const auto& entry : std::filesystem::directory_iterator(rt::Paths::ResourcesRoot() + "/Cards"))
            if (auto* card = rt::Resources::Load<CardModel::Card>("Cards/" + entry.path().stem().string()))
                cardsById_[card->GetUniqueID()] = card;
        CardModel::CardModelAssets::SetResolver(
            [this](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
                auto it = cardsById_.find(std::string(id));
                return it != cardsById_.end() && it->second->IsA(type) ? it->second : nullptr;
            });
        data_ = rt::Resources::Load<FakeLobbyData>("Singletons/FakeLobbyData");
        ASSERT_NE(data_, nullptr);
    }
    void TearDown() override {
        FakeMobileLobby::SetInstance(nullptr);
        lobby_ = nullptr;
        UnregisterLobbyNeeds();
        CardModel::CardModelAssets::SetResolver(nullptr);
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }

    void SetNow(system_clock::time_point t) { app_->GetManualClock()->SetUtcNow(t); }
    // A new lobby on the same store (an application start), made the application's lobby.
    FakeMobileLobby& Start() {
        FakeMobileLobby::SetInstance(nullptr);
        FakeMobileLobby::SetInstance(std::make_unique<FakeMobileLobby>(data_));
        lobby_ = &FakeMobileLobby::Instance();
        return *lobby_;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app_->Step(0.016f);
    }
    rt::KeyValueStore& Store() { return rt::KeyValueStore::Default(); }
    // The record as the store's file holds it now (read back from disk).
    rt::Json SavedOnDisk() {
        rt::KeyValueStore fresh((dir_ / "prefs.json").string());
        return rt::Json::parse(fresh.GetString(FakeMobileLobby::PLAYER_OBJECT_KEY));
    }
    Persistence::Player& P() { return lobby_->GetPlayer(); }

    std::map<std::string, RewardPairs> lootTable;
    std::vector<std::pair<std::string, int32_t>> rolls;
    std::unique_ptr<rt::Application> app_;
    std::filesystem::path dir_;
    FakeLobbyData* data_ = nullptr;
    FakeMobileLobby* lobby_ = nullptr;
    std::map<std::string, CardModel::Card*> cardsById_;
};

}  // namespace ProjectVantor::MobileLobby::Testing
