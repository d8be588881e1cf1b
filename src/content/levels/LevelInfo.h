// LevelInfo: the data asset of one level (campaign stage, PvP arena or tutorial level): identity and
// texts, its pin on the chapter map, its layout JSON, how it is won and lost, and its deck rules.
// Nothing changes these records at run time; they expose their values for reading.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Quaternion.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "Vector2.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "gamedata/GenericPoints.h"
#include "gamedata/LossReason.h"
#include "gamedata/ContentTypes.h"

// The kind of match that a level plays. The numbers are written out, so an enumerator can be moved
// or inserted without changing the value of the others; keep the existing numbers when adding a
// mode.
enum class GameMode : int32_t {
    None = 0,
    FindAndCollect = 1,
    Destroy = 2,
    Escort = 3,
    Catch = 4,
    Race = 5,
    Survival = 6,
    BossFight = 7,
    Puzzle = 8,
    PVP = 9,
};

// How a level is won and lost. The win and loss flags take effect in the match simulation.
struct EndGameConditions {
    ::GameMode m_gameMode = ::GameMode::None;
    // One localization key per LossReason below Count; an absent key is the empty text.
    std::array<std::string, static_cast<size_t>(LossReason::Count)> m_lossReasonKeys{};
    // The flag and its amounts are independent fields: m_maxMana holds 10 even while the flag is
    // false, so a reader has to look at the flag before using the number. The time limit and the
    // scoring points work the same way.
    bool m_limitedMana = false;
    float m_maxMana = 10;  // the mana bar's maximum when m_limitedMana is set
    float m_startingMana = 3;
    bool m_hasTimeLimit = false;
    int32_t m_timeLimit = 180;  // seconds
    bool m_hasScoringPoints = false;
    std::vector<ScoringPoints> m_scoringPoints;
    // The flags from here on start false and nothing in this struct ties them together, so several
    // can be set at once.
    bool m_protectObject = false;
    bool m_gameOverIfPlayerDies = false;
    bool m_gameOverIfObjectDefeated = false;
    bool m_hasOpponent = false;
    bool m_winIfOpponentTouched = false;
    bool m_winIfOpponentDefeated = false;
    bool m_hasExitZone = false;
    bool m_winIfPlayerReachedExitZone = false;
    bool m_winIfObjectHasReachedExitZone = false;
    bool m_gameOverIfOpponentBeyondMaxDistance = false;
    bool m_gameOverIfOpponentReachedExitZone = false;
    bool m_gameOverIfManaIsDepleted = false;
    bool m_gameOverIfTimerIsZero = false;
    bool m_losePvpWhenTimeIsUp = false;
    float m_timeBeforeFirstWave = 0;       // seconds, Survival levels
    float m_timeIntervalBetweenWaves = 0;  // seconds, Survival levels

    // The loss message key of a reason; null for Count and for values outside the reasons.
    const std::string* LossReasonKey(LossReason reason) const {
        // The comparison uses the signed number, so a negative value is caught before it serves as
        // an index. The array has Count entries, so the last valid index is Count - 1 and Count
        // itself gives null.
        auto index = static_cast<int32_t>(reason);
        if (index < 0 || index >= static_cast<int32_t>(m_lossReasonKeys.size())) return nullptr;
        // The pointer leads into this record and is valid only as long as the record lives. A
        // reason without a key gives a pointer to an empty text, not null, so callers have two
        // cases to tell apart.
        return &m_lossReasonKeys[index];
    }

