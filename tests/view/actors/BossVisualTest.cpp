// The chapter boss's look: the hero's quadrant, the part skins from the damage events, the beam's hold on
// the south-east arm and the single live instance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Object.h"
#include "ObjectTree.h"
#include "net/simulation/SimulationEvents.h"
#include "view/actors/AnimationController.h"
#include "view/actors/GrumwaldVisualBehaviour.h"

namespace {

using namespace ProjectVantor;
using Messages::PartDamageState;
using Messages::Quadrant;
using View::GrumwaldVisualBehaviour;
namespace Records = Kyr::Mobile::Messaging::ClientGameServer;

// Each axis is compared with 10 on its own, and a center exactly on 10 counts as north or east:
// (10, 10) is NE, while 9.99 in x alone gives NW and 9.99 in y alone gives SE. Nothing bounds the
// position, so -5 and 40 still fall in a quadrant.
TEST(BossRules, HeroQuadrantSplitsAtTen) {
    struct Case {
        rt::Vector2 center;
        Quadrant quad;
    } cases[] = {{{10, 10}, Quadrant::NE}, {{9.99f, 10}, Quadrant::NW}, {{10, 9.99f}, Quadrant::SE},
                 {{3, 3}, Quadrant::SW},   {{-5, 40}, Quadrant::NW},    {{40, -5}, Quadrant::SE}};
    for (const Case& c : cases)
        EXPECT_EQ(View::BossQuadrantOf(c.center), c.quad) << c.center.x << "," << c.center.y;
}

TEST(BossRules, PartSkinsInOrderSouthEastFirst) {
    using S = PartDamageState;
    // Damaged and Destroyed both come out as a _DMG skin, so a destroyed part has no look of its
    // own. The order of the list is part of the check.
    EXPECT_EQ(View::BossPartSkins(S::Undamaged, S::Damaged, S::Destroyed, S::Undamaged),
              (std::vector<std::string>{"SE_FullHP", "NE_DMG", "SW_DMG", "NW_FullHP"}));
}

class BossVisualTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    // The tests never delete the bosses they make. One left alive would keep its place as the
    // single instance and leave the next test's boss idle.
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    GrumwaldVisualBehaviour* MakeBoss() {
        rt::GameObject* go = rt::GameObject::Create("Boss");
        go->AddComponent<View::AnimationController>();
        return go->AddComponent<GrumwaldVisualBehaviour>();
    }
    // Takes the quadrant and state as the record's text, so a test can also send a name that is
    // none of the four parts, such as NONE.
    static Messages::Ch3BossPartDamagingEvent Part(const char* quad, const char* state) {
        Records::Ch3BossPartDamagingEventFields f;
        f.quad = quad, f.state = state;
        return Messages::Ch3BossPartDamagingEvent(f);
    }
    static Messages::BossCh3WeaponActionEvent Beam(const char* action) {
        Records::BossCh3WeaponActionEventFields f;
        f.action = action;
        return Messages::BossCh3WeaponActionEvent(f);
    }
    std::unique_ptr<rt::Application> app;
};

TEST_F(BossVisualTest, DamageEventsChangeOnlyTheirPartsSkin) {
    // Has to be listening before MakeBoss, since both messages come while the boss is set up.
    rt::LogCapture log;
    GrumwaldVisualBehaviour* boss = MakeBoss();
    EXPECT_EQ(log.Count("Missing Stuff"), 1);  // no skeleton, no hero: reported, the skins still work
    EXPECT_EQ(log.Count("Missing PLAYER"), 1);
    EXPECT_EQ(boss->Skins(), (std::vector<std::string>{"SE_FullHP", "NE_FullHP", "SW_FullHP", "NW_FullHP"}));
    // The steps run on one boss and add up, so each row also carries what earlier rows left: NW
    // stays NW_DMG while SE changes. A repeated state changes nothing, NONE touches no part, and
    // the last row shows that a damaged part can go back to full.
    struct Step {
        const char *quad, *state;
        std::vector<std::string> skins;
    } steps[] = {
        {"NW", "Damaged", {"SE_FullHP", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
        {"NW", "Damaged", {"SE_FullHP", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
        {"NW", "Destroyed", {"SE_FullHP", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
        {"SE", "Damaged", {"SE_DMG", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
        {"NONE", "Damaged", {"SE_DMG", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
        {"SE", "Undamaged", {"SE_FullHP", "NE_FullHP", "SW_FullHP", "NW_DMG"}},
    };
    for (const Step& s : steps) {
        boss->ChangePartState(Part(s.quad, s.state));
        EXPECT_EQ(boss->Skins(), s.skins) << s.quad << " " << s.state;
    }
}

TEST_F(BossVisualTest, BeamChargeHoldsTheSouthEastArmUntilTheShot) {
    GrumwaldVisualBehaviour* boss = MakeBoss();
    EXPECT_FALSE(boss->SouthEastAimHeld());
    boss->Action(Beam("BeamCharge"));
    EXPECT_TRUE(boss->SouthEastAimHeld());
    boss->Action(Beam("BeamShot"));
    EXPECT_FALSE(boss->SouthEastAimHeld());
}

TEST_F(BossVisualTest, ASecondBossLogsAndStaysIdle) {
    GrumwaldVisualBehaviour* first = MakeBoss();
    // Opened after the first boss is made, so the count covers the second one only.
    rt::LogCapture log;
    GrumwaldVisualBehaviour* second = MakeBoss();
    EXPECT_EQ(log.Count("DOUBLE INSTANCE OF GRUMWALD VISUAL"), 1);
    EXPECT_EQ(GrumwaldVisualBehaviour::Instance(), first);
    second->ChangePartState(Part("NE", "Damaged"));
    second->Action(Beam("BeamCharge"));
    // Not even the four _FullHP skins a live boss starts with: the second never set itself up, and
    // the events did not change that.
    EXPECT_TRUE(second->Skins().empty());
    EXPECT_FALSE(second->SouthEastAimHeld());
    // Once the first is gone, a new boss takes its place.
    rt::DestroyImmediate(first->GetGameObject());
    // No frame runs after the destroy, so the first boss must give up its place at once. The idle
    // second one neither takes that place nor blocks the third.
    GrumwaldVisualBehaviour* third = MakeBoss();
    EXPECT_EQ(GrumwaldVisualBehaviour::Instance(), third);
}

}  // namespace
