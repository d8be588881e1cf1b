/*
 * Maps exact types to their copy functions and numbers a clone's objects for values that go
 * through JSON.
 */
#include "FieldCopy.h"

namespace rt {
namespace {

PointerMap<FieldCopyFunction>& CopyTable() {
    static auto* table = new PointerMap<FieldCopyFunction>();
    return *table;
}

}  // namespace

void RegisterFieldCopyFunction(const TypeInfo& type, FieldCopyFunction copy) {
    CopyTable()[&type] = copy;
}

void PrepareJsonIds(FieldCopyContext& context) {
    if (context.idsReady) return;
    context.idsReady = true;
    int64_t next = 0;
    for (const auto& slot : context.copies->slots()) {
        if (!slot.key) continue;
        context.out->localIds[static_cast<const Object*>(slot.key)] = ++next;
        // An original without a copy uses up an id but gets no object: if the second of two is
        // null, out knows 1 and 2, in only 1.
        if (slot.value) context.in->localObjects[next] = slot.value;
    }
}

FieldCopyFunction FindFieldCopy(const TypeInfo& type) {
    FieldCopyFunction* copy = CopyTable().find(&type);
    return copy ? *copy : nullptr;
}

}  // namespace rt
