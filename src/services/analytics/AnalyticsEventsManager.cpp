#include "services/analytics/AnalyticsEventsManager.h"

#include <algorithm>

#include "Application.h"
#include "Resources.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "platform/sdk/Orbit.h"
#include "services/analytics/EventKinds.h"
#include "ui/framework/contexts/Context.h"
#include "ui/framework/contexts/ContextManager.h"

namespace ProjectVantor::Messages::Analytics {

namespace S = Kyr::Mobile::Services;

namespace {

std::string WithoutContextsPrefix(std::string name) {
    const std::string prefix = "Contexts/";
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
        name.erase(at, prefix.size());
    return name;
}

const char* DeviceType() {
    switch (rt::Application::GetPlatform()) {
        case rt::RuntimePlatform::Android:
        case rt::RuntimePlatform::IPhonePlayer:
            return "Handheld";
        default:
            return "Desktop";
    }
}

}  // namespace

void AnalyticsEventsManager::LoadOrCreate() {
    AnalyticsEventsManager* made = nullptr;
    if (auto* asset = rt::Resources::Load<AnalyticsEventsManager>(ResourcePath))
        made = CopyOfSavedFields(*asset);
    if (!made) made = rt::CreateInstance<AnalyticsEventsManager>();
    if (auto* manager = CobbalEngine::Core::ServicesManager::Instance())
        manager->RegisterService<CobbalEngine::Core::IAnalyticsEventsManager>(made);
}

void AnalyticsEventsManager::OnInitialize() {
    trackedContexts.clear();
    auto* contexts = dynamic_cast<ContextManager*>(
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>());
    if (!contexts) return;
    for (const auto& context : contexts->m_contexts) {
        if (context.m_isContextTracked) trackedContexts.push_back(context.m_contextTag);
    }
}

bool AnalyticsEventsManager::CanSendEvent() {
    return orbit::Orbit::IsInitialized();
}

void AnalyticsEventsManager::SendClientDeviceEventLog() {
    S::ClientDeviceEventLog("Linux stand-in device", DeviceType()).Send();
}

void AnalyticsEventsManager::SendLoadingTimeEventLog(int32_t duration,
                                                     CobbalEngine::Core::LaunchType launch_type) {
    S::LoadingTimeEventLog(duration, static_cast<S::LaunchType>(launch_type)).Send();
}

std::optional<std::string> AnalyticsEventsManager::FindFirstTrackedContext(const ContextNode* node) const {
    for (; node; node = node->m_parentNode) {
        if (!node->m_context) continue;
        const std::string& tag = node->m_context->m_contextTag;
        if (std::find(trackedContexts.begin(), trackedContexts.end(), tag) != trackedContexts.end())
            return WithoutContextsPrefix(tag);
    }
    return std::nullopt;
}

void AnalyticsEventsManager::SendUXMenuEventLog(int32_t duration, ContextNode* screenname,
                                                ContextNode* last_screenname) {
    auto current = FindFirstTrackedContext(screenname);
    auto previous = FindFirstTrackedContext(last_screenname);
    if (!current || current == previous || !CanSendEvent()) return;
    if (!previous && !previousVisitedScreenName.empty()) previous = previousVisitedScreenName;
    S::UXMenuEventLog(duration, *current, previous).Send();
    previousVisitedScreenName = *current;
}

void AnalyticsEventsManager::SendOptionsChangedEventLog(std::string_view optionName,
                                                        std::string_view newValue,
                                                        std::string_view previousValue) {
    S::OptionsEventLog(std::string(optionName), std::string(newValue), std::string(previousValue)).Send();
}

void AnalyticsEventsManager::SendSupportEventLog() {
    S::SupportEventLog().Send();
}

void AnalyticsEventsManager::SendLoginEventLog(bool isFirstLaunch) {
    S::LoginEventLog(isFirstLaunch).Send();
}

}  // namespace ProjectVantor::Messages::Analytics
