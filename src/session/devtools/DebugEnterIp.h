// DebugEnterIp: a developer screen drawn with the immediate-mode interface: a field editing the lobby host
// override (IpConfig::m_ipAddress) and "Continue", which loads the scene of build index 1 (once).
#pragma once

#include "Event.h"
#include "MonoBehaviour.h"

namespace ProjectVantor::Session {

class DebugEnterIp : public rt::MonoBehaviour {
    RT_OBJECT(DebugEnterIp, rt::MonoBehaviour, "DebugEnterIp")
public:
    bool LoadStarted() const { return _loadStarted; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();

    rt::Subscription _pass;
    bool _loadStarted = false;
};

}  // namespace ProjectVantor::Session
