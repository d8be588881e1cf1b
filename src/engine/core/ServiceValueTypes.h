// The value types declared with the service interfaces: input states and kinds, and the analytics
// service's launch, transaction, asset and campaign descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"

namespace CobbalEngine::Core {

// A bit set.
enum class ButtonState : int32_t {
    // The nonzero values are separate single bits, so states can be combined: ButtonDown |
    // ButtonPressed is 1 | 2 = 3.
    Nothing = 0,
    ButtonDown = 1,
    ButtonPressed = 2,
    ButtonUp = 4,
    RepeatButton = 8
};

// A scoped enum has no bit operators of its own, so both operands pass through int32_t. The result
// may have no enumerator, as 3 has none, and is still valid because the underlying type is fixed.
constexpr ButtonState operator|(ButtonState a, ButtonState b) {
    return static_cast<ButtonState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Compare the result with Nothing to test a flag, since a scoped enum does not convert to bool: 3
// & ButtonUp is 3 & 4 = 0, which is Nothing.
constexpr ButtonState operator&(ButtonState a, ButtonState b) {
    return static_cast<ButtonState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

enum class InputType : int32_t { Button = 0, Axis = 1, Axis2D = 2, MouseMotion = 3 };

enum class LaunchType : int32_t {
    first_launch = 0,
    normal_launch = 1,
    dl_asset_bundle_tuto = 2,
    dl_asset_bundle_all = 3,
    dl_asset_bundle_update = 4,
    matchmaking = 5,
    launch_pve = 6,
    launch_store = 7,
};

enum class TransactionType : int32_t { purchase = 0, trade = 1, sale = 2 };

enum class AssetType : int32_t { asset_bundle = 0, resource = 1, additional_scene = 2 };

struct AssetInfo {
    std::string name;
    AssetType type = AssetType::asset_bundle;
    int64_t duration_ms = 0;

    RT_FIELDS(name, type, duration_ms)
};

enum class CampaignType : int32_t { decision_point = 0, event_triggered = 1, out_of_game = 2 };

enum class InGameCampaignAction : int32_t {
    game_parameter = 0,
    image_message = 1,
    simple_message = 2,
    smart_ads = 3
};

struct CampaignInfo {
    int64_t campaignId = 0;
    std::string campaignName;
    int64_t campaignPriority = 0;
    CampaignType campaignType = CampaignType::decision_point;
    // Several actions may be held, repeats included; the list starts empty.
    std::vector<InGameCampaignAction> campaignActions;
    std::string triggerName;
    bool isABTesting = false;

    RT_FIELDS(campaignId, campaignName, campaignPriority, campaignType, campaignActions, triggerName,
              isABTesting)
};

// The number 2 is Card here but Environment in SourceType, so the two must not be cast into each
// other.
enum class TargetType : int32_t { None = 0, Player = 1, Card = 2 };

enum class SourceType : int32_t { None = 0, Player = 1, Environment = 2 };

}  // namespace CobbalEngine::Core
