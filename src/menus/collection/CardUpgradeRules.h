// Decisions of the card and hero upgrade panels: the cost area, the kind each material flight carries,
// the gauge value indexes, and the success and failure animations as frame-driven phase machines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gameplayevents/GameplayEventEnums.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/collection/GaugeRules.h"

namespace Collection {

using ResourcesType = ProjectVantor::MobileLobby::GameplayEvents::ResourcesType;

struct UpgradeCost {
    int32_t sc = 0, tier1 = 0, tier2 = 0, tier3 = 0;
};

struct CostAreaView {
    bool showDuplicates = false;
    bool showSc = false, showTier1 = false, showTier2 = false, showTier3 = false;
    // Red when the flag is in the reason: duplicates, sc, tier 1, tier 2, tier 3.
    bool redDuplicates = false, redSc = false, redTier1 = false, redTier2 = false, redTier3 = false;
    std::string collected, needed;           // "x" + count, written when not hidden
    bool collectedBelowRequirement = false;  // brown when true, green otherwise
    std::vector<ResourcesType> needs;        // the kinds with a positive cost, in display order
};

// The cost area; hide is true at the maximum level.
CostAreaView CostArea(bool hide, StoppedUpgradeReason reason, int32_t owned, int32_t required,
                      const UpgradeCost& cost, bool heroResources = false);

// The kind material flight k carries: the needs in turn; with no priced kind the duplicates fly.
ResourcesType FlightKind(int32_t k, const std::vector<ResourcesType>& needs, bool hero = false);

// Zero-based value indexes for a gauge; a level below 1 (card not owned) reads the first level's values;
// none when a level is past the values.
struct GaugeIndexes {
    int32_t current = 0, next = 0, max = 0;
};
std::optional<GaugeIndexes> GaugeValueIndexes(int32_t level, int32_t next, int32_t max, int32_t valueCount);

// A card gauge's values from one per-level text list (absolute values when `positive`); none when a level
// lies past the list or a text there is not a whole number.
std::optional<StatTriple> CardGaugeValues(const std::vector<std::string>& values, int32_t level, int32_t next,
                                          int32_t max, bool positive);

// The failure reasons that blink (any missing resource); others are only logged.
bool IsMissingResource(StoppedUpgradeReason reason);

struct UpgradeTuning {
    float successBtnFlashingDuration = 1.f;
    float matsAnimFlyingDuration = 0.5f;
    int32_t matsAnimFlyingCount = 10;
    float matsAnimFlyingDelay = 0.075f;
    float cardFlashingDuration = 0.5f;
    float statsAnimBlueMoveBackDuration = 0.125f;
    float statsAnimBlueDelay = 0.5f;
    float statsAnimBlueDelayStep = 0.15f;
    float statsAnimBlueUpdateDuration = 0.125f;
    float statsAnimBluePopDuration = 0.5f;
    float statsAnimGreenUpdateDuration = 0.33f;
    float statsAnimGreenDelay = 0.f;
    float xpAnimStartingDelay = 0.25f;
    float xpAnimFlyingDuration = 0.22f;
    int32_t xpAnimFlyingCount = 12;
    float xpAnimFlyingDelay = 0.05f;
    float failureFlashingDuration = 0.15f;

    float MatsFull() const {
        return matsAnimFlyingDuration + matsAnimFlyingDelay * static_cast<float>(matsAnimFlyingCount);
    }
    float MatsPlusCard() const { return MatsFull() + cardFlashingDuration; }
    float XpFull() const {
        return xpAnimFlyingDuration + xpAnimFlyingDelay * static_cast<float>(xpAnimFlyingCount);
    }
    float StatsPhase1(int32_t gauges) const {
        return statsAnimBluePopDuration + statsAnimBlueUpdateDuration + statsAnimBlueMoveBackDuration +
               statsAnimBlueDelayStep * static_cast<float>(gauges - 1);
    }
    float StatsPhase2() const { return statsAnimGreenDelay + statsAnimGreenUpdateDuration; }
};

// What the success animation asks of the panel, in the order they may occur.
enum class SuccessStep : int32_t {
    Start,         // phase 0: sound, flight areas, new level read
    FlyMaterials,  // phase 1 opening
    ButtonFlashEnd,
    CardFlash,
    RefreshCosts,   // every frame from the end of the card flash until phase 1 ends
    UpgradeGauges,  // phase 2 opening
    FlyExperience,  // phase 3 opening
    ExperienceDone,
    FinalStats,  // phase 4 opening
    Finished,    // phase 5
};

class SuccessTimeline {
public:
    explicit SuccessTimeline(UpgradeTuning tuning = {}) : _tuning(tuning) {}
    void Start(int32_t gaugesInUse);
    bool Running() const { return _phase >= 0; }
    int32_t Phase() const { return _phase; }
    // Advances by one frame and returns the steps due in it, in order.
    std::vector<SuccessStep> Advance(float dt);
    void Reset() { _phase = -1; }

private:
    // A phase opens once, on the first frame its timer is at or above 0 (a zero-length frame included).
    bool Opens() {
        if (_opened || _timer < 0.f) return false;
        _opened = true;
        return true;
    }
    void Enter(int32_t phase, float timer) {
        _phase = phase;
        _timer = timer;
        _opened = false;
    }
    UpgradeTuning _tuning;
    int32_t _phase = -1;
    float _timer = 0.f;
    int32_t _gauges = 0;
    bool _flashEnded = false, _cardFlashed = false, _opened = false;
};

// The failure blink: the button image's colour weight (0 transparent, 1 full) and the blinking set's alpha.
struct FailureFrame {
    float buttonWeight = 0.f;
    float alpha = 1.f;
    bool finished = false;
};

class FailureTimeline {
public:
    explicit FailureTimeline(float flashingDuration = 0.15f) : _duration(flashingDuration) {}
    // Starts for a reason; a reason with no missing resource ends at the first frame.
    void Start(StoppedUpgradeReason reason);
    bool Running() const { return _running; }
    bool Blinking() const { return _blink; }
    FailureFrame Advance(float dt);

private:
    float _duration;
    bool _running = false, _blink = false, _started = false;
    int32_t _bounces = 0;
    float _bounceTimer = 0.f;
};

}  // namespace Collection
