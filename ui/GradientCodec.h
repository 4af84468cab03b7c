#pragma once
// The data form of a colour gradient field (the colour animations' gradients):
//   {"mode": "Blend", "colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, ...],
//    "alphaKeys": [{"alpha": 1, "time": 0}, ...]}
// Absent parts keep the default gradient's (opaque white); "mode" is "Blend" or "Fixed".
// Include it only in the source that registers such fields.

#include <nlohmann/json.hpp>

#include "platform/base/Gradient.h"
#include "platform/runtime/FieldCodec.h"

namespace platform {

template <>
struct JsonCodec<Gradient> {
    static bool Read(const nlohmann::json& j, Gradient& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        Gradient g;
        std::vector<GradientColorKey> colours = g.colorKeys();
        std::vector<GradientAlphaKey> alphas = g.alphaKeys();
        if (!ReadKeys(j, "colorKeys", "color", colours, &GradientColorKey::color, ctx)) return false;
        if (!ReadKeys(j, "alphaKeys", "alpha", alphas, &GradientAlphaKey::alpha, ctx)) return false;
        if (auto it = j.find("mode"); it != j.end()) {
            if (!it->is_string()) return false;
            const std::string mode = it->get<std::string>();
            if (mode == "Blend")
                g.mode(GradientMode::Blend);
            else if (mode == "Fixed")
                g.mode(GradientMode::Fixed);
            else
                return false;
        }
        g.SetKeys(std::move(colours), std::move(alphas));
        out = std::move(g);
        return true;
    }

    // An absent list keeps `keys`; each key needs its value, its time defaults to 0.
    template <class Key, class V>
    static bool ReadKeys(const nlohmann::json& j, const char* list, const char* valueName, std::vector<Key>& keys,
                         V Key::*value, SerializeContext& ctx) {
        auto it = j.find(list);
        if (it == j.end()) return true;
        if (!it->is_array()) return false;
        keys.clear();
        for (const auto& k : *it) {
            Key key;
            if (!k.is_object() || !k.contains(valueName) || !JsonCodec<V>::Read(k[valueName], key.*value, ctx)) return false;
            if (auto t = k.find("time"); t != k.end() && !JsonCodec<float>::Read(*t, key.time, ctx)) return false;
            keys.push_back(key);
        }
        return true;
    }

    static nlohmann::json Write(const Gradient& g, SerializeContext& ctx) {
        nlohmann::json colours = nlohmann::json::array();
        for (const auto& k : g.colorKeys()) colours.push_back({{"color", JsonCodec<Color>::Write(k.color, ctx)}, {"time", k.time}});
        nlohmann::json alphas = nlohmann::json::array();
        for (const auto& k : g.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
        return {{"mode", g.mode() == GradientMode::Fixed ? "Fixed" : "Blend"}, {"colorKeys", colours}, {"alphaKeys", alphas}};
    }
};

}  // namespace platform
