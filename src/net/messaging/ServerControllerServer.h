// The server-controller family (0x16). The client holds only its type ids, an empty factory and the value
// records its messages carry.
#pragma once

#include <cstdint>
#include <string>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::ServerControllerServer {

// clang-format off
#define KY_SERVER_CONTROLLER_SERVER_MESSAGE_TYPE(X) \
    X(MSG_Crash, 0x1600) X(MSG_Register, 0x1601) X(MSG_InitialConfiguration, 0x1602) X(MSG_ProcessState, 0x1603) \
    X(MSG_SaveSetting, 0x1604) X(MSG_BroadcastProcessState, 0x1605) X(MSG_ConfigurationUpdate, 0x1606) \
    X(MSG_Ping, 0x1607) X(MSG_Pong, 0x1608) X(MSG_RequestProcessLaunch, 0x1609) X(MSG_ShutdownProcess, 0x160A) \
    X(MSG_ReportStat, 0x160B) X(MSG_ReportLog, 0x160C) X(MSG_RequestShutdownRealm, 0x160D) \
    X(MSG_ProcessLaunchFailed, 0x160E) X(MSG_LogTopicLevels, 0x1614) X(MSG_SetLogTopicLevel, 0x1615) \
    X(MSG_ReportDefaultSettings, 0x1616) X(MSG_SetLatency, 0x1617) X(MSG_ClearLatency, 0x1618) \
    X(MSG_ServerStaticKeys, 0x1619) X(MSG_ProcessPopulation, 0x161A) X(MSG_Spindown, 0x161C)
// The 23 ids leave gaps: 0x160E is followed by 0x1614 and 0x161A by 0x161C, so a value between
// 0x1600 and 0x161C is not necessarily a known type.
KY_ENUM(MessageType, int32_t, KY_SERVER_CONTROLLER_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    // The high byte of each type id above: 0x1614 >> 8 gives 0x16.
    static constexpr uint8_t Id = 0x16;
    static constexpr std::string_view Name = "ServerControllerServer";
    static constexpr std::string_view Tag = "";  // no message classes
};

struct LogTopicLevel {
    uint32_t topicId = 0;
    uint32_t level = 0;

    // Hands each field's name and a reference to the visitor, so one list serves whatever visitor
    // is passed in; a visitor meets the fields in the order of these calls.
    template <class V>
    void Fields(V& v) {
        v("topicId", topicId);
        v("level", level);
    }
    // Compares the members by declaration, so a new member joins the comparison by itself but
    // reaches a visitor only once Fields names it.
    bool operator==(const LogTopicLevel&) const = default;
};

struct DefaultConfig {
    std::string name;
    // Held as text, so a numeric setting has to be turned into a string before it is stored.
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
    bool operator==(const DefaultConfig&) const = default;
};

struct PhysicsWorld {
    uint32_t world = 0;
    uint32_t load = 0;

    template <class V>
    void Fields(V& v) {
        v("world", world);
        v("load", load);
    }
    bool operator==(const PhysicsWorld&) const = default;
};

using Records = Core::KyRecordList<LogTopicLevel, DefaultConfig, PhysicsWorld>;

// Decodes nothing: no message of this family reaches the client.
struct ServerControllerServerMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::ServerControllerServer
