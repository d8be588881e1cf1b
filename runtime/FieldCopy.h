// FieldCopy: copying a reflected object's listed fields straight into a fresh object of the same type, with
// the same meaning as writing the source to JSON and reading that into the fresh object (ObjectTree::Clone).
//
// The copy visits the source's Reflect list once to record each field's address, then visits the destination
// and assigns field by field (same order, same static type, same offset). References into the cloned
// hierarchy lead to the copies, references to anything else are kept; lists, arrays, maps and optionals are
// copied element by element into fresh elements, so fields that a record does not list start fresh as they do
// through JSON. A record whose list differs between source and destination, repeats a name or visits a value
// that is not one of its members (a computed local) cannot be copied this way: that record goes through JSON
// instead. Custom-JSON values go through JSON too (their form may not be what they hold). A plain record
// whose list covers every byte with numbers and enums (vectors, colours) is assigned whole.
//
// Only types registered with RegisterFieldCopy<T>() are copied directly; ObjectTree::Clone copies every other
// component through JSON. Include this header from registration and runtime .cpp files only.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PointerMap.h"
#include "Reflection.h"

namespace rt {

// What one clone shares between its components.
struct FieldCopyContext {
    // Original -> copy for every object and component of the hierarchy; null for those the copy leaves out
    // (past the depth limit, or of a type that cannot be made).
    const PointerMap<Object*>* copies = nullptr;
    // The clone's JSON contexts, for values copied through JSON; their ids and externals match `copies`.
    JsonWriteContext* out = nullptr;
    JsonReadContext* in = nullptr;
    bool idsReady = false;  // out.localIds and in.localObjects are filled on first use (PrepareJsonIds)
};

// Gives every object of `copies` a local id in both JSON contexts, once per clone, before the first value
// goes through JSON.
void PrepareJsonIds(FieldCopyContext& context);

// Copies source's listed fields into destination (both of the registered type); false, with destination
// untouched, when the type's list cannot be copied directly.
using FieldCopyFunction = bool (*)(const Object& source, Object& destination, FieldCopyContext& context);

void RegisterFieldCopyFunction(const TypeInfo& type, FieldCopyFunction copy);
// The direct copy of exactly this type (not of a base), or null.
FieldCopyFunction FindFieldCopy(const TypeInfo& type);

namespace detail {

// Copies one field of a known static type (source and destination addresses); its address also names the
// field's type.
using FieldSlotCopy = void (*)(const void* source, void* destination, FieldCopyContext& c, const char* name);

template <class F>
void CopySlot(const void* source, void* destination, FieldCopyContext& c, const char* name);

struct FieldSlot {
    const char* name;
    const void* address;
    FieldSlotCopy kind;
    uint32_t size;
    bool plain;  // a number or an enum: a copy of its bytes is what JSON gives back
};

// The fields of one record in visiting order; records of up to 64 fields (the largest UI types have about
// 40) fit without allocating.
class FieldSlots {
public:
    // Called for every field of every copied record: kept inline.
    [[gnu::always_inline]] void push_back(const FieldSlot& slot) {
        if (size_ < kInline)
            inline_[size_] = slot;
        else
            overflow_.push_back(slot);
        ++size_;
    }
    const FieldSlot& operator[](size_t i) const { return i < kInline ? inline_[i] : overflow_[i - kInline]; }
    size_t size() const { return size_; }

private:
    static constexpr size_t kInline = 64;
    FieldSlot inline_[kInline];
    std::vector<FieldSlot> overflow_;
    size_t size_ = 0;
};

class FieldRecorder {
public:
    FieldRecorder(const void* base, size_t size, FieldSlots& slots)
        : base_(static_cast<const char*>(base)), size_(size), slots_(slots) {}
    template <class F>
    void operator()(const char* name, F& field) {
        const char* at = reinterpret_cast<const char*>(&field);
        if (at < base_ || at + sizeof(F) > base_ + size_) outside_ = true;
        slots_.push_back({name, &field, &CopySlot<F>, static_cast<uint32_t>(sizeof(F)),
                          std::is_arithmetic_v<F> || std::is_enum_v<F>});
    }
    bool Outside() const { return outside_; }

private:
    const char* base_;
    size_t size_;
    FieldSlots& slots_;
    bool outside_ = false;
};

// Checks that the destination lists the same fields at the same offsets as the recorded source.
class FieldMatcher {
public:
    FieldMatcher(const void* sourceBase, const void* base, const FieldSlots& slots)
        : sourceBase_(static_cast<const char*>(sourceBase)),
          base_(static_cast<const char*>(base)),
          slots_(slots) {}
    template <class F>
    void operator()(const char* name, F& field) {
        if (next_ >= slots_.size()) {
            ok_ = false;
            return;
        }
        const FieldSlot& slot = slots_[next_++];
        if (slot.kind != &CopySlot<F> ||
            static_cast<const char*>(slot.address) - sourceBase_ !=
                reinterpret_cast<const char*>(&field) - base_ ||
            (slot.name != name && std::strcmp(slot.name, name) != 0))
            ok_ = false;
    }
    bool Matched() const { return ok_ && next_ == slots_.size(); }

private:
    const char* sourceBase_;
    const char* base_;
    const FieldSlots& slots_;
    size_t next_ = 0;
    bool ok_ = true;
};

// A type's field list as last checked against a fresh destination (same fields, same offsets, names
// unique): a source whose record gives the same list again is copied slot by slot without walking the
// destination's list to check it. One list per type, kept on the calling thread (cloning runs on the main
// thread); a record whose list depends on its values only matches when it gives that list again.
struct CheckedField {
    uint32_t offset;
    FieldSlotCopy kind;
    const char* name;
};
template <class T>
std::vector<CheckedField>& CheckedFields() {
    static std::vector<CheckedField> checked;
    return checked;
}
inline bool SameAsChecked(const std::vector<CheckedField>& checked, const FieldSlots& slots, const void* base) {
    if (checked.size() != slots.size() || checked.empty()) return false;
    const char* at = static_cast<const char*>(base);
    for (size_t i = 0; i < slots.size(); ++i) {
        const FieldSlot& s = slots[i];
        const CheckedField& k = checked[i];
        if (k.kind != s.kind || k.name != s.name ||
            k.offset != static_cast<uint32_t>(static_cast<const char*>(s.address) - at))
            return false;
    }
    return true;
}

// Two fields of one name would share one JSON member; such a list goes through JSON. The names of a type's
// last list found unique are kept, so the common case compares pointers once.
template <class T>
bool NamesUnique(const FieldSlots& slots) {
    // One type's list, checked on the calling thread (cloning runs on the main thread).
    static std::vector<const char*> known;
    if (known.size() == slots.size()) {
        size_t i = 0;
        while (i < slots.size() && known[i] == slots[i].name) ++i;
        if (i == slots.size()) return true;
    }
    for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size(); ++j)
            if (std::strcmp(slots[i].name, slots[j].name) == 0) return false;
    known.clear();
    for (size_t i = 0; i < slots.size(); ++i) known.push_back(slots[i].name);
    return true;
}

template <class T>
bool CopyRecord(const T& source, T& destination, FieldCopyContext& c);

// The copy of a referenced object as the reference's type: a declared engine type by its type chain (a
// failing dynamic_cast compares type names), anything else as reading the reference would resolve it.
template <class T>
T* CopyOf(Object* copy) {
    if constexpr (requires {
                      requires std::is_same_v<typename T::RtSelf_, T>;
                      static_cast<T*>(copy);
                  }) {
        if (copy->IsA(T::StaticType())) return static_cast<T*>(copy);
    }
    return ResolveAs<T>(copy);
}

// A record of plain bytes whose list names every byte once with numbers and enums only (vectors, colours):
// assigning it is the field copy.
template <class T>
bool IsPlainRecord() {
    if constexpr (!std::is_trivially_copyable_v<T> || !std::is_default_constructible_v<T>) {
        return false;
    } else {
        static const bool plain = [] {
            T probe{};
            FieldSlots slots;
            FieldRecorder recorder(&probe, sizeof(T), slots);
            probe.Reflect(recorder);
            if (recorder.Outside() || !NamesUnique<T>(slots)) return false;
            std::vector<bool> covered(sizeof(T), false);
            for (size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].plain) return false;
                size_t at =
                    static_cast<const char*>(slots[i].address) - reinterpret_cast<const char*>(&probe);
                for (size_t b = at; b < at + slots[i].size; ++b) {
                    if (covered[b]) return false;
                    covered[b] = true;
                }
            }
            for (bool b : covered)
                if (!b) return false;
            return true;
        }();
        return plain;
    }
}

