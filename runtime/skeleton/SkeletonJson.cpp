/*
 * Turns skeleton JSON text into a SkeletonData in two passes. FromJson first fills plain records
 * that mirror the file and still refer to things by name; the Read functions then check each
 * record, turn names into indices and append the results to the output. They run in dependency
 * order (bones, slots, skins, constraints, events, animations), because later ones look names up
 * in tables the earlier ones filled. One Checker goes through them all and keeps the first fault,
 * and a fault makes SkeletonJson::Read return null instead of partial data.
 */
#include "SkeletonJson.h"

#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "Reflection.h"

namespace rt {
namespace {

// The initialisers in these records are the format's defaults for members the file leaves out: a
// bone with only a name gets scale 1 and zero length, offset and rotation.
struct BoneRecord {
    std::string name, parent;
    float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    RT_FIELDS(name, parent, length, x, y, rotation, scaleX, scaleY)
};
struct ColorRecord {
    float r = 1, g = 1, b = 1, a = 1;
    RT_FIELDS(r, g, b, a)
};
struct SlotRecord {
    std::string name, bone, attachment;
    ColorRecord color;
    RT_FIELDS(name, bone, attachment, color)
};
struct AttachmentRecord {
    std::string slot, name, attachment, type = "region", path;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;
    RT_FIELDS(slot, name, attachment, type, path, x, y, rotation, width, height)
};
struct SkinRecord {
    std::string name;
    std::vector<AttachmentRecord> attachments;
    RT_FIELDS(name, attachments)
};
struct IkRecord {
    std::string name, target;
    std::vector<std::string> bones;
    float mix = 1;
    bool bendPositive = true;
    RT_FIELDS(name, target, bones, mix, bendPositive)
};
struct EventRecord {
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    // Written out instead of using RT_FIELDS because the keys "int" and "float" are C++ keywords
    // and cannot be field names.
    template <class V>
    void Reflect(V& v) {
        v("name", name), v("int", intValue), v("float", floatValue), v("string", stringValue);
    }
};
struct RotateKeyRecord {
    float time = 0, angle = 0;
    bool stepped = false;
    RT_FIELDS(time, angle, stepped)
};
struct PairKeyRecord {
    float time = 0;
    // Optional because an absent axis means 0 in a translate key but 1 in a scale key; PairKeys
    // fills it in, where the kind of timeline is known.
    std::optional<float> x, y;
    bool stepped = false;
    RT_FIELDS(time, x, y, stepped)
};
struct BoneTimelineRecord {
    std::string bone;
    std::vector<RotateKeyRecord> rotate;
    std::vector<PairKeyRecord> translate, scale;
    RT_FIELDS(bone, rotate, translate, scale)
};
struct AttachmentKeyRecord {
    float time = 0;
    std::string name;
    RT_FIELDS(time, name)
};
struct ColorKeyRecord {
    float time = 0, r = 1, g = 1, b = 1, a = 1;
    bool stepped = false;
    RT_FIELDS(time, r, g, b, a, stepped)
};
struct SlotTimelineRecord {
    std::string slot;
    std::vector<AttachmentKeyRecord> attachment;
    std::vector<ColorKeyRecord> color;
    RT_FIELDS(slot, attachment, color)
};
struct EventKeyRecord {
    float time = 0;
    std::string name;
    // Optional so that a key that writes 0 or "" differs from one that leaves the value out.
    // ReadAnimations gives the latter the declared event's value.
    std::optional<int32_t> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
    template <class V>
    void Reflect(V& v) {
        v("time", time), v("name", name), v("int", intValue), v("float", floatValue),
            v("string", stringValue);
    }
};
struct AnimationRecord {
    std::string name;
    // A lower bound, not the final length: ReadAnimations raises it to the latest key time.
    float duration = 0;
    std::vector<BoneTimelineRecord> bones;
    std::vector<SlotTimelineRecord> slots;
    std::vector<EventKeyRecord> events;
    RT_FIELDS(name, duration, bones, slots, events)
};
struct SkeletonRecord {
    std::string name, images;
    std::vector<BoneRecord> bones;
    std::vector<SlotRecord> slots;
    std::vector<SkinRecord> skins;
    std::vector<IkRecord> ik;
    std::vector<EventRecord> events;
    std::vector<AnimationRecord> animations;
    RT_FIELDS(name, images, bones, slots, skins, ik, events, animations)
};

// Collects the first fault; every check after it is skipped.
class Checker {
public:
    // An empty message stands for "no fault", so Fail must be given a non-empty one.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Returns false so that a reader can record the fault and leave in one statement, `return
    // check.Fail(...)`.
    bool Fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
        return false;
    }
    bool Finite(std::initializer_list<float> values, std::string_view where) {
        for (float v : values)
            if (!std::isfinite(v)) return Fail(fmt::format("{}: a number is not finite", where));
        return true;
    }
    bool Count(size_t n, size_t limit, std::string_view what) {
        if (n > limit) return Fail(fmt::format("more than {} {}", limit, what));
        return true;
    }
    // The caller keeps one set per kind of item, so a bone and a slot may share a name while two
    // bones may not. Empty names are refused as well; an empty parent, for one, already means that
    // a bone has none.
    bool Unique(std::set<std::string>& seen, const std::string& name, std::string_view what) {
        if (name.empty()) return Fail(fmt::format("a {} has no name", what));
        if (!seen.insert(name).second) return Fail(fmt::format("{} \"{}\" is declared twice", what, name));
        return true;
    }
    // Key times: finite, not negative, in order; returns the last one.
    template <class Keys>
    bool Times(const Keys& keys, std::string_view where, float& last) {
        if (!Count(keys.size(), SkeletonJson::kMaxKeys, fmt::format("keys in {}", where))) return false;
        float previous = 0;
        for (auto& k : keys) {
            // Has to come before the order test: NaN compares false with everything, so `k.time <
            // previous` alone would let it through.
            if (!std::isfinite(k.time) || k.time < 0)
                return Fail(fmt::format("{}: a key time is not valid", where));
            // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5, 0.4 is refused.
            if (k.time < previous) return Fail(fmt::format("{}: keys are not in time order", where));
            previous = k.time;
        }
        // `last` is only ever raised, so one variable handed to every timeline of an animation
        // ends as the latest time among them. An empty timeline leaves it alone.
        if (!keys.empty()) last = std::max(last, keys.back().time);
        return true;
    }

private:
    std::string error_;
};

bool ReadBones(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.bones.size(), SkeletonJson::kMaxItems, "bones")) return false;
    for (size_t i = 0; i < in.bones.size(); ++i) {
        const auto& r = in.bones[i];
        if (!check.Unique(names, r.name, "bone")) return false;
        std::string where = fmt::format("bone \"{}\"", r.name);
        if (!check.Finite({r.length, r.x, r.y, r.rotation, r.scaleX, r.scaleY}, where)) return false;
        BoneData b;
        b.index = static_cast<int>(i);
        b.name = r.name;
        b.length = r.length, b.x = r.x, b.y = r.y, b.rotation = r.rotation, b.scaleX = r.scaleX,
        b.scaleY = r.scaleY;
        if (!r.parent.empty()) {
            // `out` holds only the bones read so far, so a bone cannot name itself or a later
            // bone, and cycles cannot arise. A parent's index is therefore below its child's: for
            // root, hip the hip gets index 1 and parent 0. Reading the bones in another order
            // would break this.
            b.parent = out.FindBoneIndex(r.parent);
            if (b.parent < 0)
                return check.Fail(
                    fmt::format("{}: parent \"{}\" is not declared before it", where, r.parent));
        }
        out.bones.push_back(std::move(b));
    }
    return true;
}

