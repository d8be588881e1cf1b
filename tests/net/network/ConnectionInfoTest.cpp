/*
 * Reads a ConnectionInfo from JSON that holds its two fields and an unknown key, which must raise
 * no error, then checks the fields and the text built from them.
 */
#include <gtest/gtest.h>

#include "Reflection.h"
#include "net/network/ConnectionInfo.h"

namespace {

using Kyr::Mobile::Network::ConnectionInfo;

TEST(ConnectionInfo, ReadsItsJsonRecordAndPrintsItself) {
    ConnectionInfo info;
    rt::JsonReadContext context;
    rt::ReadFields(info, rt::Json::parse(R"({"hostname": "lobby.example", "port": 7777, "extra": 1})"),
                   context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_EQ(info.hostname, "lobby.example");
    EXPECT_EQ(info.port, 7777);
    EXPECT_EQ(info.ToString(), "Connection Info: Hostname - lobby.example; Port - 7777");
}

}  // namespace
