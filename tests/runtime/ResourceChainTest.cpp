// A long chain of references between data assets (each naming the next) is cut at a bounded depth with one
// clear error, instead of recursing until the stack runs out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "ScriptableObject.h"

namespace {

namespace fs = std::filesystem;

// One element of the chain. m_index starts at -1, a value no file holds, so an asset whose fields
// were not read fails the index check.
class Link : public rt::ScriptableObject {
    RT_OBJECT(Link, rt::ScriptableObject, "Tests.ChainLink")
public:
    int m_index = -1;
    rt::Ref<Link> m_next;
    template <class V>
    void Reflect(V& v) {
        v("m_index", m_index);
        v("m_next", m_next);
    }
};
RT_OBJECT_JSON(Link)

TEST(ResourceChainTest, AChainOfReferencesIsCutAtABoundedDepthWithOneError) {
    rt::TypeRegistry::Register(Link::StaticType());
    const std::string saved = rt::Paths::AssetsRoot();
    const fs::path root = fs::temp_directory_path() / ("res-chain-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "resources" / "Chain");
    // File i names file i + 1, so the last one, L7999, names L8000, which is never written.
    constexpr int kLength = 8000;
    for (int i = 0; i < kLength; ++i)
        std::ofstream(root / "resources" / "Chain" / fmt::format("L{}.json", i))
            << fmt::format(R"({{"$type": "Tests.ChainLink", "m_index": {}, "m_next": "Chain/L{}"}})", i, i + 1);
    rt::Paths::SetAssetsRoot(root.string());
    {
        rt::LogCapture log;
        Link* first = rt::Resources::Load<Link>("Chain/L0");
        ASSERT_NE(first, nullptr);
        int depth = 0;
        // Follows the references until one is null; the index must equal the number of steps
        // taken, which shows that no link was skipped.
        for (Link* l = first; l; l = l->m_next.Get()) {
            EXPECT_EQ(l->m_index, depth);
            ++depth;
        }
        // L0 to L63 load, which makes 64 assets. L64 is refused, so m_next of L63 stays null and
        // the walk ends there.
        EXPECT_EQ(depth, 64);
        // The refusal is logged once, at the place of the cut; the 64 assets above it add no
        // errors of their own.
        ASSERT_EQ(log.CountOfType(rt::LogType::Error), 1);
        EXPECT_TRUE(log.HasFragment("L64.json: references nested deeper than 64 assets (Chain/L0 -> Chain/L1 -> "
                                    "... -> Chain/L63 -> Chain/L64)"));
        // A chain within the bound loads whole.
        Link* tail = rt::Resources::Load<Link>(fmt::format("Chain/L{}", kLength - 10));
        ASSERT_NE(tail, nullptr);
        int rest = 0;
        for (Link* l = tail; l; l = l->m_next.Get()) ++rest;
        // The tail starts at L7990 and runs to L7999, ten assets. None of them was loaded by the
        // first call, which stopped at L63.
        EXPECT_EQ(rest, 10);
    }
    // The cache is emptied while the test's root is still set, so no asset read from the temporary
    // folder is left for a later test to find by path.
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

}  // namespace
