/*
 * Converts animation curves and gradients between their JSON form and their runtime types. Each
 * Read checks the whole value before it changes its output, so a refused value leaves the old
 * curve or gradient as it was. Write always puts out every entry, including those that Read lets a
 * file leave out.
 */
#pragma once
// Data form of curves and gradients in scene and template files:
//   an animation curve  [ {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ... ]
//                       (the tangents may be left out: flat)
//   a gradient          { "colorKeys": [ {"color": [1, 0, 0, 1], "time": 0}, ... ],
//                         "alphaKeys": [ {"alpha": 1, "time": 0}, ... ], "mode": "Blend" }
//                       ("mode" may be "Fixed"; missing lists keep the gradient's defaults)
// Include from RegisterTypes sources that register fields of these types.

#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Gradient.h"
#include "platform/runtime/FieldCodec.h"

namespace platform {

namespace detail {
// An absent key is an error only when required; otherwise out keeps the value it came with. A key
// that is present but not a number fails even when optional.
inline bool ReadNumber(const nlohmann::json& j, const char* key, float& out, bool required) {
    auto it = j.find(key);
    if (it == j.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}
}  // namespace detail

template <>
struct JsonCodec<AnimationCurve> {
    static bool Read(const nlohmann::json& j, AnimationCurve& out, SerializeContext&) {
        if (!j.is_array()) return false;
        std::vector<Keyframe> keys;
        for (const auto& k : j) {
            if (!k.is_object()) return false;
            // A fresh key each round, so left-out tangents come from Keyframe's own defaults and
            // not from the key before.
            Keyframe key;
            if (!detail::ReadNumber(k, "time", key.time, true) || !detail::ReadNumber(k, "value", key.value, true) ||
                !detail::ReadNumber(k, "inTangent", key.inTangent, false) ||
                !detail::ReadNumber(k, "outTangent", key.outTangent, false))
                return false;
            keys.push_back(key);
        }
        // Reached only when every key was good; an empty list is accepted and gives a curve
        // without keys.
        out.keys(std::move(keys));
        return true;
    }
    static nlohmann::json Write(const AnimationCurve& v, SerializeContext&) {
        nlohmann::json a = nlohmann::json::array();
        for (const Keyframe& k : v.keys())
            a.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
        return a;
    }
};

template <>
struct JsonCodec<Gradient> {
    static bool Read(const nlohmann::json& j, Gradient& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        // Starts from the current gradient, so {"mode": "Fixed"} changes the mode and keeps both
        // key lists. Working on the copy also means that a bad alpha list cannot leave new colours
        // behind.
        Gradient g = out;
        if (auto it = j.find("colorKeys"); it != j.end()) {
            if (!it->is_array()) return false;
            std::vector<GradientColorKey> keys;
            for (const auto& k : *it) {
                GradientColorKey key;
                // An entry that is not an object takes the end iterator, so the test below refuses
                // it before the iterator is read.
                auto c = k.is_object() ? k.find("color") : k.end();
                if (c == k.end() || !JsonCodec<Color>::Read(*c, key.color, ctx) || !detail::ReadNumber(k, "time", key.time, true))
                    return false;
                keys.push_back(key);
            }
            g.colorKeys(std::move(keys));
        }
        if (auto it = j.find("alphaKeys"); it != j.end()) {
            if (!it->is_array()) return false;
            std::vector<GradientAlphaKey> keys;
            for (const auto& k : *it) {
                GradientAlphaKey key;
                if (!k.is_object() || !detail::ReadNumber(k, "alpha", key.alpha, true) || !detail::ReadNumber(k, "time", key.time, true))
                    return false;
                keys.push_back(key);
            }
            g.alphaKeys(std::move(keys));
        }
        if (auto it = j.find("mode"); it != j.end()) {
            // Only these two exact spellings pass; "blend" or a number fails the whole gradient.
            if (*it == "Blend") g.mode(GradientMode::Blend);
            else if (*it == "Fixed") g.mode(GradientMode::Fixed);
            else return false;
        }
        out = std::move(g);
        return true;
    }
    static nlohmann::json Write(const Gradient& g, SerializeContext& ctx) {
        // Made as arrays from the start, so a gradient without keys writes [] and not null, which
        // Read would refuse.
        nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
        for (const auto& k : g.colorKeys()) colors.push_back({{"color", JsonCodec<Color>::Write(k.color, ctx)}, {"time", k.time}});
        for (const auto& k : g.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
        return {{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", g.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}};
    }
};

}  // namespace platform
