#include "FieldCopy.h"

namespace rt {
namespace {

std::unordered_map<const TypeInfo*, FieldCopyFunction>& CopyTable() {
    static auto* table = new std::unordered_map<const TypeInfo*, FieldCopyFunction>();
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
    for (const auto& [original, copy] : *context.copies) {
        context.out->localIds[original] = ++next;
        if (copy) context.in->localObjects[next] = copy;
    }
}

FieldCopyFunction FindFieldCopy(const TypeInfo& type) {
    auto it = CopyTable().find(&type);
    return it == CopyTable().end() ? nullptr : it->second;
}

}  // namespace rt