// One value as JSON and back, through the clone's contexts (so references keep their meaning).
template <class F>
void CopyThroughJson(const F& source, F& destination, FieldCopyContext& c, const char* name) {
    PrepareJsonIds(c);
    Json j = WriteValue(source, *c.out);
    ReadValue(j, destination, *c.in, name);
}

template <class F>
void CopyValue(const F& source, F& destination, FieldCopyContext& c, const char* name) {
    if constexpr (CustomJson<F>) {
        // A type with its own JSON form may read back something other than what it holds.
        CopyThroughJson(source, destination, c, name);
    } else if constexpr (std::is_arithmetic_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string> ||
                         std::is_same_v<F, Json>) {
        destination = source;
    } else if constexpr (IsVector<F>::value) {
        F result;
        result.reserve(source.size());
        for (const auto& e : source) {
            result.emplace_back();
            CopyValue(e, result.back(), c, name);
        }
        destination = std::move(result);
    } else if constexpr (IsStdArray<F>::value) {
        for (size_t i = 0; i < source.size(); ++i) CopyValue(source[i], destination[i], c, name);
    } else if constexpr (IsStringMap<F>::value) {
        for (const auto& [key, value] : source) CopyValue(value, destination[key], c, name);
    } else if constexpr (IsOptional<F>::value) {
        if (!source) {
            destination.reset();
            return;
        }
        typename F::value_type v{};
        CopyValue(*source, v, c, name);
        destination = std::move(v);
    } else if constexpr (IsRef<F>::value) {
        using Target = std::remove_cv_t<std::remove_pointer_t<decltype(source.Get())>>;
        const Target* target = source.Get();
        if (!target) {
            destination.Reset();
            return;
        }
        const Object* object;
        if constexpr (std::is_base_of_v<Object, Target>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        Object* const* copied = c.copies->find(object);
        if (!copied) {
            destination.Reset(ResolveAs<Target>(const_cast<Object*>(object)));
            return;
        }
        if (!*copied) {
            // Part of the hierarchy that the copy left out: as a reference to an id that was never read.
            PrepareJsonIds(c);
            auto id = c.out->localIds.find(object);
            c.in->Error(name,
                        "no object with $id " + std::to_string(id == c.out->localIds.end() ? 0 : id->second));
            return;
        }
        destination.Reset(CopyOf<Target>(*copied));
    } else if constexpr (IsUniquePtr<F>::value) {
        using Target = typename F::element_type;
        if (!source) {
            destination.reset();
            return;
        }
        const TypeInfo& type = source->GetType();
        FieldCopyFunction copy = FindFieldCopy(type);
        if (copy && type.create && TypeRegistry::Find(type.fullName) == &type &&
            type.IsA(Target::StaticType())) {
            std::unique_ptr<Object> made(type.create());
            if (made && copy(*source, *made, c)) {
                destination.reset(static_cast<Target*>(made.release()));
                return;
            }
        }
        CopyThroughJson(source, destination, c, name);
    } else if constexpr (Reflectable<F>) {
        if (IsPlainRecord<F>()) {
            destination = source;
            return;
        }
        if (!CopyRecord(source, destination, c)) CopyThroughJson(source, destination, c, name);
    } else {
        static_assert(sizeof(F) == 0, "type has no JSON form: give it a Reflect member");
    }
}

template <class F>
void CopySlot(const void* source, void* destination, FieldCopyContext& c, const char* name) {
    CopyValue(*static_cast<const F*>(source), *static_cast<F*>(destination), c, name);
}

// Checks the whole list before assigning anything, so a record that fails is untouched and can go through
// JSON. The destination's list is walked only while the source's differs from the type's checked one.
template <class T>
bool CopyRecord(const T& source, T& destination, FieldCopyContext& c) {
    FieldSlots slots;
    FieldRecorder recorder(&source, sizeof(T), slots);
    const_cast<T&>(source).Reflect(recorder);
    if (recorder.Outside()) return false;
    std::vector<CheckedField>& checked = CheckedFields<T>();
    if (!SameAsChecked(checked, slots, &source)) {
        if (!NamesUnique<T>(slots)) return false;
        FieldMatcher matcher(&source, &destination, slots);
        destination.Reflect(matcher);
        if (!matcher.Matched()) return false;
        checked.clear();
        for (size_t i = 0; i < slots.size(); ++i)
            checked.push_back({static_cast<uint32_t>(static_cast<const char*>(slots[i].address) -
                                                     reinterpret_cast<const char*>(&source)),
                               slots[i].kind, slots[i].name});
    }
    const char* from = reinterpret_cast<const char*>(&source);
    char* to = reinterpret_cast<char*>(&destination);
    for (size_t i = 0; i < slots.size(); ++i) {
        const FieldSlot& s = slots[i];
        s.kind(s.address, to + (static_cast<const char*>(s.address) - from), c, s.name);
    }
    return true;
}

template <class T>
bool CopyFieldsOf(const Object& source, Object& destination, FieldCopyContext& c) {
    if (&source.GetType() != &T::StaticType() || &destination.GetType() != &T::StaticType()) return false;
    return CopyRecord(static_cast<const T&>(source), static_cast<T&>(destination), c);
}

}  // namespace detail

// Lets clones copy these exact types field by field (each type's own entry; subclasses register themselves).
template <class... T>
void RegisterFieldCopy() {
    (RegisterFieldCopyFunction(T::StaticType(), &detail::CopyFieldsOf<T>), ...);
}

}  // namespace rt
