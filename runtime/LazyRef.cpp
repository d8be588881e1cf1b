/*
 * Links the live scopes into a stack through outer_, its top held in one plain global, so scopes
 * must end in the reverse order of their creation.
 */
#include "LazyRef.h"

namespace rt {

namespace {
LazyReadScope* gInnermost = nullptr;
}  // namespace

LazyReadScope::LazyReadScope(const JsonReadContext& context, std::string logPrefix)
    : context_(&context), logPrefix_(std::move(logPrefix)), outer_(gInnermost) {
    gInnermost = this;
}

LazyReadScope::~LazyReadScope() {
    gInnermost = outer_;
}

const std::string* LazyReadScope::For(const JsonReadContext& context) {
    return gInnermost && gInnermost->context_ == &context ? &gInnermost->logPrefix_ : nullptr;
}

}  // namespace rt
