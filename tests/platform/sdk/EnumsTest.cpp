// Names of error codes and enumeration values: members by name, anything else in decimal.
#include <gtest/gtest.h>

#include "platform/sdk/OrbitEnums.h"
#include "platform/sdk/OrbitError.h"

namespace orbit {
namespace {

TEST(OrbitErrorNames, MembersPrintByNameAndOtherValuesInDecimal) {
    const struct {
        uint64_t value;
        const char* name;
    } cases[] = {
        {0, "Success"},
        {0x0002000000000000ull, "ClientError"},
        {0x0012000000000009ull, "QuessaMTXUserWalletInsufficientBalance"},
        {0x0010000000000003ull, "QuessaWalletInsufficientBalance"},
        {0x0003000000010000ull, "HttpBadRequest"},
        {0x0003000000010000ull + (401 - 400), "NotAuthorized"},
        {0x0003000000010000ull + (429 - 400), "TooManyRequests"},
        {0x0003000000010000ull + (431 - 400), "HeaderFieldsTooLarge"},
        {0x0003000000020000ull, "InternalServerError"},
        {0x0003000000020000ull + (599 - 500), "NetworkConnectionTimeout"},
        {0x0013000000000008ull, "TitleStorageNotFound"},
        {0x0004000000000000ull, "LorrinOtpRequired"},
        {0x0026000000000001ull, "GenericLoggingZeroMessages"},
        {0x0022000100000010ull, "InternalPOSIXErrorEAI_SOCKTYPE"},
        {0x002C000000000000ull, "SessionInvalidSession"},
        // Not members: the title-storage family's first code, a code past a family's end, an unknown family.
        {0x0013000000000000ull, "5348024557502464"},
        {0x0002000000000007ull, "562949953421319"},
        {0x00FF000000000000ull, "71776119061217280"},
        {7, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrbitErrorName(static_cast<OrbitError>(c.value)), c.name) << c.value;
    EXPECT_EQ(static_cast<uint64_t>(OrbitError::TooManyRequests), 0x000300000001001Dull);
    EXPECT_EQ(ErrorFamily(OrbitError::TitleStorageNotFound), 19u);
    EXPECT_EQ(ErrorCodeInFamily(OrbitError::TitleStorageNotFound), 8u);
}

TEST(OrbitErrorNames, NamesSharingACodeShareTheValue) {
    EXPECT_EQ(OrbitError::FriendsSuccess, OrbitError::FriendsSuccessLowerBound);
    EXPECT_EQ(static_cast<uint64_t>(OrbitError::FriendsPartialSuccess), (uint64_t{10} << 48) + 1);
    EXPECT_EQ(OrbitError::FriendsBatchContainsFailure, OrbitError::FriendsPartialSuccess);
    EXPECT_EQ(static_cast<uint64_t>(OrbitError::FriendsSuccessUpperBound) & 0xFFFF, 6u);
}

TEST(SdkEnumerations, SmallEnumerationsAndCountries) {
    EXPECT_EQ(ToString(OrbitServer::WebPurify), "ProfanityFilter");
    EXPECT_EQ(OrbitServer::WebPurify, OrbitServer::ProfanityFilter);
    EXPECT_EQ(ToString(GatewayEnvironmentType::CertB), "Cert");
    EXPECT_EQ(static_cast<int>(GatewayEnvironmentType::Live), 5);
    EXPECT_EQ(ToString(static_cast<OrbitServer>(99)), "99");
    EXPECT_EQ(ToString(static_cast<Country>(0)), "AFGHANISTAN");
    EXPECT_EQ(static_cast<int>(Country::COUNT), 237);
    EXPECT_EQ(ToString(Country::ZIMBABWE), "ZIMBABWE");
    EXPECT_EQ(static_cast<int>(Country::ZIMBABWE), 236);
    EXPECT_EQ(ToString(static_cast<Country>(-1)), "-1");
    EXPECT_EQ(ToString(Language::ENGLISH), "ENGLISH");
    EXPECT_EQ(static_cast<int>(Language::COUNT), 16);
    EXPECT_EQ(ToString(LoggerSeverity::Critical), "Critical");
    EXPECT_EQ(static_cast<int>(LoggerChannel::User), 12);
    EXPECT_EQ(ToString(Platform::UNKNOWN_PLATFORM), "UNKNOWN_PLATFORM");
    EXPECT_EQ(ToString(OrbitErrorCode::ErrorNoServersActivated), "ErrorNoServersActivated");
    EXPECT_EQ(static_cast<int>(TvkHostInitializeError::ErrorNoConfig), 3);
}

}  // namespace
}  // namespace orbit
