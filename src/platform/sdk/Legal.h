// Legal documents: the listing of a country's documents. Documents arrive as views of a native vector that
// they keep alive; the system only counts them.
#pragma once

#include <memory>

#include "Account.h"
#include "Callbacks.h"

namespace orbit::Legal {

class Funcs {
public:
    static std::shared_ptr<AsyncOperationProxy> ListLegalDocuments(Country country, bool downloadContent,
                                                                   Callbacks::LegalDocumentListCallback cb);
};

}  // namespace orbit::Legal
