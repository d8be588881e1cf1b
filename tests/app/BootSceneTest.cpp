/*
 * Boots the application from scene index 0 and checks that the boot manager, the services manager
 * and the context manager service exist after three frames, with no error or exception logged.
 */
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "LogCapture.h"
#include "SceneManager.h"
#include "engine/core/BootManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"

namespace {

using namespace CobbalEngine::Core;

// The shipped boot scene starts the application through the boot manager.
TEST(BootScene, BootsTheEmptyApplication) {
    rt::Application app;
    ProjectVantor::RegisterClientTypes();
    // Capture starts before the scene loads, so the count at the end covers the load and the
    // steps, but not the type registration.
    rt::LogCapture log;
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    for (int i = 0; i < 3; ++i) app.Step(1.0f / 60);
    EXPECT_NE(rt::FindObjectOfType<BootManager>(), nullptr);
    // An assertion, since the next line dereferences the instance.
    ASSERT_NE(ServicesManager::Instance(), nullptr);
    EXPECT_EQ(ServicesManager::Instance()->GetGameObject()->GetName(), "ServicesManager");
    EXPECT_NE(ServicesManager::Get<IContextManager>(), nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error) + log.CountOfType(rt::LogType::Exception), 0);
}

}  // namespace
