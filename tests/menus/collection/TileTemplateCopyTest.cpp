// The collection's tiles are copied from their templates by the hundred: every component of them copies field
// by field, none through JSON (the slow way), and a copy holds what its template holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "ObjectTree.h"
#include "Prefab.h"

namespace {

class TileTemplateCopy : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app_;
};

// Objects and components under a root, and the names of the components' types in walking order.
std::string Shape(const rt::GameObject& root) {
    std::string shape;
    rt::detail::VisitHierarchy(&root, true, [&](rt::GameObject* go) {
        shape += "[";
        for (size_t i = 0; i < go->GetComponentCount(); ++i) shape += go->GetComponentAt(i)->GetType().name + " ";
        shape += "]";
        return true;
    });
    return shape;
}

TEST_F(TileTemplateCopy, EveryComponentOfTheCollectionsTilesIsCopiedFieldByField) {
    for (const char* path : {"Prefabs/Collection/CardTile", "Prefabs/Collection/CardSlot",
                             "Prefabs/Collection/HeroTile", "Prefabs/Collection/HeroSlot"}) {
        SCOPED_TRACE(path);
        rt::GameObject* tile = rt::Prefab::Load(path);
        ASSERT_NE(tile, nullptr);
        const uint64_t before = rt::ObjectTree::CopiesThroughJson();
        rt::GameObject* copy = rt::Instantiate(tile, nullptr);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(rt::ObjectTree::CopiesThroughJson(), before);
        EXPECT_EQ(Shape(*copy), Shape(*tile));
    }
}

}  // namespace
