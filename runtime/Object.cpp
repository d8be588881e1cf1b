#include "Object.h"

#include <vector>

#include "Component.h"
#include "GameObject.h"
#include "Log.h"
#include "PointerMap.h"
#include "SceneContents.h"

namespace rt {
namespace {

struct Table {
    // The table's entries come and go with every object a scene or a clone makes: one flat array rather
    // than a node each (main thread only, as the table itself). The keys are the owned objects.
    PointerMap<bool> owned;
    std::vector<Ref<Object>> pending;
    int nextId = 0;
};

Table& table() {
    static Table* t = new Table();
    return *t;
}

}  // namespace

const TypeInfo& Object::StaticType() {
    static const TypeInfo type = MakeTypeInfo("rt.Object", nullptr, [] { return new Object(); });
    return type;
}

Object::Object() : cell_(std::make_shared<ObjectCell>()), instanceId_(++table().nextId) {
    cell_->object = this;
}

Object::Object(const Object& other)
    : cell_(std::make_shared<ObjectCell>()), name_(other.name_), assetPath_(), instanceId_(++table().nextId) {
    cell_->object = this;
}

Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() {
    cell_->object = nullptr;
}

Object* Object::InstantiateCopy() const {
    Object* copy = CloneRaw();
    if (!copy) return nullptr;
    copy->SetName(GetName() + "(Clone)");
    return ObjectTable::Adopt(std::unique_ptr<Object>(copy));
}

Object* ObjectTable::Adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    if (raw && table().owned.insert(raw, true)) object.release();
    return raw;
}

void ObjectTable::Destroy(Object* object) {
    if (!IsAlive(object) || object->destroyPending_ || object->RefusesDestroy()) return;
    object->destroyPending_ = true;
    table().pending.emplace_back(object);
}

void ObjectTable::DestroyImmediate(Object* object) {
    if (!IsAlive(object) || object->destroyed_ || object->RefusesDestroy()) return;
    object->destroyed_ = true;
    SceneContents::Changed();
    try {
        object->OnBeforeDestroy();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    object->cell_->object = nullptr;
    auto& owned = table().owned;
    // Out of the table first: the destructor may destroy more objects.
    if (owned.erase(object)) delete object;
}

void ObjectTable::FlushDestroyed() {
    // Destruction can request more destruction; keep going until nothing is pending.
    while (!table().pending.empty()) {
        auto batch = std::move(table().pending);
        table().pending.clear();
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
}

void ObjectTable::DestroyAll() {
    auto& t = table();
    // An object may refuse destruction while its owner lives (a scene object's transform) and goes with
    // the owner instead, so a pass over a snapshot can leave some; a few passes clear any hierarchy.
    for (int pass = 0; pass < 4 && !t.owned.empty(); ++pass) {
        std::vector<Ref<Object>> all;
        all.reserve(t.owned.size());
        for (const auto& slot : t.owned.slots())
            if (slot.key) all.emplace_back(static_cast<Object*>(const_cast<void*>(slot.key)));
        for (auto& ref : all) {
            Object* o = ref.Get();
            if (!o) continue;
            // A component goes with its object, which takes it along (a transform refuses on its own).
            if (auto* c = dynamic_cast<Component*>(o); c && c->GetGameObject()) o = c->GetGameObject();
            DestroyImmediate(o);
        }
    }
    // Whatever is left (marked destroyed while still held, or refusing): drop it without callbacks.
    auto rest = std::move(t.owned);
    t.owned = PointerMap<bool>();
    for (const auto& slot : rest.slots())
        if (slot.key) static_cast<Object*>(const_cast<void*>(slot.key))->cell_->object = nullptr;
    for (const auto& slot : rest.slots())
        if (slot.key) delete static_cast<const Object*>(slot.key);
    t.pending.clear();
    SceneContents::Reset();
    SceneContents::Changed();
}

void detail::VisitOwnedObjects(void (*visit)(Object*, void*), void* context) {
    for (const auto& slot : table().owned.slots())
        if (slot.key) visit(static_cast<Object*>(const_cast<void*>(slot.key)), context);
}

size_t ObjectTable::Count() {
    return table().owned.size();
}

}  // namespace rt
