/*
 * Fills a chapter slide and, on Explore, makes its chapter the PvE screen's current one. The title
 * is set again whenever the language changes.
 */
#include "menus/progression/World_Slide.h"

#include "content/levels/GameOptionsManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"

using namespace Progression;

void World_Slide::Awake() {
    if (auto* l = Localization())
        _languageChanged =
            l->onLanguageChangedEvent().Subscribe([this](rt::SystemLanguage) { Relocalize(); });
}

void World_Slide::Relocalize() {
    if (auto* t = m_worldTitleLabel.Get()) t->SetText(_titleIsKey ? Localize(m_worldName) : m_worldName);
}

void World_Slide::Init(int32_t id, const std::string& titleLocKey, bool isLocked, rt::Sprite* sprite) {
    m_worldId = id;
    m_worldName = titleLocKey;
    // Id -1 brings a title to show as it is; other ids bring a localization key. This must be set
    // before Relocalize reads it.
    _titleIsKey = id != -1;
    Relocalize();
    m_isLocked = isLocked;
    if (auto* image = m_worldImage.Get()) image->SetSprite(sprite);
    // Comes last because the button state depends on m_isLocked.
    Init();
}

void World_Slide::Init() {
    if (auto* button = m_explorebutton.Get()) button->SetInteractable(!m_isLocked);
    auto* screen = MainMenuPVE::Instance();
    if (auto* t = m_shipPartsText.Get(); t && screen) {
        // Placeholder 0 takes the parts found and 1 the total, so "{0}/{1}" with 3 of 10 gives
        // "3/10".
        std::string text =
            Format(Localize("menu_shipparts"), 0, std::to_string(screen->GetCurrentShipPartCount()));
        t->SetText(Format(std::move(text), 1, std::to_string(screen->GetShipPartsTotalCount())));
    }
}

void World_Slide::Explore() {
    auto* screen = MainMenuPVE::Instance();
    if (!screen) return;
    UpdateLabel();
    // The chapter index and the hidden flag are both set before RefreshPve, so the screen
    // refreshes with the new choice.
    screen->m_chapterIndex = m_worldId;
    GameOptionsManager::Instance()->HiddenChapter = m_worldId == -1;
    screen->RefreshPve();
}

void World_Slide::UpdateLabel() {
    auto* screen = MainMenuPVE::Instance();
    if (auto* label = screen ? screen->_worldNameLabel.Get() : nullptr)
        label->SetText(_titleIsKey ? Localize(m_worldName) : m_worldName);
}
