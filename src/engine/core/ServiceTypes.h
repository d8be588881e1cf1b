// The types of other subsystems and of the engine that the service interfaces name, declared here so that
// the interfaces need none of their headers. Each is declared in the namespace its subsystem uses (the
// global namespace for the types whose registered full names have none); the owning subsystem defines it
// under the same name, so an implementation of an interface includes the real header and nothing here
// changes.
//
// Enumerations are opaque declarations with a 32-bit underlying type; the definition repeats `: int32_t`.
// C++ cannot declare a nested type ahead of its class, so a nested type that an interface names is declared
// here at namespace scope under its outer and inner names joined (HeroStatsGaugeInfoType for
// HeroStatsGaugeInfo.Type); its class aliases it (`using Type = HeroStatsGaugeInfoType;`).
#pragma once

#include <cstdint>

namespace rt {
class Object;
class GameObject;
class Transform;
class TextAsset;
class ScriptableObject;
class Sprite;
class Texture;
class AudioClip;
class SkeletonDataAsset;
struct AudioEvent;
struct AudioSwitch;
struct AudioParameter;
// The device language; Unknown is 42.
enum class SystemLanguage : int32_t;
}  // namespace rt

// Card behaviour graph.
namespace ProjectVantor::CardModel {
class Card;
class Hero;
enum class CardType : int32_t;
enum class CardRarity : int32_t;
}  // namespace ProjectVantor::CardModel

// Wire protocol.
namespace ProjectVantor::Messages {
class SimulationEvent;
}
namespace Kyr::Ulm::UlmMessageEnums {
enum class TutorialType : int32_t;
enum class GiveRewardsType : int32_t;
}  // namespace Kyr::Ulm::UlmMessageEnums

// Game data and content.
class ObjectConfig;
class PlayerConfig;
class LevelInfo;
class ChapterInfo;
class StoreData;
class GameVariables;
class FontOverride;
struct HeroStatsGaugeInfo;
struct CardStatsGaugeInfo;
struct CardVisualElement;
enum class GameMode : int32_t;
enum class HeroStatsGaugeInfoType : int32_t;   // HeroStatsGaugeInfo.Type
struct UIEditableDataManagerChestOpeningData;  // UIEditableDataManager.ChestOpeningData

// Match presentation.
class LevelArtSprites;

// Screen framework.
class ContextNode;

// Quests and tutorial.
class Tutorial;
class TutorialCollection;
enum class DailyDescriptionQuestCategory : int32_t;  // DailyDescription.QuestCategory

// Player resources and the offline lobby.
namespace ProjectVantor::Persistence {
class Player;
struct Card;
struct Hero;
struct Deck;
struct MapSection;
struct SerializableDateTime;
enum class MapSectionUnlockType : int32_t;  // MapSection.UnlockType
}  // namespace ProjectVantor::Persistence
class ArenaTrophyDataManager;
class UpgradesData;
struct CommonCost;
struct PlayerLevelData;            // PlayerLevel.Data
struct RewardsManagerRewardStack;  // RewardsManager.RewardStack
enum class ChestType : int32_t;
enum class CardSetType : int32_t;
enum class StoppedUpgradeReason : int32_t;
enum class QuestCategory : int32_t;  // DailyQuest 0, ExtraDailyQuest 1, SpecialEventQuest 2
enum class LobbyPurchasableId : int32_t;

// Store, commerce and analytics.
class IPurchasable;
namespace Kyr::Mobile::Services {
class CatalogProductPrice;  // a price of a platform catalog product
}
enum class CatalogCategory : int32_t;
enum class CurrencyType : int32_t;
enum class TutorialState : int32_t;
enum class SettingsManagerSetting : int32_t;  // SettingsManager.Setting: MusicVolume 0, SFXVolume 1, UIVolume
                                              // 2

// Platform SDK binding.
namespace orbit::Quessa::Catalog {
class Item;  // a platform catalog item
}

// The gameplay event bus.
namespace CobbalEngine::Core {
enum class GameplayEvent : int32_t;
}
