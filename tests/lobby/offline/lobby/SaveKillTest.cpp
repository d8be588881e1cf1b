// A process killed while it saves the player leaves the last complete save readable: a child saves the
// record as fast as it can and is killed at random instants; after each kill the store, read anew from
// disk, holds a whole record from a save that finished.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "OfflineLobbyFixture.h"
#include "playerrecord/PlayerSaveFormat.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

TEST_F(OfflineLobbyTest, SaveKilledAtRandomInstantsLeavesTheLastCompleteSave) {
    Start();
    lobby_->SetSoftCurrency(1);
    const std::string path = (dir_ / "prefs.json").string();
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> savesFirst(1, 4);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    constexpr int kKills = 120;
    for (int kill = 0; kill < kKills; ++kill) {
        const int32_t base = (kill + 1) * 1000000;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Reports each save once it has returned, that is once it is on disk.
            for (int32_t i = 0;; ++i) {
                lobby_->SetSoftCurrency(base + i);
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        // Kill at a random instant after a few finished saves, most often in the middle of the next one.
        int32_t reported = -1;
        for (int n = savesFirst(random); n > 0; --n)
            ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), 4);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << kill;

        rt::KeyValueStore store(path);
        ASSERT_FALSE(std::filesystem::exists(path + ".corrupt")) << "the store itself broke at kill " << kill;
        ASSERT_TRUE(store.HasKey(FakeMobileLobby::PLAYER_OBJECT_KEY)) << kill;
        auto read = Persistence::PlayerSaveFormat::Read(store.GetString(FakeMobileLobby::PLAYER_OBJECT_KEY));
        ASSERT_TRUE(read.player) << "kill " << kill << ": " << read.error;
        // Every save reported finished is there; at most the one being written is lost.
        const int32_t value = read.player->m_softCurrency;
        EXPECT_GE(value, base + reported) << kill;
        EXPECT_LT(value, base + 1000000) << kill;
        EXPECT_EQ(read.player->m_unlockedCards.size(), 8u);
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
