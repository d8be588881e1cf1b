// InProcessClient: the whole client started and stopped inside a test or benchmark process, as the client
// executable starts and quits. Starting points the player's data at a folder of its own, registers the
// client's types, loads the boot scene and applies the run's content source; stopping saves the key-value
// store as the quitting client does, shuts the application down (which resets the run's process-wide
// state) and frees every object and asset, as the end of a process would. One client at a time; the
// folder stays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "KeyValueStore.h"
#include "Object.h"
#include "Paths.h"
#include "Resources.h"
#include "SceneManager.h"
#include "boot/ContentSource.h"
#include "engine/core/ServicesProvider.h"
#include "services/accounts/SecurePrefs.h"

namespace ClientSupport {

struct ClientStart {
    std::filesystem::path folder;  // the player's data: store, saves, caches, the SDK stand-in's world
    ContentSource content;         // the resources unless it names the content-delivery server
    // Service classes (full names) created after the boot scene's list, as a list naming them would.
    std::vector<std::string> extraBootServices;
};

class InProcessClient {
public:
    explicit InProcessClient(const ClientStart& start) : folder_(start.folder) {
        rt::Paths::SetPersistentDataPath(folder_.string());
        rt::KeyValueStore::ResetDefault((folder_ / "prefs.json").string());
        // The signed-in account's cached ids belong to this folder's install.
        Kyr::Mobile::Services::SecurePrefs::ResetDefault((folder_ / "secure-prefs.json").string());
        app_ = std::make_unique<rt::Application>();
        // After the application exists, as the executable does.
        ProjectVantor::RegisterClientTypes();
        start.content.BeforeBoot();
        bootSceneLoaded_ = rt::SceneManager::LoadScene(0);
        start.content.ApplyToBoot();
        for (const std::string& service : start.extraBootServices)
            CobbalEngine::Core::ServicesProvider::Create(service);
    }
    ~InProcessClient() {
        rt::KeyValueStore::Default().Save();
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
        // Read again from the file by the next start, as a new process would.
        rt::KeyValueStore::ResetDefault((folder_ / "prefs.json").string());
    }
    InProcessClient(const InProcessClient&) = delete;
    InProcessClient& operator=(const InProcessClient&) = delete;

    bool BootSceneLoaded() const { return bootSceneLoaded_; }
    rt::Application& App() { return *app_; }
    void Step(float delta = 1.0f / 60) { app_->Step(delta); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<rt::Application> app_;
    bool bootSceneLoaded_ = false;
};

}  // namespace ClientSupport
