// A process killed while it saves the player leaves the last complete save readable: a child saves the
// record as fast as it can and is killed at random instants; after each kill the store, read anew from
// disk, holds a whole record from a save that finished.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "OfflineLobbyFixture.h"
#include "lobby/offline/record/PlayerSaveFormat.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

TEST_F(OfflineLobbyTest, SaveKilledAtRandomInstantsLeavesTheLastCompleteSave) {
    Start();
    lobby_->SetSoftCurrency(1);
    const std::string path = (dir_ / "prefs.json").string();
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> delayUs(0, 12000);
    int32_t lastSeen = 1;
    int advanced = 0;
    constexpr int kKills = 120;
    for (int kill = 0; kill < kKills; ++kill) {
        const int32_t base = (kill + 1) * 1000000;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t i = 0;; ++i) lobby_->SetSoftCurrency(base + i);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << kill;

        rt::KeyValueStore store(path);
        ASSERT_FALSE(std::filesystem::exists(path + ".corrupt")) << "the store itself broke at kill " << kill;
        ASSERT_TRUE(store.HasKey(FakeMobileLobby::PLAYER_OBJECT_KEY)) << kill;
        auto read = Persistence::PlayerSaveFormat::Read(store.GetString(FakeMobileLobby::PLAYER_OBJECT_KEY));
        ASSERT_TRUE(read.player) << "kill " << kill << ": " << read.error;
        const int32_t value = read.player->m_softCurrency;
        // Either nothing finished since the last kill, or a save of this child did.
        EXPECT_TRUE(value == lastSeen || (value >= base && value < base + 1000000)) << kill << ": " << value;
        advanced += value != lastSeen;
        lastSeen = value;
        EXPECT_EQ(read.player->m_unlockedCards.size(), 8u);
    }
    // The random instants reach into the writes, not only before them.
    EXPECT_GT(advanced, kKills / 4);
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