    // Hands each field to the visitor under its name, by non-const reference, so a visitor can
    // read or write it. A field added above needs a line here, or visitors never see it. The
    // quoted text is the name that the visitor gets; renaming the member alone does not change it.
    template <class V>
    void Reflect(V& v) {
        v("m_gameMode", m_gameMode);
        v("m_lossReasonKeys", m_lossReasonKeys);
        v("m_limitedMana", m_limitedMana);
        v("m_maxMana", m_maxMana);
        v("m_startingMana", m_startingMana);
        v("m_hasTimeLimit", m_hasTimeLimit);
        v("m_timeLimit", m_timeLimit);
        v("m_hasScoringPoints", m_hasScoringPoints);
        v("m_scoringPoints", m_scoringPoints);
        v("m_protectObject", m_protectObject);
        v("m_gameOverIfPlayerDies", m_gameOverIfPlayerDies);
        v("m_gameOverIfObjectDefeated", m_gameOverIfObjectDefeated);
        v("m_hasOpponent", m_hasOpponent);
        v("m_winIfOpponentTouched", m_winIfOpponentTouched);
        v("m_winIfOpponentDefeated", m_winIfOpponentDefeated);
        v("m_hasExitZone", m_hasExitZone);
        v("m_winIfPlayerReachedExitZone", m_winIfPlayerReachedExitZone);
        v("m_winIfObjectHasReachedExitZone", m_winIfObjectHasReachedExitZone);
        v("m_gameOverIfOpponentBeyondMaxDistance", m_gameOverIfOpponentBeyondMaxDistance);
        v("m_gameOverIfOpponentReachedExitZone", m_gameOverIfOpponentReachedExitZone);
        v("m_gameOverIfManaIsDepleted", m_gameOverIfManaIsDepleted);
        v("m_gameOverIfTimerIsZero", m_gameOverIfTimerIsZero);
        v("m_losePvpWhenTimeIsUp", m_losePvpWhenTimeIsUp);
        v("m_timeBeforeFirstWave", m_timeBeforeFirstWave);
        v("m_timeIntervalBetweenWaves", m_timeIntervalBetweenWaves);
    }
};

// The deck that a level imposes instead of the player's.
struct OverrideDeck {
    bool m_randomizeCardOrder = false;
    bool m_cycleCards = false;
    HeroRef m_deckHero;
    int32_t m_heroLevel = 0;
    // Cards and levels are matched by position: m_deck[2] has the level m_deckLevels[2], so an
    // insertion, removal or reordering has to be made in both lists.
    std::vector<CardRef> m_deck;
    std::vector<int32_t> m_deckLevels;  // one per card of m_deck, same order

    RT_FIELDS(m_randomizeCardOrder, m_cycleCards, m_deckHero, m_heroLevel, m_deck, m_deckLevels)
};

// The fields are protected and the public getters are const, so outside code reaches them for
// writing only through Reflect. Texts, lists and asset references are returned as references into
// this object and last no longer than it does.
class LevelInfo : public rt::ScriptableObject {
    RT_OBJECT(LevelInfo, rt::ScriptableObject, "LevelInfo")
public:
    // Stage k (pins from 1) of chapter index n is n * 15 + k; arenas use the arena id.
    int32_t LevelId() const { return m_levelId; }
    const SpriteRef& MissionThumbnail() const { return m_missionThumbnail; }
    const SpriteRef& MissionLockedThumbnail() const { return m_missionLockedThumbnail; }
    const std::string& LevelTitle() const { return m_levelTitle; }
    const std::string& LevelDescription() const { return m_levelDescription; }
    bool HasStoryIntro() const { return m_hasStoryIntro; }
    rt::Vector2 PositionOnChapterMap() const { return m_positionOnChapterMap; }
    rt::Vector2 Size() const { return m_size; }
    rt::Quaternion Rotation() const { return m_rotation; }
    bool UsesPlaceholderWalls() const { return m_usesPlaceholderWalls; }
    const rt::Ref<rt::TextAsset>& LevelJson() const { return m_levelJson; }
    const std::vector<SpriteRef>& ObjectiveSprites() const { return m_objectiveSprites; }
    float ObjectiveSpriteScale() const { return m_objectiveSpriteScale; }
    const SpriteRef& ObjectiveSpriteOverride() const { return m_objectiveSpriteOverride; }
    const std::string& LevelReward() const { return m_levelReward; }
    const SpriteRef& ProgressionBarIcon() const { return m_progressionBarIcon; }
    bool DoNotDisplayPlayerProgressionIcon() const { return m_doNotDisplayPlayerProgressionIcon; }
    // The leading :: is needed: within the class the plain name EndGameConditions means this
    // getter, which hides the struct of the same name. The same holds for OverrideDeck.
    const ::EndGameConditions& EndGameConditions() const { return m_endGameConditions; }
    // A field of its own, not worked out from the optional deck, so code about to dereference
    // OverrideDeck() has to test the optional itself.
    bool HasOverrideDeck() const { return m_hasOverrideDeck; }
    // Empty when the level imposes no deck.
    const std::optional<::OverrideDeck>& OverrideDeck() const { return m_overrideDeck; }
    const std::vector<CardRef>& RestrictedCards() const { return m_restrictedCards; }
    const std::vector<HeroRef>& RestrictedHeroes() const { return m_restrictedHeroes; }
    const std::vector<CardRef>& RequiredCards() const { return m_requiredCards; }
    bool DisableFreeMove() const { return m_disableFreeMove; }

