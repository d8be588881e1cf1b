/*
 * Assembles a tutorial dialog by hand and checks that what the match reads through
 * TutorialInputHold follows the active state of the dialog's close button.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "match/controller/TutorialInputHold.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "ui/Image.h"

namespace {

// The hold the match reads: an open dialog showing its close button holds the input, one without does not.
TEST(TutorialDialogHold, TheMatchSeesTheDialogHoldInputWhileItsCloseButtonShows) {
    ProjectVantor::RegisterClientTypes();
    auto app = std::make_unique<rt::Application>();
    using ProjectVantor::Match::TutorialInputHold;
    auto holds = [] { return TutorialInputHold::Get().DisablesInputs(); };
    ASSERT_TRUE(TutorialInputHold::IsRegistered()) << "registered by the tutorial's registration";
    EXPECT_FALSE(holds()) << "no dialog";

    auto* dialogObject = rt::GameObject::Create("Tutorial dialog");
    // The dialog stays inactive while it is put together, so it goes live only once _closeButton
    // is set.
    dialogObject->SetActive(false);
    auto* dialog = dialogObject->AddComponent<TutorialDialog>();
    auto* close = rt::GameObject::Create("Close");
    close->AddComponent<rt::RectTransform>();
    close->GetTransform()->SetParent(dialogObject->GetTransform(), false);
    dialog->_closeButton = close->AddComponent<rt::Image>();
    dialogObject->SetActive(true);
    ASSERT_EQ(TutorialDialog::Instance(), dialog);
    for (bool shown : {true, false}) {
        close->SetActive(shown);
        EXPECT_EQ(holds(), shown);
    }
    // ObjectTable is reached statically and is not owned by the application, so it is emptied here
    // too. Otherwise this test's objects would still be there for the next one.
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
