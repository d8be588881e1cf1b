/*
 * Drives a status panel by polling the sign-in and lobby controllers each frame and copying their
 * state to the check marks. The button handlers work apart from that: three delete a stored
 * sign-in entry, and one refreshes or prints catalogs. The handlers leave the marks alone, so a
 * mark changes only when its controller reports a new state.
 */
#include "services/core/ConnectionStatusHelper.h"

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Log.h"
#include "services/accounts/AuthTvkRequestCallback.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/accounts/SecurePrefs.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "session/connections/KyLobbyConnectionController.h"

namespace ProjectVantor::Session {

namespace Services = Kyr::Mobile::Services;

namespace {

void SetMark(rt::Ref<rt::Image>& mark, bool on) {
    // A mark that resolves to no image is skipped, so the panel also works with some marks left
    // unassigned.
    if (rt::Image* image = mark.Get()) image->SetEnabled(on);
}

void RefreshOrPrint(Services::QuessaCatalog* catalog) {
    if (!catalog) return;
    // An empty catalog is only requested here and nothing is printed; a later click prints the
    // products once they have arrived.
    if (catalog->CatalogProducts.empty()) {
        catalog->RefreshCatalog();
        return;
    }
    rt::Log::Info(fmt::format("[OnCatalogProductListUpdated] Catalog: {0}", catalog->ExternalCatalogId()));
    for (auto& [id, product] : catalog->CatalogProducts) {
        // The fulfillment list can be null, which is printed as a count of 0.
        auto fulfillments = product->OrbitItem->Fulfillments();
        rt::Log::Info(fmt::format(
            "CatalogProduct: {0}, LinkedGameId: {1}, LinkedGameIdString: {2}, Num Fulfillments {3}", id,
            product->LinkedGameId(), product->LinkedGameIdString(), fulfillments ? fulfillments->size() : 0));
    }
}

}  // namespace

void ConnectionStatusHelper::Update() {
    SetMark(m_firstPartyAuthenticatedCheckMark, Services::KyFirstPartyAuthController::IsAuthenticated());
    // HasInstance is tested first, so the lobby controller is not fetched through Instance when
    // there is none; the mark is then simply off.
    SetMark(m_lobbyConnectedCheckMark, KyLobbyConnectionController::HasInstance() &&
                                           KyLobbyConnectionController::Instance()->IsConnectedToLobby());
    SetMark(m_OrbitAuthenticatedCheckMark, Services::KyTvkAuthController::IsAuthenticated());
}

void ConnectionStatusHelper::OnForgetOrbitLoginTokenButtonClicked() {
    auto& store = rt::KeyValueStore::Default();
    store.DeleteKey(Services::AuthTvkRequestCallback::TVKLoginTokenPrefKey());
    store.Save();
}

void ConnectionStatusHelper::OnForgetOrbitAnonOuidButtonClicked() {
    // This entry lives in SecurePrefs, not in the key-value store that the other two forget
    // buttons use.
    Services::SecurePrefs::Default().DeleteKey(Services::AuthTvkRequestCallback::TVKCachedAnonOUIDPrefKey());
}

void ConnectionStatusHelper::OnForgetFirstPartyButtonClicked() {
    auto& store = rt::KeyValueStore::Default();
    store.DeleteKey(Services::KyFirstPartyAuthController::FirstPartyAuthSucceededPrefKey);
    store.Save();
}

void ConnectionStatusHelper::OnRefreshCatalogsButtonClicked() {
    if (!Services::KyTvkCatalogController::HasInstance()) return;
    auto* catalogs = Services::KyTvkCatalogController::Instance();
    RefreshOrPrint(catalogs->FirstPartyCatalog.get());
    // Only the first game catalog is handled. The emptiness test is needed because front() on an
    // empty vector is undefined.
    if (!catalogs->GameCatalogs.empty()) RefreshOrPrint(catalogs->GameCatalogs.front().get());
}

}  // namespace ProjectVantor::Session