bool ReadSlots(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.slots.size(), SkeletonJson::kMaxItems, "slots")) return false;
    for (size_t i = 0; i < in.slots.size(); ++i) {
        const auto& r = in.slots[i];
        if (!check.Unique(names, r.name, "slot")) return false;
        std::string where = fmt::format("slot \"{}\"", r.name);
        SlotData s;
        // The index is the position in the file, which is also the draw order, so slots must be
        // appended without gaps or sorting.
        s.index = static_cast<int>(i);
        s.name = r.name;
        // Unlike a bone's parent, the slot's bone is required: an empty name fails here too, since
        // no bone has one.
        s.bone = out.FindBoneIndex(r.bone);
        if (s.bone < 0) return check.Fail(fmt::format("{}: no bone \"{}\"", where, r.bone));
        if (!check.Finite({r.color.r, r.color.g, r.color.b, r.color.a}, where)) return false;
        s.color = Color(r.color.r, r.color.g, r.color.b, r.color.a);
        // Stored without a lookup: skins are read after slots, and a placeholder that no skin
        // fills is not refused.
        s.attachment = r.attachment;
        out.slots.push_back(std::move(s));
    }
    return true;
}

bool ReadSkins(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.skins.size(), SkeletonJson::kMaxItems, "skins")) return false;
    for (const auto& r : in.skins) {
        if (!check.Unique(names, r.name, "skin")) return false;
        std::string where = fmt::format("skin \"{}\"", r.name);
        if (!check.Count(r.attachments.size(), SkeletonJson::kMaxKeys, "attachments in " + where))
            return false;
        Skin skin(r.name);
        for (const auto& a : r.attachments) {
            // Skins are keyed by slot index, not slot name, which is why ReadSlots has to run
            // before this.
            int slot = out.FindSlotIndex(a.slot);
            if (slot < 0) return check.Fail(fmt::format("{}: no slot \"{}\"", where, a.slot));
            if (a.name.empty())
                return check.Fail(fmt::format("{}: an attachment of slot \"{}\" has no name", where, a.slot));
            if (!check.Finite({a.x, a.y, a.rotation, a.width, a.height}, where)) return false;
            // Zero passes, as it is the default for an attachment that gives no size.
            if (a.width < 0 || a.height < 0)
                return check.Fail(fmt::format("{}: attachment \"{}\" has a negative size", where, a.name));
            // The placeholder is the key and the attachment's own name may differ: name "head"
            // with attachment "head_classic" stores head_classic under head, while name "head"
            // alone stores head under head.
            skin.SetAttachment(slot, a.name,
                               {a.attachment.empty() ? a.name : a.attachment, a.type, a.x, a.y, a.rotation,
                                a.path, a.width, a.height});
        }
        out.skins.push_back(std::move(skin));
    }
    return true;
}

