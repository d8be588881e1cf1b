// Journeys through faults: the client killed in the middle of its saves, started again; a save that cannot be
// read; a content server that title storage does not name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "JourneySteps.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/RetryDelay.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

IPlayerResourcesManager* Player() {
    return ServicesManager::Get<IPlayerResourcesManager>();
}

// The whole client earns soft currency one coin per save and is killed at a random instant; started again, it
// shows every coin whose save had finished, and the save was never found damaged.
TEST(Journeys, KillingTheClientDuringItsSavesLosesNothingThatWasSaved) {
    JourneyDriver d("kill-during-save");
    ASSERT_TRUE(MakeReturningPlayer(d));
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> savesFirst(1, 6);
    std::uniform_int_distribution<int> delayUs(0, 2000);
    for (int kill = 0; kill < 5; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            d.Start();
            if (!d.WaitForContext("Contexts/MainMenu")) ::_exit(2);
            for (;;) {
                Player()->AddSoftCurrency(1);  // saves the record before it returns
                const int32_t coins = Player()->GetSoftCurrency();
                if (::write(pipeFds[1], &coins, sizeof coins) != sizeof coins) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int32_t saved = -1;
        for (int n = savesFirst(random); n > 0; --n)
            ASSERT_EQ(::read(pipeFds[0], &saved, sizeof saved), 4) << "the client did not reach its saves";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The client went on saving until the kill: the last count it wrote is its last finished save.
        for (int32_t later = 0; ::read(pipeFds[0], &later, sizeof later) == sizeof later;) saved = later;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

        d.Note("started again after kill " + std::to_string(kill) + " with " + std::to_string(saved) +
               " coins saved");
        d.Start();
        ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
        using ProjectVantor::MobileLobby::FakeMobileLobby;
        ASSERT_TRUE(FakeMobileLobby::HasInstance());
        EXPECT_FALSE(FakeMobileLobby::Instance().HasDiscardedUnreadableSave()) << "kill " << kill;
        EXPECT_GE(Player()->GetSoftCurrency(), saved) << "kill " << kill;
        EXPECT_LE(Player()->GetSoftCurrency(), saved + 1) << "at most the save in progress is lost";
        ASSERT_TRUE(d.WaitFor(
            [&] {
                return d.ReadText("StatusBar/Bar/SoftCurrency") ==
                       std::to_string(Player()->GetSoftCurrency());
            },
            "the coins on the status bar"))
            << "the bar shows \"" << d.ReadText("StatusBar/Bar/SoftCurrency") << "\"";
        d.Stop();
    }
}

// A save that no longer reads is kept aside, a new player starts, and the player is told once, on the boot
// screen, before the agreement is asked again.
TEST(Journeys, AnUnreadableSaveIsKeptAsideAndThePlayerIsToldOnce) {
    using ProjectVantor::MobileLobby::FakeMobileLobby;
    JourneyDriver d("unreadable-save");
    ASSERT_TRUE(MakeReturningPlayer(d));
    const std::string broken = R"({"m_softCurrency": "lots", )";
    {
        rt::KeyValueStore store((d.Folder() / "prefs.json").string());
        store.SetString(std::string(FakeMobileLobby::PLAYER_OBJECT_KEY), broken);
        ASSERT_TRUE(store.Save());
    }
    // No intact copy left either: the store has nothing to go back to.
    std::filesystem::remove(d.Folder() / "prefs.json.last");
    d.Start();
    ASSERT_TRUE(
        d.WaitFor([&] { return d.Find("BootCanvas/DataNotice") != nullptr; }, "the lost-data notice"));
    ASSERT_TRUE(d.WaitForText("Your saved progress could not be read"));
    ASSERT_TRUE(d.Tap("BootCanvas/DataNotice/DataNoticeOk"));
    // A new player: the agreement is asked again.
    ASSERT_TRUE(AcceptTheAgreement(d));
    ASSERT_TRUE(FakeMobileLobby::HasInstance());
    EXPECT_TRUE(FakeMobileLobby::Instance().HasDiscardedUnreadableSave());
    EXPECT_EQ(rt::KeyValueStore::Default().GetString(
                  std::string(FakeMobileLobby::UNREADABLE_SAVE_KEY_PREFIX) + "1"),
              broken);
    ASSERT_TRUE(CompleteTheTutorialsThroughTheRecord(d));

    d.Restart();
    ASSERT_TRUE(d.WaitForContext("Contexts/MainMenu"));
    d.Frames(30);
    EXPECT_EQ(d.CurrentContext(), "Contexts/MainMenu") << "told only once, and not again on the menus";
}

// Booting from the content-delivery server while title storage names none (its content slot holds no file
// for the branch the client asks for): the look-up of the content root is made again with growing waits,
// and all that time the boot screen says that the content server cannot be reached, not a bar at 0 %.
TEST(Journeys, AContentServerThatTitleStorageDoesNotNameIsAskedForAgainAndTheBootScreenSaysSo) {
    using CobbalEngine::Tasks::RetryDelay;
    JourneyDriver d("content-unnamed");
    ASSERT_TRUE(MakeReturningPlayer(d));
    ContentSource content;
    content.contentDelivery = true;
    d.SetContentSource(content);
    // Short waits between the look-ups, in real time; they still double after each failure in a row.
    struct ShortRetries {
        float saved = RetryDelay::Seconds();
        ShortRetries() { RetryDelay::SetSeconds(0.02f); }
        ~ShortRetries() { RetryDelay::SetSeconds(saved); }
    } shortRetries;
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));

    rt::LogCapture log;
    d.Start();
    const std::string failure =
        "[AssetBundleManager] OnConnectionInfoTitleStorageFailure TitleStorageNotFound";
    ASSERT_TRUE(d.WaitFor([&] { return log.HasFragment("(keeps failing: 3 attempts in a row)"); },
                          "three failed look-ups of the content root in a row", 3000));
    EXPECT_EQ(log.Count(failure + ". Retrying in 0.02 s"), 1);
    EXPECT_EQ(log.Count(failure + ". Retrying in 0.04 s (keeps failing: 2 attempts in a row)"), 1);
    EXPECT_EQ(d.ReadText("BootCanvas/ProgressLabel"),
              "The content server cannot be reached. Trying again...");
    EXPECT_EQ(d.CurrentContext(), "Contexts/Boot");
    EXPECT_FALSE(d.Find("BootCanvas/DownloadPopup")) << "consent asked for content from no server";
}

}  // namespace
