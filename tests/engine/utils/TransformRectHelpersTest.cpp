/*
 * Runs helpers that need a live engine: transforms, rectangles, scales, layers, camera visibility,
 * config assets and zip archives. The fixture points the assets root at a temporary folder, starts
 * an application and undoes both after each test. Tests write the config files or folders they
 * need into that folder and then call the helper, so loading goes through the real file system.
 * Objects created through the engine are not deleted by the tests; the teardown destroys them
 * together.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "engine/utils/CustomRendererExtensions.h"
#include "engine/utils/FlagsConfig.h"
#include "engine/utils/LayerMaskExtension.h"
#include "engine/utils/RectExtension.h"
#include "engine/utils/Scale.h"
#include "engine/utils/SpriteVariantsConstants.h"
#include "engine/utils/TileTypeKeyword.h"
#include "engine/utils/TransformExtension.h"
#include "engine/utils/Zip.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "rendering/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;

// An empty component that gives the templated search a concrete type to work with.
class Pin : public rt::MonoBehaviour {
    RT_OBJECT(Pin, rt::MonoBehaviour, "Tests.Pin")
};
RT_OBJECT_JSON(Pin)

struct TileRecord {
    TileTypeKeyword m_tileType;
    RT_FIELDS(m_tileType)
};

// The assets root, the loaded resources and the object table are process-wide, so each test starts
// with its own folder and leaves these stores emptied for the next.
class HelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::TypeRegistry::Register(FlagsConfig::StaticType());
        rt::TypeRegistry::Register(KeywordsConfig::StaticType());
        saved_ = rt::Paths::AssetsRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("helpers-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "resources" / "Config");
        // The root is switched before the application is constructed, so nothing it loads can come
        // from the previous folder.
        rt::Paths::SetAssetsRoot(root_.string());
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, while the objects and assets it may use still exist. The
        // folder is deleted last, after the root has been pointed back at its old place.
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    static rt::Transform* At(float x, float y, rt::Transform* parent = nullptr) {
        auto* go = rt::GameObject::Create("at");
        // The parent is set before the position, so x and y are world coordinates whether or not
        // there is a parent.
        if (parent) go->GetTransform()->SetParent(parent);
        go->GetTransform()->SetPosition({x, y, 0});
        return go->GetTransform();
    }
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the test reads it.
        std::ofstream(root_ / relative) << text;
    }
    std::string saved_;
    fs::path root_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(HelpersTest, ClosestTransforms) {
    rt::Transform* self = At(0, 0);
    rt::Transform* far = At(10, 0);
    rt::Transform* near = At(0, -2);
    // The object itself is at distance 0 and has to be skipped; otherwise it would win over near
    // at 2 and far at 10. If nothing else is in the list, the answer is null.
    EXPECT_EQ(TransformExtension::GetClosestTransform(self, {far, self, near}), near);
    EXPECT_EQ(TransformExtension::GetClosestTransform(self, {self}), nullptr);
    EXPECT_EQ(TransformExtension::GetClosestTransform(self, {}), nullptr);
    // A search from a point has no self to exclude. From (9, 1) the distance to far is about 1.4,
    // less than to either other candidate.
    EXPECT_EQ(TransformExtension::GetClosestTransform(rt::Vector3(9, 1, 0), {self, near, far}), far);

    Pin* a = self->GetGameObject()->AddComponent<Pin>();
    Pin* b = far->GetGameObject()->AddComponent<Pin>();
    Pin* c = near->GetGameObject()->AddComponent<Pin>();
    // The component version applies the same rule through the objects the components sit on: c is
    // on near, two units from a.
    EXPECT_EQ(TransformExtension::GetClosestTransform<Pin>(a, {a, b, c}), c);
    EXPECT_EQ(TransformExtension::GetClosestTransform<Pin>(a, {a}), nullptr);
}

TEST_F(HelpersTest, ChildrenAndPlacement) {
    rt::Transform* parent = At(0, 0);
    rt::Transform* first = At(1, 0, parent);
    rt::Transform* second = At(2, 0, parent);
    second->GetGameObject()->SetTag("Goal");
    EXPECT_EQ(TransformExtension::Children(parent), (std::vector<rt::Transform*>{first, second}));
    EXPECT_EQ(TransformExtension::GetFirstChildWithTag(parent, "Goal"), second);
    EXPECT_EQ(TransformExtension::GetFirstChildWithTag(parent, "Missing"), nullptr);

    // The action may take children away while the walk goes on.
    std::vector<rt::Transform*> seen;
    // Detaching a child shifts the ones after it. A walk by live index would step over second, so
    // the children have to be collected before the first call.
    TransformExtension::ActionOnChildren(parent, [&](rt::Transform* child) {
        seen.push_back(child);
        child->SetParent(nullptr);
    });
    EXPECT_EQ(seen, (std::vector<rt::Transform*>{first, second}));
    EXPECT_EQ(parent->GetChildCount(), 0);

    // The parent sits at the origin without scaling, so the target's local and world positions
    // coincide.
    rt::Transform* target = At(5, 5, parent);
    target->SetLocalScale({2, 2, 2});
    target->SetLocalEulerAngles({0, 0, 90});
    rt::Transform* mover = At(-3, 0);
    // SetLocal also moves the object under the target's parent; copied local values would mean a
    // different place under another one.
    TransformExtension::SetLocal(mover, target);
    EXPECT_EQ(mover->GetParent(), parent);
    EXPECT_EQ(mover->GetLocalPosition(), target->GetLocalPosition());
    EXPECT_EQ(mover->GetLocalScale(), target->GetLocalScale());

    rt::Transform* follower = At(0, 0);
    // The follower matches the target's world position. Reset then works on local values: position
    // zero and scale one.
    TransformExtension::SetGlobal(follower, target);
    EXPECT_EQ(follower->GetPosition(), target->GetPosition());
    TransformExtension::Reset(follower);
    EXPECT_EQ(follower->GetLocalPosition(), rt::Vector3::Zero());
    EXPECT_EQ(follower->GetLocalScale(), rt::Vector3::One());
}

TEST_F(HelpersTest, Rectangles) {
    const rt::Rect r(0, 0, 10, 10);
    // Containment is strict: a rectangle that shares its edges with the outer one is not inside
    // it, so r does not contain itself.
    EXPECT_FALSE(RectExtension::Contains(r, r));
    EXPECT_TRUE(RectExtension::Contains(r, rt::Rect(1, 1, 8, 8)));
    EXPECT_FALSE(RectExtension::Contains(r, rt::Rect(-1, 1, 2, 2)));
    // Scale keeps the centre: doubling a 10 by 10 square around (5, 5) moves its corner to 5 - 10
    // = -5. Grow below also multiplies the size but keeps the corner, and Resize adds to it.
    EXPECT_EQ(RectExtension::Scale(r, {2, 2}), rt::Rect(-5, -5, 20, 20));
    EXPECT_EQ(RectExtension::Grow(r, {2, 0.5f}), rt::Rect(0, 0, 20, 5));
    EXPECT_EQ(RectExtension::Resize(r, {1, -2}), rt::Rect(0, 0, 11, 8));
    EXPECT_EQ(RectExtension::Offset(r, {3, 4}), rt::Rect(3, 4, 10, 10));
    EXPECT_EQ(RectExtension::SetPos(r, {7, 8}), rt::Rect(7, 8, 10, 10));
    EXPECT_EQ(RectExtension::SetSize(r, 1, 2), rt::Rect(0, 0, 1, 2));
    EXPECT_EQ(RectExtension::GetPos(rt::Rect(3, 4, 1, 1)), rt::Vector2(3, 4));

    const rt::Rect area(10, 0, 10, 10);
    struct Case {
        float x;
        float expected;
    };
    // The area spans x from 10 to 20 and the rectangle is 2 wide, so its corner may lie between 10
    // and 18. Thus 19 is pulled back to 18, 5 is raised to 10 and 15 stays.
    for (const Case& c : {Case{15, 15}, Case{19, 18}, Case{5, 10}})
        EXPECT_EQ(RectExtension::Clamp(rt::Rect(c.x, 5, 2, 2), area), rt::Rect(c.expected, 5, 2, 2)) << c.x;
    // Larger than the area: the lower bound wins.
    EXPECT_EQ(RectExtension::Clamp(rt::Rect(30, 5, 20, 2), area), rt::Rect(10, 5, 20, 2));
}

TEST_F(HelpersTest, ScalesLayersAndVariants) {
    const rt::Vector3 scales[] = {{2, 3, 4}, {0.5f, 2, 1}};
    // Components are multiplied separately: 2 * 0.5, 3 * 2 and 4 * 1. Without any scales the
    // result is one, which leaves a size unchanged.
    EXPECT_EQ(Scale::Multiply(scales), rt::Vector3(1, 6, 4));
    EXPECT_EQ(Scale::Multiply({}), rt::Vector3::One());
    EXPECT_EQ(Scale::Clamp({-1, 0.5f, 9}, 0, 1), rt::Vector3(0, 0.5f, 1));

    // Layer numbers wrap at 32, so 33 tests bit 1 and 32 tests bit 0.
    EXPECT_TRUE(LayerMaskExtension::Contains(0b10, 33));
    EXPECT_FALSE(LayerMaskExtension::Contains(0b10, 32));
    EXPECT_TRUE(LayerMaskExtension::Contains(static_cast<int32_t>(0x80000000u), 31));
    // The low five bits of -1 are all set, so it stands for layer 31, the sign bit of the mask.
    EXPECT_TRUE(LayerMaskExtension::Contains(static_cast<int32_t>(0x80000000u), -1));

    EXPECT_EQ(SpriteVariantsConstants::GetVariantName(SpriteVariantsConstants::Variant::FOUR_K), "4k");
    EXPECT_EQ(SpriteVariantsConstants::GetVariantName(SpriteVariantsConstants::Variant::SD), "sd");
    // A value outside the enumeration gives an empty name and does not fail.
    EXPECT_EQ(SpriteVariantsConstants::GetVariantName(static_cast<SpriteVariantsConstants::Variant>(7)), "");
}

TEST_F(HelpersTest, RenderersAreVisibleInsideOrAcrossTheCamerasView) {
    rt::Screen::SetResolution(1920, 1080);
    auto* eye = rt::GameObject::Create("Main Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<rt::Camera>();
    // The orthographic size is half the view's height. With an aspect of 1 the half width is also
    // 1, whatever the screen resolution says.
    camera->SetOrthographicSize(1);
    camera->SetAspect(1);
    auto* renderer = rt::GameObject::Create("dot")->AddComponent<rt::SpriteRenderer>();
    // The point at z = -20 is centred in x and y but lies behind the camera at -10. Under an
    // orthographic view, depth does not narrow the limits, so 0.99 is still inside at z = 5.
    struct Case {
        rt::Vector3 position;
        bool visible;
    };
    // Without a sprite a renderer's box is the point at its position; the view spans -1..1 in x and y.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{0.99f, -0.99f, 5}, true}, Case{{1.2f, 0, 0}, false},
                          Case{{0, 0, -20}, false}}) {
        renderer->GetTransform()->SetPosition(c.position);
        EXPECT_EQ(CustomRendererExtensions::IsVisibleFrom(renderer, camera), c.visible)
            << c.position.x << " " << c.position.y << " " << c.position.z;
    }
    // With either the renderer or the camera missing, the answer is false, so callers need no
    // check of their own.
    EXPECT_FALSE(CustomRendererExtensions::IsVisibleFrom(nullptr, camera));
    EXPECT_FALSE(CustomRendererExtensions::IsVisibleFrom(renderer, nullptr));
}

TEST_F(HelpersTest, TileTypeKeywords) {
    // The text form is the part after the last slash; a key without a slash is returned whole.
    EXPECT_EQ(TileTypeKeyword("Walls/WallTile").ToString(), "WallTile");
    EXPECT_EQ(TileTypeKeyword("A/B/Ground").ToString(), "Ground");
    EXPECT_EQ(TileTypeKeyword("Plain").ToString(), "Plain");
    EXPECT_EQ(TileTypeKeyword().ToString(), "");

    // Equality looks at that last part alone, so two keys from different groups can be equal even
    // though their full texts differ.
    EXPECT_EQ(TileTypeKeyword("Walls/WallTile"), TileTypeKeyword("Other/WallTile"));
    EXPECT_NE(TileTypeKeyword("Walls/WallTile"), TileTypeKeyword("Walls/Ground"));
    EXPECT_NE(TileTypeKeyword(), TileTypeKeyword("Walls/WallTile"));

    // The layouts write an object with "_key"; a plain key text is read too.
    for (const rt::Json& stored : {rt::Json{{"_key", "Walls/WallTile"}}, rt::Json("Walls/WallTile")}) {
        TileRecord record;
        EXPECT_TRUE(rt::FromJson(rt::Json{{"m_tileType", stored}}, record).empty()) << stored.dump();
        // The full path is kept in the key, and writing uses the object form even if plain text
        // was read.
        EXPECT_EQ(record.m_tileType.Key(), "Walls/WallTile");
        EXPECT_EQ(rt::ToJson(record), (rt::Json{{"m_tileType", {{"_key", "Walls/WallTile"}}}}));
    }
    // A number is not accepted as a key; the failure is reported in the returned list and not by
    // an exception.
    TileRecord bad;
    EXPECT_FALSE(rt::FromJson(rt::Json{{"m_tileType", {{"_key", 5}}}}, bad).empty());

    // The file must be in place before the first call to Config, which loads it from the assets
    // root.
    Write("resources/Config/TileTypeKeywordsConfig.json",
          R"({"m_keywords": ["Walls/WallTile", "Ground/Grass"]})");
    KeywordsConfig* config = TileTypeKeywords::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_keywords.size(), 2u);
    // The second call returns the same object, so changes made through one pointer are seen
    // through the other.
    EXPECT_EQ(TileTypeKeywords::Config(), config);
}

TEST_F(HelpersTest, FlagsByName) {
    Write("resources/Config/FlagsConfig.json", R"({"m_flagsNames": ["Fire", "Ice", "Wind"]})");
    FlagsConfig* flags = FlagsConfig::Instance();
    ASSERT_NE(flags, nullptr);
    // A flag is 1 shifted by the name's position in the list: Fire at 0 gives 1, Ice at 1 gives 2
    // and Wind at 2 gives 4. Reordering the names in the config therefore changes the bits.
    EXPECT_EQ(flags->GetFlag("Fire"), 1u);
    EXPECT_EQ(flags->GetFlag("Ice"), 2u);
    EXPECT_EQ(flags->GetFlag("Wind"), 4u);
    EXPECT_EQ(flags->GetFlagIndex("Wind"), 2);
    EXPECT_THROW(flags->GetFlag("Earth"), std::out_of_range);

    // Reloaded once the cached asset is gone.
    rt::Resources::UnloadAll();
    Write("resources/Config/FlagsConfig.json", R"({"m_flagsNames": ["Earth"]})");
    // Earth was unknown before and is now first in the list, which proves that the file was read
    // again and no old instance was kept.
    EXPECT_EQ(FlagsConfig::Instance()->GetFlag("Earth"), 1u);

    auto* repeated = rt::CreateInstance<FlagsConfig>();
    repeated->m_flagsNames = {"A", "A"};
    // A repeated name would stand for two different bits, so the lookup is refused.
    EXPECT_THROW(repeated->GetFlag("A"), std::invalid_argument);
    auto* many = rt::CreateInstance<FlagsConfig>();
    // A flag has to fit in 64 bits. With 65 names even F0, whose own bit would fit, is refused,
    // because the list as a whole is invalid.
    for (int i = 0; i < 65; ++i) many->m_flagsNames.push_back("F" + std::to_string(i));
    EXPECT_THROW(many->GetFlagIndex("F0"), std::length_error);
    many->m_flagsNames.pop_back();
    // With one name removed the same object works again, and the last name gets the top bit.
    EXPECT_EQ(many->GetFlag("F63"), uint64_t{1} << 63);
}

// Returns the entry names in an archive. One that cannot be opened gives an empty set, so the
// caller's comparison fails with a readable difference.
std::set<std::string> EntriesOf(const fs::path& archive) {
    std::set<std::string> names;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return names;
    // The name pointer belongs to the open archive, so it is copied into a string before the
    // archive is closed.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) names.insert(zip_get_name(zip, i, 0));
    zip_close(zip);
    return names;
}

TEST_F(HelpersTest, ZipArchivesOfFilesAndFolders) {
    Write("content/readme.txt", "hello");
    Write("content/levels/a.json", "{}");
    Write("content/levels/deep/b.json", "{}");
    Write("content/other.txt", "x");
    // The working directory belongs to the whole process, so creating an archive has to leave it
    // as it was, after success and after failure.
    const fs::path before = fs::current_path();
    const fs::path output = root_ / "out.zip";
    ASSERT_TRUE(Zip::Create(output.string(), (root_ / "content").string(), {"readme.txt", "levels"}, 9));
    EXPECT_EQ(fs::current_path(), before);
    // Names are relative to the content folder, and a listed folder is included with everything
    // below it. Folders get no entries of their own, and other.txt is absent because it was not
    // requested.
    EXPECT_EQ(EntriesOf(output),
              (std::set<std::string>{"readme.txt", "levels/a.json", "levels/deep/b.json"}));

    // The capture begins after the successful archive, so the count below belongs to the failing
    // call alone.
    rt::LogCapture log;
    const fs::path failed = root_ / "failed.zip";
    // The first file exists and the second does not. One missing entry fails the whole call, and
    // no partial archive may remain on disk.
    EXPECT_FALSE(Zip::Create(failed.string(), (root_ / "content").string(), {"readme.txt", "missing.txt"}));
    EXPECT_FALSE(fs::exists(failed));
    EXPECT_EQ(log.CountOfType(rt::LogType::Info), 1);
    EXPECT_TRUE(log.HasFragment("missing.txt"));
    EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
