// SkeletonJson: reads skeleton data from its JSON file. The format (every member optional unless noted):
//
// {"name": "Tiny",
//  "bones": [{"name": "root"},                                   name required, unique
//            {"name": "hip", "parent": "root", "x": 0, "y": 10, "rotation": 0, "scaleX": 1, "scaleY": 1,
//             "length": 4}],                                      a parent is declared before its children
//  "slots": [{"name": "head", "bone": "hip", "attachment": "head",           draw order; bone required
//             "color": {"r": 1, "g": 1, "b": 1, "a": 1}}],
//  "skins": [{"name": "default",
//             "attachments": [{"slot": "head", "name": "head",              placeholder in the slot
//                              "attachment": "head_classic",                 the attachment (default: name)
//                              "type": "region", "x": 0, "y": 0, "rotation": 0}]}],
//  "ik": [{"name": "aim", "bones": ["arm", "forearm"], "target": "aim_target", "mix": 1,
//          "bendPositive": true}],                               one bone, or a parent and its child
//  "events": [{"name": "WwiseEvent", "int": 0, "float": 0, "string": ""}],
//  "animations": [{"name": "Idle", "duration": 1,                            duration default: last key
//                  "bones": [{"bone": "hip", "rotate": [{"time": 0, "angle": 0, "stepped": false}],
//                             "translate": [{"time": 0, "x": 0, "y": 0}], "scale": [{"time": 0, "x": 1, "y":
//                             1}]}],
//                  "slots": [{"slot": "head", "attachment": [{"time": 0.5, "name": "head_blink"}],
//                             "color": [{"time": 0, "r": 1, "g": 1, "b": 1, "a": 1}]}],
//                  "events": [{"time": 0.5, "name": "WwiseEvent", "string": "Play_Step"}]}]}
//
// Key times are seconds, finite, not negative and in order. Anything else that does not hold (an unknown
// name, a duplicate, a wrong kind of value, a count over the limits) refuses the whole file with one message.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "SkeletonData.h"

namespace rt {

class SkeletonJson {
public:
    static constexpr size_t kMaxItems = 10000;  // bones, slots, skins, constraints, events, animations
    static constexpr size_t kMaxKeys = 100000;  // keys of one timeline, attachments of one skin

    // The data, or null with the reason in `error`.
    static std::unique_ptr<SkeletonData> Read(std::string_view text, std::string* error);
};

}  // namespace rt