    template <class V>
    void Reflect(V& v) {
        v("m_levelId", m_levelId);
        v("m_missionThumbnail", m_missionThumbnail);
        v("m_missionLockedThumbnail", m_missionLockedThumbnail);
        v("m_levelTitle", m_levelTitle);
        v("m_levelDescription", m_levelDescription);
        v("m_hasStoryIntro", m_hasStoryIntro);
        v("m_positionOnChapterMap", m_positionOnChapterMap);
        v("m_size", m_size);
        v("m_rotation", m_rotation);
        v("m_usesPlaceholderWalls", m_usesPlaceholderWalls);
        v("m_levelJson", m_levelJson);
        v("m_objectiveSprites", m_objectiveSprites);
        v("m_objectiveSpriteScale", m_objectiveSpriteScale);
        v("m_objectiveSpriteOverride", m_objectiveSpriteOverride);
        v("m_levelReward", m_levelReward);
        v("m_progressionBarIcon", m_progressionBarIcon);
        v("m_doNotDisplayPlayerProgressionIcon", m_doNotDisplayPlayerProgressionIcon);
        // The win and loss rules and the imposed deck bring their own Reflect, so their fields are
        // listed there and appear here as one entry each.
        v("m_endGameConditions", m_endGameConditions);
        v("m_hasOverrideDeck", m_hasOverrideDeck);
        v("m_overrideDeck", m_overrideDeck);
        v("m_restrictedCards", m_restrictedCards);
        v("m_restrictedHeroes", m_restrictedHeroes);
        v("m_requiredCards", m_requiredCards);
        v("m_disableFreeMove", m_disableFreeMove);
    }

protected:
    // Pin 4 of chapter index 2 is 2 * 15 + 4 = 34. Going back, subtract 1 first: for 30, (30 - 1)
    // / 15 = 1 and (30 - 1) % 15 + 1 = 15, so it is pin 15 of chapter index 1. This holds while a
    // chapter has at most 15 pins.
    int32_t m_levelId = 0;
    SpriteRef m_missionThumbnail;
    SpriteRef m_missionLockedThumbnail;
    std::string m_levelTitle;
    std::string m_levelDescription;
    bool m_hasStoryIntro = false;
    rt::Vector2 m_positionOnChapterMap;
    rt::Vector2 m_size;
    // Four zeros are not the identity rotation, whose w is 1. A rotation has length 1 and this has
    // length 0, so the default can be told from a rotation that was set.
    rt::Quaternion m_rotation{0, 0, 0, 0};
    bool m_usesPlaceholderWalls = false;
    rt::Ref<rt::TextAsset> m_levelJson;
    std::vector<SpriteRef> m_objectiveSprites;
    float m_objectiveSpriteScale = 1;
    SpriteRef m_objectiveSpriteOverride;
    std::string m_levelReward;
    SpriteRef m_progressionBarIcon;
    bool m_doNotDisplayPlayerProgressionIcon = false;
    ::EndGameConditions m_endGameConditions;
    bool m_hasOverrideDeck = false;
    std::optional<::OverrideDeck> m_overrideDeck;
    std::vector<CardRef> m_restrictedCards;
    std::vector<HeroRef> m_restrictedHeroes;
    std::vector<CardRef> m_requiredCards;
    bool m_disableFreeMove = false;
};
