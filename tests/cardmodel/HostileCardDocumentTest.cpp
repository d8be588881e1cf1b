#include <gtest/gtest.h>

#include "LogCapture.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"

namespace ProjectVantor::CardModel {
namespace {

// Card documents come from downloaded bundles: a hostile one is refused with a short line, never printed
// whole (printing a deeply nested value used to recurse until the stack ran out).
TEST(HostileCardDocument, RefusedWithAShortLine) {
    RegisterCardModelTypes();
    const std::string deep(100000, '[');
    const std::string deepEnd(100000, ']');
    struct Case {
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {R"({"$type": )" + deep + deepEnd + "}",
         "[CardModelAssets] Deep: nested deeper than the limit of 64 levels"},
        {R"({"$type": ")" + std::string(20000, 'C') + "\"}",
         "[CardModelAssets] Deep: a string of 20000 bytes is not a ProjectVantor.CardModel.Card"},
        {R"({"$type": "ProjectVantor.CardModel.Card", "nodes": [{"kind": "CardInfoNode",
            "dynamicConnectionPorts": [{"$type": ")" +
             std::string(20000, 'P') + R"("}]}]})",
         "[CardModelAssets] Deep: nodes[0].dynamicConnectionPorts[0]: unknown port type a string of 20000 "
         "bytes"},
    };
    for (const Case& c : cases) {
        rt::LogCapture log;
        auto card = CardModelAssets::ReadCard(c.text, "Deep");
        auto lines = log.Lines();
        ASSERT_FALSE(lines.empty()) << c.line;
        EXPECT_TRUE(log.Has(c.line)) << lines.front().text.substr(0, 200);
        for (const auto& line : lines) EXPECT_LT(line.text.size(), 300u);
    }
}

}  // namespace
}  // namespace ProjectVantor::CardModel
