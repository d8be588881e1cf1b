// KyJsonTitleStorage<T>: a slot whose file is one JSON object read into T (unknown members ignored, missing
// ones keep their defaults). A file that cannot be read or is not a JSON object is a failure, not a load.
// The two slots of the client: the lobby's address and the content-delivery root.
#pragma once

#include <fstream>
#include <sstream>

#include "CDNInfo.h"
#include "KyTitleStorage.h"
#include "Reflection.h"
#include "engine/debugging/Debug.h"
#include "net/network/ConnectionInfo.h"

template <class T>
class KyJsonTitleStorage : public KyTitleStorage<T> {
public:
    using KyTitleStorage<T>::KyTitleStorage;

    std::string FileType() const override { return "json"; }

protected:
    void LoadFile() override {
        std::ifstream in(this->FilePath(), std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        auto json = rt::Json::parse(text.str(), nullptr, false);
        if (!in || json.is_discarded() || !json.is_object()) {
            CobbalEngine::Debug::LogError("[KyTitleStorage] Could not read " + this->FileName() + "." +
                                          FileType() + " as a JSON object");
            this->RaiseFailure(orbit::OrbitError::Unknown);
            return;
        }
        T value{};
        rt::FromJson(json, value);
        this->DeserializedObject = std::move(value);
        KyTitleStorage<T>::LoadFile();
    }
};

class KyLobbyConnectionTitleStorage : public KyJsonTitleStorage<Kyr::Mobile::Network::ConnectionInfo> {
public:
    KyLobbyConnectionTitleStorage() : KyJsonTitleStorage(TitleStorageSlotType::LobbyConnection) {}
};

class KyCDNTitleStorage : public KyJsonTitleStorage<CDNInfo> {
public:
    KyCDNTitleStorage() : KyJsonTitleStorage(TitleStorageSlotType::CDN) {}
};
