/*
 * Starts the document listing by giving the shared request helper the caller's callback and a
 * lambda that passes the country, the content flag and the helper's functor pointer to the native
 * entry point.
 */
#include "Legal.h"

#include "CallbackFunctors.h"
#include "SdkRequest.h"

namespace orbit::Legal {

std::shared_ptr<AsyncOperationProxy> Funcs::ListLegalDocuments(Country country, bool downloadContent,
                                                               Callbacks::LegalDocumentListCallback cb) {
    return _impl::Request<CallbackFunctorImpls::LegalDocumentListCallback>(
        std::move(cb),
        [&](void* f) {
            return ORBIT_ENTRY("ListLegalDocuments", void*(int32_t, bool, void*))(
                static_cast<int32_t>(country), downloadContent, f);
        },
        false);
}

}  // namespace orbit::Legal
