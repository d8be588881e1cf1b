/*
 * Runs the steps that guide the player on screen: dialog pages, a pointing hand, highlights, an
 * overlay over a target zone, a card drag animation, disabled objects and a bottom bar button.
 * Each step starts in OnBeginTutorialStep, drives a shared interface object fetched through
 * Instance(), which may be null, and reports its end with CompleteTutorialStep. Many steps
 * complete at once and leave their effect on screen, so a later step with the opposite setting has
 * to remove it. Dialog, pointer and bottom bar steps can instead wait for a tap, which reaches
 * them through a callback. Highlight steps register elements under string keys that later
 * highlight and pointer steps look up again.
 */
#include "TutorialGuidanceSteps.h"

#include <algorithm>
#include <array>

#include "engine/core/CoroutineManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "match/cardplay/CardPlay.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/SingleCardVisual.h"
#include "ui/TutorialBottomBarButton.h"
#include "ui/TutorialCardDrag.h"
#include "ui/TutorialDisableTag.h"
#include "ui/TutorialHighlight.h"
#include "ui/TutorialOverlay.h"
#include "view/actors/ActorView.h"
#include "view/actors/PlayerController.h"
#include "view/input/CardDraggable.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

// The enum value is the index into the table, so the names must stay in the order of the
// enumerators: value 11 gives "point". A value of 14 or more gives an empty string, and so does a
// negative one, which becomes a huge size_t.
std::string AnimationName(TobinsAnimations animation) {
    static constexpr std::array<const char*, 14> names = {"Idle",
                                                          "Idle_succeed",
                                                          "Idle_succeed_withOpenSmile",
                                                          "Idle_suspicious",
                                                          "Idle_snide",
                                                          "Intro_happy",
                                                          "Intro_suspicious",
                                                          "Intro_suspicious_noEyeDarts",
                                                          "Angry",
                                                          "Determined",
                                                          "Shock",
                                                          "point",
                                                          "point_far",
                                                          "point_near"};
    const auto i = static_cast<size_t>(animation);
    return i < names.size() ? names[i] : "";
}

namespace {

// Without a localization service the key itself is shown, so the text is never lost altogether.
std::string Localized(const std::string& key) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    return localization ? localization->GetLocalizedText(key) : key;
}

// Cuts the text at each "<br>" and drops the mark: "a<br>b" gives "a" and "b". The result has at
// least one page, since an empty text gives one empty page, and a mark at the end adds an empty
// last page.
std::vector<std::string> SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t from = 0;
    // The mark is four characters long, hence the step of 4 past it.
    for (size_t at; (at = text.find("<br>", from)) != std::string::npos; from = at + 4)
        pages.push_back(text.substr(from, at - from));
    pages.push_back(text.substr(from));
    return pages;
}

// The first area with the group id wins. The result is null when no level is running or no area
// has that id, so callers must check it.
const ProjectVantor::Match::TutorialTriggerAreaGame* AreaOfGroup(int32_t groupId) {
    const auto* level = ProjectVantor::Match::RunningMatch::Level();
    if (!level) return nullptr;
    for (const auto& area : level->TutorialTriggerAreas())
        if (area._groupId == groupId) return &area;
    return nullptr;
}