bool ReadConstraints(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.ik.size(), SkeletonJson::kMaxItems, "constraints")) return false;
    for (const auto& r : in.ik) {
        if (!check.Unique(names, r.name, "constraint")) return false;
        std::string where = fmt::format("constraint \"{}\"", r.name);
        // Checked first, because the parent test below indexes the second bone and the data must
        // hold no longer chains.
        if (r.bones.empty() || r.bones.size() > 2) return check.Fail(where + ": needs one or two bones");
        IkConstraintData c;
        c.name = r.name;
        for (auto& name : r.bones) {
            int b = out.FindBoneIndex(name);
            if (b < 0) return check.Fail(fmt::format("{}: no bone \"{}\"", where, name));
            c.bones.push_back(b);
        }
        // The order in the file matters: ["arm", "forearm"] is accepted when forearm's parent is
        // arm, and ["forearm", "arm"] is refused. Naming one bone twice fails here as well, since
        // no bone is its own parent.
        if (c.bones.size() == 2 && out.bones[c.bones[1]].parent != c.bones[0])
            return check.Fail(where + ": the second bone is not a child of the first");
        c.target = out.FindBoneIndex(r.target);
        if (c.target < 0) return check.Fail(fmt::format("{}: no target bone \"{}\"", where, r.target));
        for (int b : c.bones)
            if (b == c.target) return check.Fail(where + ": a bone is its own target");
        if (!check.Finite({r.mix}, where)) return false;
        // The finite check above must stay ahead of this, as std::clamp returns NaN unchanged. A
        // finite mix out of range is corrected, not refused: 1.5 becomes 1.
        c.mix = std::clamp(r.mix, 0.0f, 1.0f);
        c.bendDirection = r.bendPositive ? 1 : -1;
        out.ikConstraints.push_back(std::move(c));
    }
    return true;
}

// Must run before ReadAnimations, whose event keys take both their index and their missing values
// from this table.
bool ReadEvents(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.events.size(), SkeletonJson::kMaxItems, "events")) return false;
    for (const auto& r : in.events) {
        if (!check.Unique(names, r.name, "event")) return false;
        if (!check.Finite({r.floatValue}, fmt::format("event \"{}\"", r.name))) return false;
        out.events.push_back({r.name, r.intValue, r.floatValue, r.stringValue});
    }
    return true;
}

// Converts translate or scale keys, with `missing` standing in for an absent axis: {"time": 0,
// "x": 5} becomes (5, 0) with missing 0 and (5, 1) with missing 1. Only x and y are checked, so
// the caller has to pass the keys through Times first.
template <class In, class Out>
bool PairKeys(const std::vector<In>& in, std::vector<Out>& out, float missing, std::string_view where,
              Checker& check) {
    for (const auto& k : in) {
        float x = k.x.value_or(missing), y = k.y.value_or(missing);
        if (!check.Finite({x, y}, where)) return false;
        out.push_back({k.time, x, y, k.stepped});
    }
    return true;
}

