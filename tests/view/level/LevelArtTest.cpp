// The shipped figures: every region of every skin of the shipped skeletons has its picture in the skeleton's
// images folder, so no hero or creature is drawn as bare boxes.
#include <gtest/gtest.h>

#include <string>

#include "Resources.h"
#include "rendering/RenderingTypes.h"
#include "rendering/Texture2D.h"
#include "skeleton/SkeletonDataAsset.h"
#include "skeleton/SkeletonTypes.h"

namespace {

TEST(LevelArt, EveryRegionOfTheShippedSkeletonsHasItsPicture) {
    rt::RegisterRenderingTypes();
    rt::RegisterSkeletonTypes();
    for (const char* name : {"Skeletons/TinyData", "Skeletons/BossData", "Skeletons/GuideData"}) {
        SCOPED_TRACE(name);
        auto* asset = rt::Resources::Load<rt::SkeletonDataAsset>(name);
        ASSERT_NE(asset, nullptr);
        const rt::SkeletonData* data = asset->GetSkeletonData();
        ASSERT_NE(data, nullptr);
        ASSERT_FALSE(data->images.empty()) << "no images folder";
        int regions = 0;
        for (const rt::Skin& skin : data->skins)
            for (const auto& [slot, placeholder] : skin.GetKeys()) {
                const rt::Attachment* a = skin.GetAttachment(slot, placeholder);
                if (!a || a->type != "region") continue;
                ++regions;
                const std::string path = data->images + "/" + (a->path.empty() ? a->name : a->path);
                auto* image = rt::Resources::Exists(path) ? rt::Resources::Load<rt::Texture2D>(path) : nullptr;
                EXPECT_TRUE(image && image->GetWidth() > 0) << skin.GetName() << ": no picture " << path;
            }
        EXPECT_GT(regions, 0);
    }
}

}  // namespace