// A pointer still playing its opening is not closed at once: the routine yields until it has left
// Opening and then closes it only if it ended up Opened. A pointer that is already closed or
// closing is left alone.
rt::Routine ClosePointerWhenOpened() {
    for (;;) {
        // Fetched again after every yield, because the pointer can go away with its interface
        // while the routine waits.
        TutorialPointer* pointer = TutorialPointer::Instance();
        if (!pointer) co_return;
        if (pointer->State() != MENU_STATE::Opening) {
            if (pointer->State() == MENU_STATE::Opened) pointer->Close();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace

void DialogStep::OnBeginTutorialStep(bool) {
    _speakerName = Localized(m_speakerNameKey);
    // The text is localized before it is split, so each language decides its own number of pages.
    _bodyTexts = SplitPages(Localized(m_bodyTextKey));
    // DisplayNextTutorialPage increments before it reads, so -1 makes page 0 the first one shown.
    _currentPage = -1;
    DisplayNextTutorialPage();
}

// Moves on one page and shows it, or completes the step when no page is left. With two pages and
// no next button, page 0 gets a close callback that leads back here, and page 1 is final and
// completes the step as it is shown. With a next button page 1 gets the callback too, and the
// third call finds index 2 past the end and completes.
void DialogStep::DisplayNextTutorialPage() {
    ++_currentPage;
    if (_currentPage >= static_cast<int>(_bodyTexts.size())) {
        CompleteTutorialStep();
        return;
    }
    TutorialDialog* dialog = TutorialDialog::Instance();
    // A step that does not start a dialog is there to close one. It waits for the close only when
    // the dialog is fully opened; in other states, or without a dialog, it completes at once.
    if (!startingDialogPopup) {
        if (dialog && dialog->State() == MENU_STATE::Opened) {
            rt::Ref<DialogStep> self(this);
            dialog->CloseIfReady([self] {
                if (DialogStep* s = self.Get()) s->CompleteTutorialStep();
            });
        } else {
            CompleteTutorialStep();
        }
        return;
    }
    if (!dialog) {
        // Nothing can show the page or be tapped: the tutorial goes on rather than waiting for ever.
        Debug::LogError("[DialogStep] No tutorial dialog in the loaded interface for " + PlainName());
        CompleteTutorialStep();
        return;
    }
    // Only the last page can be final, and only without a next button. Such a page gets no close
    // callback, because no tap on it has to lead anywhere.
    const bool final = _currentPage == static_cast<int>(_bodyTexts.size()) - 1 && !m_hasNextButton;
    rt::Ref<DialogStep> self(this);
    TutorialDialog::Action onClose;
    if (!final)
        onClose = [self] {
            if (DialogStep* s = self.Get()) s->CloseDialogAndDisplayNext();
        };
    const std::string& page = _bodyTexts[static_cast<size_t>(_currentPage)];
    // A looping animation has no follow-up, so the dialog gets an empty name for the next one.
    const std::string next = m_looping ? std::string() : AnimationName(m_nextAnimation);
    const bool extra = final ? false : m_isExtraInfoDialog;
    if (rt::Sprite* picture = m_fullscreenImage.Get())
        dialog->Initialize(m_dialogPosition, m_portrait, page, AnimationName(m_animation), next, picture,
                           m_preserveImageAspect, extra, std::move(onClose));
    else
        dialog->Initialize(m_dialogPosition, m_portrait, page, AnimationName(m_animation), next, extra,
                           std::move(onClose));
    // A final page does not wait for the player: the step completes here, and the dialog opened
    // below stays up after it until something else closes it.
    if (final) CompleteTutorialStep();
    if (m_animation == TobinsAnimations::point || m_animation == TobinsAnimations::point_far ||
        m_animation == TobinsAnimations::point_near) {
        // A tag takes precedence over a zone. "Untagged" is the engine's name for having no tag
        // and counts as empty, and zone ids of 0 or below mean no zone.
        if (!m_pointedItemTag.empty() && m_pointedItemTag != "Untagged")
            dialog->PointAt(m_pointedItemTag);
        else if (m_pointedZoneId > 0)
            dialog->PointAt(m_pointedZoneId);
    }
    // A dialog left up by an earlier step is shut without its animation, so that Open starts from
    // the closed state. Extra info dialogs skip this.
    if (!m_isExtraInfoDialog && dialog->State() != MENU_STATE::Closed) dialog->CloseNoTransition();
    dialog->Open();
}

// The next page is prepared only in the callback, once the dialog has closed, so the page still on
// screen is not overwritten while it goes away.
void DialogStep::CloseDialogAndDisplayNext() {
    rt::Ref<DialogStep> self(this);
    if (TutorialDialog* dialog = TutorialDialog::Instance())
        dialog->CloseIfReady([self] {
            if (DialogStep* s = self.Get()) s->DisplayNextTutorialPage();
        });
}

// Takes the listeners off the current button and off those set aside by Listen. Each token is
// valid only for the button it came from, so the two are kept as pairs; a button that no longer
// exists is skipped. The reset matters beyond tidiness, since other methods read _cachedButton to
// tell whether the step waits for a click.
void PointerStep::Unlisten() {
    for (auto& [earlier, token] : _earlierListeners)
        if (rt::Button* button = earlier.Get()) button->onClick.RemoveListener(token);
    _earlierListeners.clear();
    if (rt::Button* button = _cachedButton.Get()) button->onClick.RemoveListener(_clickListener);
    _cachedButton.Reset();
    _clickListener = 0;
}

const char* PointerStep::ShopTabTag(PointerShopTab tab) {
    switch (tab) {
        case PointerShopTab::Gacha:
            return "Contexts/MainMenu/Store/Gacha";
        case PointerShopTab::Cosmectic:
            return "Contexts/MainMenu/Store/Cosmetic";
        case PointerShopTab::SC:
            return "Contexts/MainMenu/Store/SC";
        case PointerShopTab::HC:
            return "Contexts/MainMenu/Store/HC";
        // The cards tab and any value without a case of its own share this tag.
        default:
            return "Contexts/MainMenu/Store/Cards";
    }
}

// The target must not be null. The pointer is placed at the target's present position and is then
// given the object itself to follow. It is not opened here: OnBeginTutorialStep does that once all
// targets are handled.
void PointerStep::PointAt(rt::GameObject* target) {
    TutorialPointer* pointer = TutorialPointer::Instance();
    if (!pointer) return;
    pointer->Initialize(target->GetTransform()->GetPosition(), m_clickIconOffset, m_clickIconScale,
                        m_pointerOrigin);
    pointer->Follow(target);
}

// Adds a click listener that ends the step, and returns whether there was a button to listen to.
// After Listen(A) and Listen(B), B is the cached button and A is in _earlierListeners, so a tap on
// either completes the step and Unlisten can still release both. A null button empties the cache
// but keeps the earlier listeners.
bool PointerStep::Listen(rt::Button* button) {
    if (_cachedButton) _earlierListeners.emplace_back(_cachedButton, _clickListener);
    _cachedButton = button;
    _clickListener = 0;
    if (!button) return false;
    rt::Ref<PointerStep> self(this);
    _clickListener = button->onClick.AddListener(this, [self] {
        if (PointerStep* s = self.Get()) s->CloseAndCompleteTutorialStep();
    });
    return true;
}

namespace {
using ProjectVantor::View::CardDraggable;

constexpr const char* SPECIAL_CARD_NAME_TAG = "Tutorial/SpecialCardName";
// HighlightInDeckMenu registers use buttons with this tag and PointInDeckMenu searches for them by
// it, so both must use the same string.
constexpr const char* DECK_USE_TAG = "Tutorial/Deck/Use";

// Accepts null and may return null, which lets callers pass a search result straight through to
// Listen.
rt::Button* FirstChildButton(rt::GameObject* go) {
    return go ? go->GetComponentInChildren<rt::Button>(true) : nullptr;
}

// The card shown under an object; null when it has none or the card has no name key.
CardDraggable* NamedCardUnder(rt::GameObject* go) {
    CardDraggable* card = go ? go->GetComponentInChildren<CardDraggable>(true) : nullptr;
    return card && !card->CardLocKey().empty() ? card : nullptr;
}

void LogNoCardUnder(rt::GameObject* go) {
    Debug::LogError("Cannot find CardDraggable script in  " + go->GetName() + " children");
}

// The card's tile, or the object itself when the card sits outside one.
rt::GameObject* TileOf(rt::GameObject* go) {
    SingleCardVisual* tile = go ? go->GetComponentInParent<SingleCardVisual>(true) : nullptr;
    return tile ? tile->GetGameObject() : go;
}
}  // namespace

// Finds the card whose key is m_pointedDeckCardName, among the deck slots or among the tagged
// cards, points at it and listens to its buttons. When that leaves no button cached, the
// highlighted elements are searched as well. The result tells the caller whether some tap can end
// the step.
bool PointerStep::PointInDeckMenu() {
    bool listening = false;
    auto pointAtCard = [&](CardDraggable* card) {
        PointAt(card->GetGameObject());
        SingleCardVisual* tile = card->GetComponentInParent<SingleCardVisual>(true);
        if (!m_pointToCardDetailsButton || !tile) {
            // The call stands before the "||" so that Listen runs even when an earlier button is
            // already being listened to; the other order would skip it.
            listening = Listen(FirstChildButton(card->GetGameObject())) || listening;
            return;
        }
        listening = Listen(tile->InfoBtn()) || listening;
        // The tile's own tap area opens the same details: a tap on the card, where the hand points, goes on
        // as the badge does (only the use button does something else).
        std::vector<XButton*> buttons;
        tile->GetComponentsInChildren(buttons, true);
        for (XButton* button : buttons)
            if (button != tile->InfoBtn() && button != tile->_useBtn.Get())
                listening = Listen(button) || listening;
    };
    TutorialHighlight* highlight = TutorialHighlight::Instance();
    if (AreCardsInCurrentDeck) {
        DeckDisplayManager* display = DeckDisplayManager::Instance();
        rt::Transform* slots = display ? display->GetTransform() : nullptr;
        // The null check sits in the loop condition, so a deck screen that is not there simply
        // gives no slots.
        for (int i = 0; slots && i < slots->GetChildCount(); ++i) {
            rt::GameObject* child = slots->GetChild(i)->GetGameObject();
            CardDraggable* card = NamedCardUnder(child);
            if (!card) {
                LogNoCardUnder(child);
                continue;
            }
            if (card->CardLocKey() == m_pointedDeckCardName) pointAtCard(card);
        }
    } else {
        for (rt::GameObject* tagged : rt::GameObject::FindGameObjectsWithTag(SPECIAL_CARD_NAME_TAG)) {
            CardDraggable* card = NamedCardUnder(tagged);
            if (!card) {
                LogNoCardUnder(tagged);
                continue;
            }
            Debug::Log("m_pointedDeckCardName " + m_pointedDeckCardName);
            const std::string& key = card->CardLocKey();
            if (key != m_pointedDeckCardName) continue;
            Debug::Log("Pointer Step cardNameLocKey.cardLocKey " + key);
            // Pointing at the card itself ends the search at the first match. In the use button
            // mode the loop goes on, so several copies of a card can each add a listener.
            if (!m_pointToUseButton) {
                PointAt(tagged);
                listening = Listen(FirstChildButton(tagged));
                break;
            }
            rt::GameObject* use = nullptr;
            const std::string useTag = DECK_USE_TAG;
            // The use button must have been highlighted by an earlier step. HighlightInDeckMenu
            // stores it under the card key plus an index, "K0" for a card "K", so the search is
            // for an element whose key contains the card key, narrowed by the tag.
            if (!highlight || !highlight->TryGetHighlightedElementThatContains(key, use, &useTag) || !use) {
                Debug::LogError(
                    "[PointerStep.OnBeginTutorialStep] PointerContext:PointerContext.InDeckMenu Couldn't "
                    "find a "
                    "highlighted use button for card " +
                    key);
                continue;
            }
            PointAt(use);
            listening = Listen(FirstChildButton(use)) || listening;
        }
    }
    if (!_cachedButton && !m_pointToUseButton && highlight) {
        // The matches are gathered first and handled after the iteration, so pointing and
        // listening do not run while the highlight is walking its elements.
        std::vector<CardDraggable*> matching;
        highlight->IterateOverHighlightedElements([&](rt::GameObject* element) {
            CardDraggable* card = NamedCardUnder(element);
            if (card && card->CardLocKey() == m_pointedDeckCardName) matching.push_back(card);
        });
        for (CardDraggable* card : matching) pointAtCard(card);
    }
    return listening;
}

// Points at the target of the chosen context, listens for a tap on it, and opens the pointer last.
// The step waits only if a button was found; otherwise it completes right away and the hand stays
// as a mere hint.
void PointerStep::OnBeginTutorialStep(bool) {
    if (_cachedButton) Debug::Log("We still have a previously cached button. Something is wrong");
    // This kind of step only takes down a pointer that an earlier step left up. It has no cached
    // button, so CloseAndCompleteTutorialStep starts the closing routine itself.
    if (!startingPointer) {
        CloseAndCompleteTutorialStep();
        return;
    }
    bool listening = false;
    switch (m_pointerContext) {
        case PointerContext::InGame: {
            rt::GameObject* target = rt::GameObject::FindWithTag(m_pointedItemTag);
            if (!target) {
                Debug::LogError("GameObject with tag: " + m_pointedItemTag + " has not been found");
                CompleteTutorialStep();
                return;
            }
            PointAt(target);
            rt::Button* button = FirstChildButton(target);
            // The button may sit on the tagged object and not below it.
            if (!button) button = target->GetComponent<rt::Button>();
            listening = Listen(button);
            break;
        }
        case PointerContext::InShop: {
            if (m_pointerShop == PointerShop::PointerOnCards) {
                auto elements = rt::GameObject::FindGameObjectsWithTag("Tutorial/Shop/ShopElement");
                for (size_t j = 0; j < elements.size(); ++j) {
                    // m_pointedShopElements holds zero-based positions in the search result. With
                    // {0, 2} and three elements, the first and third are pointed at in turn and a
                    // tap on either one completes the step.
                    if (std::find(m_pointedShopElements.begin(), m_pointedShopElements.end(),
                                  static_cast<int32_t>(j)) == m_pointedShopElements.end())
                        continue;
                    PointAt(elements[j]);
                    listening = Listen(FirstChildButton(elements[j])) || listening;
                }
            } else if (rt::GameObject* tab = rt::GameObject::FindWithTag(ShopTabTag(m_pointedShopTab))) {
                PointAt(tab);
                listening = Listen(FirstChildButton(tab));
            }
            break;
        }
        case PointerContext::InHeroMenu: {
            std::vector<HeroCardVisual*> tiles;
            for (HeroCardVisual* tile : rt::FindObjectsOfType<HeroCardVisual>()) tiles.push_back(tile);
            for (HeroCardVisual* tile : tiles) {
                if (tile->HeroName() != m_pointedDeckCardName) continue;
                // The name match alone ends the search, so a hero tile without a swap button
                // leaves the step with nothing to listen to.
                if (rt::GameObject* swap = tile->SwapButton()) {
                    PointAt(swap);
                    listening = Listen(FirstChildButton(swap));
                }
                break;
            }
            break;
        }
        case PointerContext::InDeckMenu:
            listening = PointInDeckMenu();
            break;
    }
    // Without a button no tap could ever end the step, so it completes before the pointer opens.
    // It has no listener, so OnCompleteTutorialStep leaves the pointer alone.
    if (!listening) CompleteTutorialStep();
    TutorialPointer* pointer = TutorialPointer::Instance();
    if (!pointer) return;
    // The pointer is shared and opens only from Closed. Closing it takes time and the step that
    // closes it does not wait, so a pointer step that follows directly can still find it in
    // another state.
    if (pointer->State() != MENU_STATE::Closed) {
        Debug::LogError(
            "[PointerStep.OnBeginTutorialStep] Pointer can't be opened, another pointer is still opened or "
            "hasn't been fully closed yet. Add a time delay with a WaitForSecondsStep before " +
            PlainName());
        return;
    }
    pointer->Open();
}

void PointerStep::CloseAndCompleteTutorialStep() {
    // With a cached button, OnCompleteTutorialStep starts the closing routine; without one it does
    // not, so it is started here. The two conditions are opposites, which keeps the routine from
    // being started twice.
    if (!_cachedButton) CoroutineManager::StartCoroutine(ClosePointerWhenOpened());
    CompleteTutorialStep();
}

// A pointer that waited for a click closes with its step, also when a composite completes it.
void PointerStep::OnCompleteTutorialStep() {
    // Read before Unlisten, which resets the cached button.
    const bool listened = static_cast<bool>(_cachedButton);
    Unlisten();
    if (listened) CoroutineManager::StartCoroutine(ClosePointerWhenOpened());
}

void HighlightStep::OnBeginTutorialStep(bool) {
    switch (m_highlightContext) {
        case HighlightContext::InGame:
            HighlightInGame();
            return;
        case HighlightContext::InShop:
            HighlightInShop();
            return;
        case HighlightContext::InHeroMenu:
            HighlightInHeroMenu();
            return;
        case HighlightContext::InDeckMenu:
            HighlightInDeckMenu();
            return;
    }
    // Reached only for a context value without a case, so that such a step does not hold up the
    // tutorial.
    CompleteTutorialStep();
}

namespace {
// The local player's object in the running match, or null.
rt::GameObject* LocalPlayerObject() {
    // The cast gives null both when there is no local hero and when the hero is not an ActorView.
    auto* view =
        dynamic_cast<ProjectVantor::View::ActorView*>(ProjectVantor::Match::RunningMatch::LocalHero());
    return view ? view->Root() : nullptr;
}

std::vector<rt::GameObject*> PlayerObjects() {
    std::vector<rt::GameObject*> out;
    for (ProjectVantor::View::PlayerController* player :
         rt::FindObjectsOfType<ProjectVantor::View::PlayerController>())
        out.push_back(player->GetGameObject());
    return out;
}
}  // namespace

// Handles each tag in one of two ways: one object registered under the tag itself, or all the
// objects found, registered under the tag plus their index. Turning off goes through the same
// search and rebuilds the same keys, so a step that turns off must carry the same settings as the
// one that turned on.
void HighlightStep::HighlightInGame() {
    TutorialHighlight* highlight = TutorialHighlight::Instance();
    for (const std::string& tag : m_highlightedItemsTag) {
        if (m_highlightOnlyOneTaggedItem) {
            // For the local player the tag is not searched for, but it is still the key of the
            // highlight, so it has to be given.
            rt::GameObject* target =
                m_highlightOnLocalPlayer ? LocalPlayerObject() : rt::GameObject::FindWithTag(tag);
            if (!target) {
                Debug::LogError("GameObject with tag: " + tag + " has not been found");
                return;
            }
            // Without a highlight object the remaining tags are still looked up and the step still
            // completes.
            if (!highlight) continue;
            if (turningHighlightOn)
                highlight->StartHighlight(tag, target, m_highlightFactor, m_keepOriginalParenting, "", false);
            else
                highlight->StopHighlight(tag, false);
            continue;
        }
        auto targets =
            m_highlightOnBothPlayers ? PlayerObjects() : rt::GameObject::FindGameObjectsWithTag(tag);
        if (targets.empty()) {
            Debug::LogError("GameObjects with tag: " + tag + " has not been found");
            return;
        }
        for (size_t j = 0; j < targets.size() && highlight; ++j) {
            // Two targets for the tag "T" get the keys "T0" and "T1". The index is the position in
            // a fresh search, so turning off relies on finding the same objects in the same order.
            const std::string key = tag + std::to_string(j);
            if (turningHighlightOn)
                highlight->StartHighlight(key, targets[j], m_highlightFactor, m_keepOriginalParenting, "",
                                          true);
            else
                highlight->StopHighlight(key, true);
        }
    }
    CompleteTutorialStep();
}

// Each shop element is handed over under its object name, together with its position and the
// authored list. Nothing is filtered here, unlike in the pointer step, which compares the
// positions itself.
void HighlightStep::HighlightInShop() {
    if (TutorialHighlight* highlight = TutorialHighlight::Instance()) {
        auto elements = rt::GameObject::FindGameObjectsWithTag("Tutorial/Shop/ShopElement");
        for (size_t n = 0; n < elements.size(); ++n) {
            const auto number = static_cast<int32_t>(n);
            if (turningHighlightOn)
                highlight->StartHighlight(elements[n]->GetName(), elements[n], m_highlightFactor,
                                          m_highlightedShopElements, number, m_keepOriginalParenting);
            else
                highlight->StopHighlight(elements[n]->GetName(), m_highlightedShopElements, number);
        }
    }
    CompleteTutorialStep();
}

// Highlights the listed cards, either in the current deck or among all tagged cards, as whole
// tiles or only their use buttons. The keys chosen here are a contract: the branch that turns off
// must build the same ones, and PointInDeckMenu finds use buttons through them.
void HighlightStep::HighlightInDeckMenu() {
    TutorialHighlight* highlight = TutorialHighlight::Instance();
    const auto tagged = rt::GameObject::FindGameObjectsWithTag(SPECIAL_CARD_NAME_TAG);
    auto listed = [&](const std::string& key) {
        return std::find(m_highlightedDeckCardNames.begin(), m_highlightedDeckCardNames.end(), key) !=
               m_highlightedDeckCardNames.end();
    };
    if (AreCardsInCurrentDeck && !turningHighlightOn) {
        if (highlight) highlight->StopHighlight("", false);
    } else if (AreCardsInCurrentDeck) {
        // The eight deck slots; a deck screen showing fewer tiles highlights those it shows.
        for (size_t i = 0; i < std::min<size_t>(8, tagged.size()); ++i) {
            // The search goes up to the tile and then down again, so the card is found even when
            // the tagged object is beside it and not above it. The whole tile is then what gets
            // highlighted.
            rt::GameObject* tile = TileOf(tagged[i]);
            CardDraggable* card = NamedCardUnder(tile);
            if (!card) {
                LogNoCardUnder(tile);
                continue;
            }
            if (highlight && listed(card->CardLocKey()))
                highlight->StartHighlight(card->CardLocKey() + std::to_string(i), tile, m_highlightFactor,
                                          m_keepOriginalParenting, "", false);
        }
    } else {
        for (size_t i = 0; i < tagged.size() && highlight; ++i) {
            CardDraggable* card = NamedCardUnder(tagged[i]);
            if (!card || !listed(card->CardLocKey())) continue;
            const std::string& name = card->CardLocKey();
            const std::string key = name + std::to_string(i);
            rt::GameObject* tile = TileOf(card->GetGameObject());
            if (!turningHighlightOn) {
                // Mirrors the keys used for turning on: a use button has the card name plus the
                // index, a whole tile the name alone. For a card "K" at position 3 these are "K3"
                // and "K".
                highlight->StopHighlight(m_highlightUseButton ? key : name, false);
            } else if (!m_highlightUseButton) {
                highlight->StartHighlight(name, tile, m_highlightFactor, m_keepOriginalParenting, "", false);
            } else {
                std::vector<rt::Transform*> under;
                tile->GetComponentsInChildren(under, true);
                // The tag is compared on every object below the tile, and the tag is also passed
                // on so that the pointer step can ask for this element by it.
                for (rt::Transform* t : under)
                    if (t->GetGameObject()->GetTag() == DECK_USE_TAG)
                        highlight->StartHighlight(key, t->GetGameObject(), m_highlightFactor,
                                                  m_keepOriginalParenting, DECK_USE_TAG, false);
            }
        }
    }
    if (!turningHighlightOn && highlight) highlight->ClearGridLayout();
    CompleteTutorialStep();
}

// Hero names are matched against m_highlightedDeckCardNames, the same list the deck menu uses for
// card keys. The hero name is also the highlight key, so turning off needs no index.
void HighlightStep::HighlightInHeroMenu() {
    if (TutorialHighlight* highlight = TutorialHighlight::Instance()) {
        for (HeroCardVisual* tile : rt::FindObjectsOfType<HeroCardVisual>()) {
            const std::string name = tile->HeroName();
            if (std::find(m_highlightedDeckCardNames.begin(), m_highlightedDeckCardNames.end(), name) ==
                m_highlightedDeckCardNames.end())
                continue;
            if (turningHighlightOn)
                highlight->StartHighlight(name, tile->GetGameObject(), m_highlightFactor,
                                          m_keepOriginalParenting, "", false);
            else
                highlight->StopHighlight(name, false);
        }
    }
    CompleteTutorialStep();
}

// An action other than Open closes the overlay without a transition. The step completes at once
// either way, so an opened overlay outlives it until another step closes it.
void OverlayStep::OnBeginTutorialStep(bool) {
    if (TutorialOverlay* overlay = TutorialOverlay::Instance()) {
        if (m_overlayAction == State::Open) {
            overlay->Initialize(m_invisibleOverlay);
            overlay->Open();
        } else {
            overlay->CloseNoTransition();
        }
    }
    CompleteTutorialStep();
}

// Off undoes an earlier step and completes. On sets the zone up and completes at once, leaving it
// in place for a later Off step. OnThenOff sets it up but does not complete here;
// OnCompleteTutorialStep undoes it when the step is ended from elsewhere.
void TargetZoneStep::OnBeginTutorialStep(bool) {
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    auto* cards = ProjectVantor::Match::RunningMatch::Cards();
    if (stepState == StepState::Off) {
        if (overlay) overlay->Initialize(false);
        // Both paths that turn the zone off pass -1 in place of a zone id to lift the restriction.
        if (m_restrictCardPlayToArea && cards) cards->RestrictCardPlayToArea(-1);
        if (overlay) overlay->Close();
        CompleteTutorialStep();
        return;
    }
    const auto* area = AreaOfGroup(m_targetZoneId);
    if (m_restrictCardPlayToArea && cards) cards->RestrictCardPlayToArea(m_targetZoneId);
    // Without an area of that group there is nowhere to put the click icon.
    if (m_displayClickIcon && area && overlay) {
        // With the highlight switched off, offset and size are zero and only the click icon is set
        // up, at the centre of the area. Highlight values reach the overlay only together with the
        // click icon.
        const rt::Vector2 offset = m_displayHighlight ? m_highlightOffset : rt::Vector2(0, 0);
        const rt::Vector2 size = m_displayHighlight ? m_highlightSize : rt::Vector2(0, 0);
        overlay->Initialize(offset, size, rt::Vector3(area->_center.x, area->_center.y, 0), m_clickIconOffset,
                            m_clickIconScale, m_animateClickIcon);
    }
    if (overlay) overlay->Open();
    if (stepState == StepState::On) CompleteTutorialStep();
}

namespace {
// The overlay's menu state by name, for the log.
const char* MenuStateName(MENU_STATE state) {
    switch (state) {
        case MENU_STATE::Closed:
            return "Closed";
        case MENU_STATE::Opening:
            return "Opening";
        case MENU_STATE::Opened:
            return "Opened";
        case MENU_STATE::Closing:
            return "Closing";
        case MENU_STATE::Hiding:
            return "Hiding";
        case MENU_STATE::Hidden:
            return "Hidden";
    }
    return "Unknown";
}
}  // namespace

void TargetZoneStep::OnCompleteTutorialStep() {
    // On must keep its effect after completing, and Off has already undone everything, so only
    // OnThenOff cleans up here.
    if (stepState != StepState::OnThenOff) return;
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (overlay) overlay->Initialize(false);
    if (m_restrictCardPlayToArea)
        if (auto* cards = ProjectVantor::Match::RunningMatch::Cards()) cards->RestrictCardPlayToArea(-1);
    // Checked after the restriction is lifted, so card play is freed even when the overlay has
    // gone.
    if (!overlay) return;
    // The state is only reported: Close is called below in any case.
    if (overlay->State() != MENU_STATE::Opened && overlay->State() != MENU_STATE::Hidden)
        Debug::LogError(std::string("TutorialOverlay won't close, it's state is currently ") +
                        MenuStateName(overlay->State()) + ". Consider adding a delay before this step");
    overlay->Close();
}

// Starting the animation does not hold the step, so the drag goes on through the following steps
// until one with the other state stops it.
void CardDragStep::OnBeginTutorialStep(bool) {
    if (TutorialCardDrag* drag = TutorialCardDrag::Instance()) {
        if (m_state == State::Start)
            drag->StartAnimation(m_cardTag, m_targetZoneId, powerCard, m_updateEndPositionEachFrame,
                                 m_moveTowardsSpeed);
        else
            drag->StopAnimation();
    }
    CompleteTutorialStep();
}

// Runs through the authored tags and every object found for each. Objects are disabled one by one,
// but restoring is asked for by tag alone. Without the disabler the loop ends at once and the step
// still completes.
void DisableTagStep::OnBeginTutorialStep(bool) {
    TutorialDisableTag* disabler = TutorialDisableTag::Instance();
    for (const std::string& tag : m_taggedObjects) {
        if (!disabler) break;
        for (rt::GameObject* found : rt::GameObject::FindGameObjectsWithTag(tag)) {
            if (m_stepState == StepState::DisableTaggedObject)
                disabler->StartDisablingTaggedObjects(tag, found, m_hide);
            else
                disabler->StopDisablingTaggedObjects(tag);
        }
    }
    CompleteTutorialStep();
}

void TransformBottomBarIntoButtonStep::OnBeginTutorialStep(bool) {
    DisplayBottomBarButton();
}

// Opens the bar with a callback and then waits: a press leads to TurnOffBottomBarButtom, which
// closes the bar and completes the step.
void TransformBottomBarIntoButtonStep::DisplayBottomBarButton() {
    TutorialBottomBarButton* bar = TutorialBottomBarButton::Instance();
    if (!bar) {
        // Nothing can be pressed: waiting would hold the tutorial for ever.
        Debug::LogError(
            "[TransformBottomBarIntoButtonStep] No tutorial bottom bar in the loaded interface for " +
            PlainName());
        CompleteTutorialStep();
        return;
    }
    // The press comes later, so the callback looks the step up again and does nothing if it no
    // longer exists.
    rt::Ref<TransformBottomBarIntoButtonStep> self(this);
    bar->Initialize([self] {
        if (auto* s = self.Get()) s->TurnOffBottomBarButtom();
    });
    bar->Open();
}

void TransformBottomBarIntoButtonStep::TurnOffBottomBarButtom() {
    TutorialBottomBarButton* bar = TutorialBottomBarButton::Instance();
    if (!bar) {
        CompleteTutorialStep();
        return;
    }
    bar->Close();
    // If the first Close has already taken the bar out of Opened, there is nothing to wait for. If
    // it is still Opened, a second Close carries a callback, and the step completes only when that
    // runs.
    if (bar->State() != MENU_STATE::Opened) {
        CompleteTutorialStep();
        return;
    }
    rt::Ref<TransformBottomBarIntoButtonStep> self(this);
    bar->Close([self] {
        if (auto* s = self.Get()) s->CompleteTutorialStep();
    });
}
