/*
 * Checks the skeleton runtime without any scene: reading the data, placing bones, combining skins,
 * solving inverse kinematics and playing tracks, then the errors for files that are refused. A
 * Skeleton and an AnimationState are both made from the same shared data. Control runs one way:
 * Update moves the tracks' time and raises events, Apply writes the local pose, and
 * UpdateWorldTransform turns that pose into world positions. A world value read before that last
 * call still shows the earlier pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Resources.h"
#include "TextAsset.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SkeletonTypes.h"

namespace {

// The sample skeleton shipped under assets/resources/Skeletons/.
class SkeletonTest : public ::testing::Test {
protected:
    // No Application is made here, so the fixture registers the skeleton types itself before it
    // loads the asset.
    void SetUp() override {
        rt::RegisterSkeletonTypes();
        asset = rt::Resources::Load<rt::SkeletonDataAsset>("Skeletons/TinyData");
        ASSERT_NE(asset, nullptr);
        data = asset->GetSkeletonData();
        ASSERT_NE(data, nullptr);
    }
    // Runs after the test body's own skeletons and states are gone, so nothing built on the data
    // is left when the resources are unloaded.
    void TearDown() override { rt::Resources::UnloadAll(); }

    static void ExpectNear(rt::Vector2 actual, rt::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
    // Names what the slot really shows, or "-" when it is empty. The slot itself must exist, since
    // the lookup is not checked.
    std::string Shown(const rt::Skeleton& s, std::string_view slot) {
        const rt::Attachment* a = s.FindSlot(slot)->GetAttachment();
        return a ? a->name : "-";
    }

    rt::SkeletonDataAsset* asset = nullptr;
    // Obtained from the asset and not owned by the fixture.
    const rt::SkeletonData* data = nullptr;
};

TEST_F(SkeletonTest, LoadsTheSampleAndPlacesBonesInSkeletonSpace) {
    EXPECT_EQ(data->name, "Tiny");
    EXPECT_EQ(data->bones.size(), 8u);
    EXPECT_EQ(data->animations.size(), 3u);
    EXPECT_FLOAT_EQ(data->FindAnimation("Win")->GetDuration(), 0.5f);  // from its last key
    rt::Skeleton skeleton(*data);
    rt::Bone* forearm = skeleton.FindBone("forearm");
    ASSERT_NE(forearm, nullptr);
    EXPECT_EQ(forearm->x, 4);  // local: relative to the arm
    // The arm sits at (0, 15) unturned, so the forearm's local x of 4 lands at (4, 15).
    ExpectNear(forearm->GetWorldPosition(), {4, 15});
    ExpectNear(skeleton.FindBone("hip")->GetWorldPosition(), {0, 10});

    // Mirrored, moved and turned.
    skeleton.flipX = true;
    skeleton.x = 100;
    // Turned by 90 degrees, the forearm's offset of 4 points up: (0, 15) becomes (0, 19). The
    // mirror leaves x = 0 alone and the move by 100 gives (100, 19).
    skeleton.FindBone("arm")->rotation = 90;
    skeleton.UpdateWorldTransform();
    ExpectNear(forearm->GetWorldPosition(), {100, 19});
    skeleton.FindBone("arm")->rotation = 0;
    skeleton.UpdateWorldTransform();
    // Unturned again, the forearm is at x = 4 before the mirror, so 100 - 4 = 96.
    ExpectNear(forearm->GetWorldPosition(), {96, 15});
    ExpectNear(skeleton.FindBone("Aim_control")->GetWorldPosition(), {92, 15});
    // Points go between skeleton space and a bone's space both ways.
    rt::Bone* arm = skeleton.FindBone("arm");
    ExpectNear(arm->WorldToLocal(forearm->GetWorldPosition()), {4, 0});
    // From the arm at (0, 15) the point is (2, 16); mirrored and moved, x is 100 - 2 = 98. The
    // conversion therefore has to include the skeleton's own flip and position.
    ExpectNear(arm->LocalToWorld({2, 1}), {98, 16});
    // The result is in the space of the bone's parent, the one its local x and y are given in: 100
    // - 95 = 5, with y unchanged.
    ExpectNear(skeleton.FindBone("Aim_control")->WorldToParent({95, 12}), {5, 12});

    EXPECT_EQ(skeleton.FindBone("tail"), nullptr);
    // The slash is part of the slot's name, not a path to walk.
    EXPECT_EQ(skeleton.FindSlot("back_fire/back_fire_adjustment")->GetBone().GetData().name, "arm");
}

TEST_F(SkeletonTest, SkinsCombineByNameOverTheDefaultSkin) {
    rt::Skeleton skeleton(*data);
    // Without a skin only the default skin fills placeholders.
    EXPECT_EQ(Shown(skeleton, "head"), "head_default");
    // The placeholder exists but the default skin has nothing for it, so the slot is empty, which
    // is no error.
    EXPECT_EQ(Shown(skeleton, "helmet"), "-");
    EXPECT_EQ(Shown(skeleton, "body"), "body");

    // Skins are added in list order and a later one replaces an entry of the same name. Classic
    // and gold both supply a head, so gold's stays; classic's weapon stays because gold brings
    // none. The unknown name gives a null skin and is passed over.
    rt::Skin combined("combined");
    for (const char* name : {"classic", "missing", "helmet_red", "gold"})
        if (const rt::Skin* skin = data->FindSkin(name)) combined.AddSkin(*skin);
    skeleton.SetSkin(combined);
    // The slots are put back to their setup pose after the skin is set, so that their placeholder
    // names are looked up in the new skin.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.GetSkin()->GetName(), "combined");
    EXPECT_EQ(Shown(skeleton, "head"), "head_gold");  // the later skin wins
    EXPECT_EQ(Shown(skeleton, "helmet"), "helmet_red");
    EXPECT_EQ(Shown(skeleton, "weapon"), "weapon_classic");
    EXPECT_EQ(Shown(skeleton, "body"), "body");
    // None of the combined skins fills this placeholder, so it stays empty.
    EXPECT_EQ(Shown(skeleton, "back_fire/back_fire_adjustment"), "-");
    const rt::Attachment* foot = skeleton.FindSlot("foot_left")->GetAttachment();
    EXPECT_EQ(foot->type, "point");
    EXPECT_EQ(foot->x, 0.5f);

    // A composition where nothing exists: an empty skin, the default one still shows.
    skeleton.SetSkin(rt::Skin("combined"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(skeleton, "head"), "head_default");
    // An unknown name is refused with false. A known one changes the head at once, with no call to
    // reset the slots.
    EXPECT_FALSE(skeleton.SetSkin("nope"));
    EXPECT_TRUE(skeleton.SetSkin("classic"));
    EXPECT_EQ(Shown(skeleton, "head"), "head_classic");

    // Attachments changed by hand go back with the setup pose.
    EXPECT_TRUE(skeleton.SetAttachment("helmet", ""));
    skeleton.FindSlot("helmet")->color = rt::Color(1, 0, 0, 1);
    skeleton.SetSlotsToSetupPose();
    // The name compared is the placeholder, not an attachment filled in by a skin such as
    // helmet_red.
    EXPECT_EQ(skeleton.FindSlot("helmet")->GetAttachmentName(), "helmet");
    EXPECT_EQ(skeleton.FindSlot("helmet")->color, rt::Color::White());
}

// The chain is the arm at (0, 15) and the forearm 4 further on, with its end another 4 along, so
// it can reach 8 from the arm. The first target, (2, 20), is about 5.4 away and can be touched.
TEST_F(SkeletonTest, IkMixBlendsTowardsTheTarget) {
    rt::Skeleton skeleton(*data);
    rt::Bone* aim = skeleton.FindBone("Aim_control");
    aim->x = 2, aim->y = 20;
    skeleton.UpdateWorldTransform();
    rt::Bone* forearm = skeleton.FindBone("forearm");
    rt::Bone* head = skeleton.FindBone("head");
    ExpectNear(forearm->LocalToWorld({4, 0}), {8, 15});  // mix 0: nothing moves

    // The mix is read during the world update: 0 keeps the animated pose, 1 takes the solved one
    // and 0.5 stops half way between.
    skeleton.FindIkConstraint("aim_constraint")->mix = 1;
    skeleton.FindIkConstraint("look")->mix = 0.5f;
    skeleton.UpdateWorldTransform();
    ExpectNear(forearm->LocalToWorld({4, 0}), {2, 20});    // the chain's end reaches the target
    EXPECT_NEAR(head->GetWorldRotationX(), 22.5f, 1e-3f);  // half way to pointing at it (45°)
    // The solved turn goes into the world transform alone, so repeated updates start from the same
    // local pose and do not add up.
    EXPECT_EQ(skeleton.FindBone("arm")->rotation, 0);      // the local pose is left as animated

    // A target out of reach: the chain points straight at it.
    aim->x = 0, aim->y = 40;
    skeleton.UpdateWorldTransform();
    ExpectNear(forearm->LocalToWorld({4, 0}), {0, 23});

    // Mirrored, the aim follows the mirrored target.
    skeleton.flipX = true;
    aim->x = 2, aim->y = 20;
    skeleton.UpdateWorldTransform();
    // Compared with the target's own world position because the mirror moves that as well, to x =
    // -2.
    ExpectNear(forearm->LocalToWorld({4, 0}), aim->GetWorldPosition());
    EXPECT_FLOAT_EQ(aim->GetWorldX(), -2);

    // The setup pose covers constraint mixes too, not just bones and slots.
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.FindIkConstraint("aim_constraint")->mix, 0);
}

TEST_F(SkeletonTest, TracksLoopRaiseEventsAndCompleteOnce) {
    rt::Skeleton skeleton(*data);
    rt::AnimationState state(*data);
    // One list takes events, completions and ends alike, so the comparisons below also check the
    // order between the different kinds.
    std::vector<std::string> log;
    auto any = state.onEvent.Subscribe([&](rt::TrackEntry& e, const rt::SkeletonEvent& ev) {
        log.push_back(e.GetAnimationName() + " event " + ev.GetName() + " " + ev.stringValue);
    });
    auto completes = state.onComplete.Subscribe(
        [&](rt::TrackEntry& e) { log.push_back(e.GetAnimationName() + " complete"); });
    auto ends =
        state.onEnd.Subscribe([&](rt::TrackEntry& e) { log.push_back(e.GetAnimationName() + " end"); });

    auto idle = state.SetAnimation(0, "Idle", true);
    ASSERT_TRUE(idle);
    state.Update(0.25f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    EXPECT_FLOAT_EQ(skeleton.FindBone("hip")->GetWorldY(), 10.5f);
    // One long update must raise each crossing in time order, not just the last one, and a loop
    // completes at each of its ends.
    state.Update(2.0f);  // 2.25: passes the event at 0.5 and 1.5, ends loops at 1 and 2
    EXPECT_EQ(log, (std::vector<std::string>{"Idle event WwiseEvent Play_Breath", "Idle complete",
                                             "Idle event WwiseEvent Play_Breath", "Idle complete"}));
    log.clear();

    int winCompletes = 0;
    // Replacing the track ends Idle at once. It was cut off a quarter into a loop, so it gives an
    // end without another completion.
    auto win = state.SetAnimation(0, "Win", false);
    auto own = win->onComplete.Subscribe([&](rt::TrackEntry&) { ++winCompletes; });
    // The handle to the replaced entry can still be asked after the track has moved on.
    EXPECT_TRUE(idle->HasEnded());
    // The first update reaches Win's length of 0.5 s exactly and the second runs past it; the
    // completion must still come once, on the state and on the entry.
    state.Update(0.5f);
    state.Update(0.5f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    // The text after OnChestOpened ends in a space because this event carries an empty string
    // value.
    EXPECT_EQ(log, (std::vector<std::string>{"Idle end", "Win event OnChestOpened ", "Win complete"}));
    EXPECT_EQ(winCompletes, 1);
    EXPECT_TRUE(win->IsComplete());
    EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);  // holds the last frame
    // Win's slot keys are still applied past the end: the helmet is off and its colour red.
    EXPECT_EQ(skeleton.FindSlot("helmet")->GetAttachmentName(), "");
    EXPECT_EQ(skeleton.FindSlot("helmet")->color, rt::Color(1, 0, 0, 1));
    // A finished track that does not loop stays current until something replaces or clears it.
    EXPECT_EQ(state.GetCurrent(0), win);
}

TEST_F(SkeletonTest, QueuedAndLayeredTracks) {
    rt::Skeleton skeleton(*data);
    rt::AnimationState state(*data);
    std::vector<std::string> started;
    auto sub = state.onStart.Subscribe([&](rt::TrackEntry& e) { started.push_back(e.GetAnimationName()); });
    state.SetAnimation(0, "Win", false);
    // A delay of 0 on a queued entry means right after the one before it. Idle therefore starts at
    // 0.5 s, after Lose, although it was added earlier.
    state.AddAnimation(0, "Idle", true, 0);  // after Win's 0.5 s
    state.SetAnimation(1, "Lose", false);
    state.Update(0.25f);
    state.Apply(skeleton);
    // Lose plays over Win on a higher track. Its scale key jumps from 1 to 0.5 with no values
    // between, so half way there it still reads 1.
    EXPECT_EQ(skeleton.FindBone("hip")->scaleY, 1);  // stepped key holds
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_EQ(started, (std::vector<std::string>{"Win", "Lose", "Idle"}));
    EXPECT_EQ(state.GetCurrent(0)->GetAnimationName(), "Idle");
    EXPECT_EQ(skeleton.FindBone("hip")->scaleY, 0.5f);

    rt::LogCapture log;
    // An unknown animation and a negative track both give a null entry; the unknown name is also
    // logged.
    EXPECT_EQ(state.SetAnimation(0, "Dance", true), nullptr);
    EXPECT_TRUE(log.Has("AnimationState: skeleton Tiny has no animation \"Dance\""));
    EXPECT_EQ(state.SetAnimation(-1, "Idle", true), nullptr);
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // With no track left to apply, Apply answers false.
    EXPECT_FALSE(state.Apply(skeleton));
}

// A file that must be refused and the exact message expected for it.
struct BadFile {
    const char* json;
    const char* error;
};

// Each case breaks one rule, and the message must name the item at fault. In the second, the
// parent does exist but comes after its child, which is enough to refuse the file.
TEST(SkeletonJsonTest, RefusesBrokenFilesWithAReason) {
    const BadFile cases[] = {
        {R"([1])", "not a JSON object"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bone \"a\": parent \"b\" is not declared before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bone \"a\" is declared twice"},
        {R"({"bones": [{"name": ""}]})", "a bone has no name"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slot \"s\": no bone \"z\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": [{"name": "k", "attachments": [{"slot": "t", "name": "x"}]}]})",
         "skin \"k\": no slot \"t\""},
        {R"({"bones": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
            "ik": [{"name": "i", "bones": ["a", "b"], "target": "c"}]})",
         "constraint \"i\": the second bone is not a child of the first"},
        {R"({"bones": [{"name": "a"}], "ik": [{"name": "i", "bones": ["a"], "target": "a"}]})",
         "constraint \"i\": a bone is its own target"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "m", "bones": [{"bone": "a",
            "rotate": [{"time": 1}, {"time": 0.5}]}]}]})",
         "animation \"m\", bone \"a\": keys are not in time order"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "m", "bones": [{"bone": "a", "rotate": [{"time": -1}]}]}]})",
         "animation \"m\", bone \"a\": a key time is not valid"},
        {R"({"animations": [{"name": "m", "events": [{"time": 0, "name": "e"}]}]})",
         "animation \"m\": no event \"e\""},
    };
    for (const auto& c : cases) {
        std::string error;
        // The text of the case is printed on failure, since the loop alone would not tell which
        // one it was.
        EXPECT_EQ(rt::SkeletonJson::Read(c.json, &error), nullptr) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    // For a field of the wrong type and for cut-off text the exact wording is left open: the first
    // must mention the field, the second must just say something.
    std::string error;
    EXPECT_EQ(rt::SkeletonJson::Read(R"({"bones": 3})", &error), nullptr);
    EXPECT_NE(error.find("bones"), std::string::npos) << error;
    EXPECT_EQ(rt::SkeletonJson::Read("{\"bones\": [", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(SkeletonDataAssetTest, LogsARefusedFileOnceUnlessQuiet) {
    // Declared before the asset that will point to it, so it is destroyed after it.
    rt::TextAsset broken(R"({"bones": [{"name": "a", "parent": "nope"}]})");
    broken.SetName("Broken");
    rt::SkeletonDataAsset asset;
    asset.SetName("BrokenData");
    rt::LogCapture log;
    // An asset with no file gives null, and the quiet flag keeps that out of the log.
    EXPECT_EQ(asset.GetSkeletonData(true), nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
    asset.SetSkeletonJson(&broken);
    // Asked twice, the asset answers null both times but reports the refusal once; otherwise a
    // component asking each frame would flood the log.
    EXPECT_EQ(asset.GetSkeletonData(), nullptr);
    EXPECT_EQ(asset.GetSkeletonData(), nullptr);
    EXPECT_EQ(
        log.Count(
            "SkeletonDataAsset BrokenData: Broken: bone \"a\": parent \"nope\" is not declared before it"),
        1);
}

}  // namespace
