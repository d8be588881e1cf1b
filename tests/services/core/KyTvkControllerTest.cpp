// The SDK controller's request for a country's legal documents, answered during the next SDK pump.
#include "services/ServicesTestSupport.h"

#include "platform/sdk/Orbit.h"
#include "services/core/KyTvkController.h"

namespace ServicesTest {
namespace {

using Kyr::Mobile::Services::KyTvkController;

class KyTvkControllerTest : public ServicesFixture {};

// The request only starts the work, and the callback runs inside the following Pump. Each case
// therefore checks the state on both sides of that call.
TEST_F(KyTvkControllerTest, ACountrysLegalDocumentsArriveWithTheNextPump) {
    auto* controller = rt::GameObject::Create("KyServicesManager")->AddComponent<KyTvkController>();
    ASSERT_TRUE(orbit::Orbit::IsInitialized());
    struct Case {
        orbit::Country country;
        std::optional<size_t> count;  // none: no list at all
        orbit::OrbitError error;
    };
    // An empty list and no list are different answers: ZIMBABWE succeeds with 0 documents, while
    // COUNT is no country and gives an error without a list.
    for (const Case& c :
         {Case{orbit::Country::FRANCE, 3, orbit::OrbitError::Success},
          Case{orbit::Country::ZIMBABWE, 0, orbit::OrbitError::Success},
          Case{orbit::Country::COUNT, std::nullopt, orbit::OrbitError::LorrinInvalidCountry}}) {
        SCOPED_TRACE(orbit::ToString(c.country));
        std::optional<orbit::OrbitError> error;
        orbit::ProxyArray<orbit::LegalDocument> documents;
        uint64_t answered = 0;
        // The callback writes to locals of this loop pass, so it has to run before the pass ends;
        // the Pump below sees to that.
        auto operation = controller->RequestLegalDocuments(
            c.country,
            [&](uint64_t id, orbit::ProxyArray<orbit::LegalDocument> data, orbit::OrbitError e, auto) {
                answered = id;
                documents = std::move(data);
                error = e;
            });
        ASSERT_TRUE(operation && operation->IsValid());
        EXPECT_FALSE(error);
        orbit::Orbit::Pump();
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.error);
        // The id given to the callback must be that of the returned operation, so a caller can
        // match answers to requests.
        EXPECT_EQ(answered, operation->OperationId());
        ASSERT_EQ(documents.has_value(), c.count.has_value());
        if (documents) {
            EXPECT_EQ(documents->size(), *c.count);
        }
    }
}

}  // namespace
}  // namespace ServicesTest
