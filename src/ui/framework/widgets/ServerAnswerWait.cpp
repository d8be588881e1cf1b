#include "ui/framework/widgets/ServerAnswerWait.h"

#include "engine/debugging/Debug.h"
#include "ui/framework/widgets/PopUpManager.h"

void ServerAnswerWait::TellThePlayer(const std::string& request) {
    CobbalEngine::Debug::LogWarning("No answer to " + request + " after " +
                                    std::to_string(static_cast<int>(Seconds)) + " s; the input is given back");
    PopUpManager::OpenNoticePopup(TEXT, TITLE, BUTTON);
}