bool ReadAnimations(const SkeletonRecord& in, SkeletonData& out, Checker& check) {
    std::set<std::string> names;
    if (!check.Count(in.animations.size(), SkeletonJson::kMaxItems, "animations")) return false;
    for (const auto& r : in.animations) {
        if (!check.Unique(names, r.name, "animation")) return false;
        std::string where = fmt::format("animation \"{}\"", r.name);
        if (!std::isfinite(r.duration) || r.duration < 0)
            return check.Fail(where + ": the duration is not valid");
        // Bone and slot timelines share one limit: 6000 of each is 12000 and is refused.
        if (!check.Count(r.bones.size() + r.slots.size(), SkeletonJson::kMaxItems, "timelines in " + where))
            return false;
        SkeletonClip clip;
        clip.name = r.name;
        // Starts at the declared duration and grows with each Times call: duration 1 with a last
        // key at 1.5 gives a clip of 1.5 seconds, and duration 2 with the same keys stays 2.
        float last = r.duration;
        for (const auto& t : r.bones) {
            SkeletonClip::BoneTimeline timeline;
            timeline.bone = out.FindBoneIndex(t.bone);
            if (timeline.bone < 0) return check.Fail(fmt::format("{}: no bone \"{}\"", where, t.bone));
            std::string at = fmt::format("{}, bone \"{}\"", where, t.bone);
            // Covers the count, validity and order of the times for all three lists before any key
            // is copied, so the loops below check values alone.
            if (!check.Times(t.rotate, at, last) || !check.Times(t.translate, at, last) ||
                !check.Times(t.scale, at, last))
                return false;
            for (const auto& k : t.rotate) {
                if (!check.Finite({k.angle}, at)) return false;
                timeline.rotate.push_back({k.time, k.angle, k.stepped});
            }
            if (!PairKeys(t.translate, timeline.translate, 0, at, check)) return false;
            if (!PairKeys(t.scale, timeline.scale, 1, at, check)) return false;
            clip.bones.push_back(std::move(timeline));
        }
        for (const auto& t : r.slots) {
            SkeletonClip::SlotTimeline timeline;
            timeline.slot = out.FindSlotIndex(t.slot);
            if (timeline.slot < 0) return check.Fail(fmt::format("{}: no slot \"{}\"", where, t.slot));
            std::string at = fmt::format("{}, slot \"{}\"", where, t.slot);
            if (!check.Times(t.attachment, at, last) || !check.Times(t.color, at, last)) return false;
            // The placeholder name is copied without a lookup in the skins, and an empty one is
            // accepted.
            for (const auto& k : t.attachment) timeline.attachment.push_back({k.time, k.name});
            for (const auto& k : t.color) {
                if (!check.Finite({k.r, k.g, k.b, k.a}, at)) return false;
                timeline.color.push_back({k.time, Color(k.r, k.g, k.b, k.a), k.stepped});
            }
            clip.slots.push_back(std::move(timeline));
        }
        if (!check.Times(r.events, where + ", events", last)) return false;
        for (const auto& k : r.events) {
            int e = out.FindEventIndex(k.name);
            if (e < 0) return check.Fail(fmt::format("{}: no event \"{}\"", where, k.name));
            const auto& d = out.events[e];
            // The declared event's values are copied into the key here, so a clip's event keys are
            // complete by themselves. If the event declares float 2, a key without "float" gets 2
            // and a key with "float": 0 keeps 0.
            float f = k.floatValue.value_or(d.floatValue);
            if (!check.Finite({f}, where)) return false;
            clip.events.push_back(
                {k.time, e, k.intValue.value_or(d.intValue), f, k.stringValue.value_or(d.stringValue)});
        }
        // Assigned last because slot and event keys can still extend it after the bones are done.
        clip.duration = last;
        out.animations.push_back(std::move(clip));
    }
    return true;
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string* error) {
    // `error` may be null when the caller does not want the reason. It is written only on failure,
    // so the return value, not the string, tells whether the read succeeded.
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return nullptr;
    };
    std::string parseError;
    auto json = ParseJson(text, &parseError);
    if (!json) return fail(parseError);
    if (!json->is_object()) return fail("not a JSON object");
    SkeletonRecord record;
    auto errors = FromJson(*json, record);
    // FromJson may report several errors; the caller gets the first, in keeping with the
    // one-message rule.
    if (!errors.empty()) return fail(errors.front());

    auto data = std::make_unique<SkeletonData>();
    data->name = record.name;
    data->images = record.images;
    Checker check;
    // The && chain stops at the first reader that fails, so none runs on tables left incomplete by
    // an earlier one. The result of ReadAnimations can be ignored because the Checker remembers
    // its fault, and the test below covers all six.
    if (ReadBones(record, *data, check) && ReadSlots(record, *data, check) &&
        ReadSkins(record, *data, check) && ReadConstraints(record, *data, check) &&
        ReadEvents(record, *data, check))
        ReadAnimations(record, *data, check);
    if (!check.ok()) return fail(check.error());
    return data;
}

}  // namespace rt
