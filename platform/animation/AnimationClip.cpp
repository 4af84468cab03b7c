/*
 * Builds animation clips from a .anim data file or from curves made in code, and hands them over
 * to be kept as assets. Both ways go through Check before Make, so a finished clip has a length of
 * zero or more, properties that AnimatedProperty::Parse accepts and at least one key in each
 * curve. LoadFile, the loader registered for .anim, also turns the file's interpolation setting
 * into key tangents.
 */
#include "platform/animation/AnimationClip.h"

#include <cmath>
#include <limits>
#include <memory>

#include "platform/animation/AnimatedProperty.h"
#include "platform/base/Files.h"
#include "platform/render/AssetStore.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/DataFileReader.h"

namespace platform {

namespace {
constexpr const char* kKind = "Animation clip";

// Straight lines between keys that come without tangents: each key's slopes are those of the
// segments on either side.
void LinearTangents(std::vector<Keyframe>& keys) {
    // The middle key of [0, 0], [0.5, 1.2], [1, 1] gets 1.2 / 0.5 = 2.4 coming in and -0.2 / 0.5 =
    // -0.4 going out. The first key has no segment before it and the last none after it, so those
    // outer slopes are not touched. Times must rise strictly, or the division would be by zero.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size()) keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
}

// An infinite slope on both sides marks a step, so each value holds until the next key.
void ConstantTangents(std::vector<Keyframe>& keys) {
    for (Keyframe& k : keys) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
}
}  // namespace

bool AnimationClip::Check(DataFileReader& in, const std::vector<AnimationCurveBinding>& curves, float length) {
    // Written as a negated >= so that NaN fails too; length < 0 would let it through.
    if (!(length >= 0.0f)) return in.Fail("length", "must not be negative");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::string at = DataFileReader::At("curves", i);
        AnimatedProperty::Kind kind;
        std::string field, why;
        int channel = 0;
        // This is the parser that Bind uses later. Only its verdict and reason matter here; the
        // parts it splits off are dropped.
        if (!AnimatedProperty::Parse(curves[i].component, curves[i].property, kind, field, channel, why))
            return in.Fail(DataFileReader::At(at, "property"), why);
        if (curves[i].curve.length() == 0) return in.Fail(DataFileReader::At(at, "keys"), "a curve needs at least one key");
    }
    return true;
}

// Tests nothing itself, so it is for callers that have run Check.
std::unique_ptr<AnimationClip> AnimationClip::Make(std::string name, std::vector<AnimationCurveBinding> curves, float length,
                                                   AnimationWrapMode wrapMode) {
    auto c = std::make_unique<AnimationClip>();
    c->name(std::move(name));
    c->m_curves = std::move(curves);
    c->m_length = length;
    c->m_wrapMode = wrapMode;
    return c;
}

AnimationClip* AnimationClip::Create(std::vector<AnimationCurveBinding> curves, float length, AnimationWrapMode wrapMode,
                                     std::string_view label) {
    DataFileReader in(kKind, label);
    if (!Check(in, curves, length)) return nullptr;
    // Ownership goes to the store, and the caller gets a plain pointer that it must not delete.
    return AssetStore::Current().Adopt(Make(std::string(label), std::move(curves), length, wrapMode));
}

Object* AnimationClip::LoadFile(const std::string& filePath, const std::string& assetPath) {
    DataFileReader in(kKind, assetPath);
    if (!in.Open(filePath)) return nullptr;
    const auto& root = in.root();
    float length = -1.0f;
    std::string wrap = "Once";
    const DataFileReader::Json* list = nullptr;
    if (!in.Float(root, "length", "", length, false) || !in.String(root, "wrapMode", "", wrap, false) ||
        !in.Array(root, "curves", "", list, true))
        return nullptr;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    if (wrap == "Loop") wrapMode = AnimationWrapMode::Loop;
    else if (wrap != "Once") return in.Reject("wrapMode", "\"" + wrap + "\" is neither Once nor Loop");
    std::vector<AnimationCurveBinding> curves;
    float lastKey = 0.0f;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string at = DataFileReader::At("curves", i);
        AnimationCurveBinding b;
        std::string interpolation = "Linear";
        const DataFileReader::Json* keys = nullptr;
        if (!in.ObjectAt(e, at) || !in.String(e, "path", at, b.path, false) || !in.String(e, "component", at, b.component, true) ||
            !in.String(e, "property", at, b.property, true) || !in.String(e, "interpolation", at, interpolation, false) ||
            !in.Array(e, "keys", at, keys, true))
            return nullptr;
        if (interpolation != "Linear" && interpolation != "Constant")
            return in.Reject(DataFileReader::At(at, "interpolation"), "\"" + interpolation + "\" is neither Linear nor Constant");
        std::vector<Keyframe> frames;
        bool tangentsGiven = false;
        for (std::size_t k = 0; k < keys->size(); ++k) {
            const auto& key = (*keys)[k];
            const std::string kat = DataFileReader::At(DataFileReader::At(at, "keys"), k);
            if (!key.is_array() || (key.size() != 2 && key.size() != 4))
                return in.Reject(kat, "a key is [time, value] or [time, value, inTangent, outTangent]");
            // Starts at zero, so a key of two numbers has zero tangents until the interpolation
            // step below sets them.
            float v[4] = {};
            for (std::size_t n = 0; n < key.size(); ++n) {
                if (!key[n].is_number()) return in.Reject(kat, "a key holds numbers only");
                v[n] = key[n].get<float>();
            }
            // Compared after narrowing to float, so two times that differ only beyond float
            // precision count as equal and are refused. LinearTangents relies on this when it
            // divides by the time between keys.
            if (!frames.empty() && !(v[0] > frames.back().time)) return in.Reject(kat, "keys must come in rising time order");
            tangentsGiven = tangentsGiven || key.size() == 4;
            frames.emplace_back(v[0], v[1], v[2], v[3]);
        }
        // Active flags are forced to steps because Apply switches at 0.5: on a straight line from
        // [0, 0] to [0.25, 1] the object would turn on at 0.125, halfway to the key that asks for
        // it. LinearTangents runs only when no key of the curve brought tangents, since it would
        // overwrite them.
        if (interpolation == "Constant" || b.component == "GameObject")
            ConstantTangents(frames);
        else if (!tangentsGiven)
            LinearTangents(frames);
        // A curve without keys has no back() to read; Check refuses it after the loop.
        if (!frames.empty()) lastKey = std::max(lastKey, frames.back().time);
        b.curve = AnimationCurve(std::move(frames));
        curves.push_back(std::move(b));
    }
    // Tests for the key and not the value, so a length of -1 written in the file is not taken for
    // a missing one and is refused by Check. With curves ending at 0.5 and 1, a missing length
    // becomes 1; with no curves it is 0.
    if (!root.contains("length")) length = lastKey;
    if (!Check(in, curves, length)) return nullptr;
    return Assets::Adopt(Make(Files::FileNameWithoutExtension(assetPath), std::move(curves), length, wrapMode));
}

AnimationClip* AnimationClip::Load(std::string_view assetPath) {
    // The cast gives null both when nothing was loaded and when the asset is of another type.
    return dynamic_cast<AnimationClip*>(DataFileReader::LoadReported(kKind, assetPath, ".anim"));
}

}  // namespace platform
