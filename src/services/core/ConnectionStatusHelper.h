// ConnectionStatusHelper: a developer status panel: three check marks (first-party sign-in, lobby connection,
// platform sign-in) kept up to date each frame, and buttons that forget the stored sign-in entries or
// refresh (or print) the catalogs.
#pragma once

#include "MonoBehaviour.h"
#include "Object.h"
#include "ui/Image.h"

namespace ProjectVantor::Session {

class ConnectionStatusHelper : public rt::MonoBehaviour {
    RT_OBJECT(ConnectionStatusHelper, rt::MonoBehaviour, "ConnectionStatusHelper")
public:
    rt::Ref<rt::Image> m_firstPartyAuthenticatedCheckMark, m_lobbyConnectedCheckMark,
        m_OrbitAuthenticatedCheckMark;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_firstPartyAuthenticatedCheckMark", m_firstPartyAuthenticatedCheckMark);
        v("m_lobbyConnectedCheckMark", m_lobbyConnectedCheckMark);
        v("m_OrbitAuthenticatedCheckMark", m_OrbitAuthenticatedCheckMark);
    }

    void OnForgetOrbitLoginTokenButtonClicked();
    void OnForgetOrbitAnonOuidButtonClicked();
    void OnForgetFirstPartyButtonClicked();
    void OnRefreshCatalogsButtonClicked();

protected:
    void Update() override;
};

}  // namespace ProjectVantor::Session
