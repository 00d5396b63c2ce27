/*
 * Keeps a bone's turn as three curves, one for each angle, split from a single text and joined
 * into one again. Parse gives all three the same key times, so where a time or a count is needed
 * the first curve is asked.
 */
#include "platform/animation/BoneTrack.h"

#include "core/Format.h"
#include "core/Text.h"
#include "core/Type.h"

namespace Velmor {

BoneCurve BoneCurve::Parse(std::string_view text) {
    BoneCurve curve;
    std::array<std::string, 3> angles;
    for (const std::string_view word : Split(Trim(text), ' ')) {
        if (word.empty()) {
            continue;
        }
        if (word == "linear") {
            curve.m_linear = true;
            continue;
        }
        const size_t colon = word.find(':');
        const std::vector<std::string_view> values =
            colon == std::string_view::npos ? std::vector<std::string_view>() : Split(word.substr(colon + 1), ',');
        if (values.size() != 3) {
            throw FormatException(Format("A bone's key is \"time:x,y,z\", not \"{0}\"", word));
        }
        // The key "0.5:10,0,-4" adds "0.5:10", "0.5:0" and "0.5:-4" to the three texts.
        // Curve::Parse then reads the numbers and checks the order of the times.
        for (size_t axis = 0; axis < 3; ++axis) {
            angles[axis] += Format("{0}:{1} ", word.substr(0, colon), values[axis]);
        }
    }
    for (size_t axis = 0; axis < 3; ++axis) {
        curve.m_angles[axis] = Curve::Parse((curve.m_linear ? "linear " : "") + angles[axis]);
    }
    return curve;
}

std::string BoneCurve::ToString() const {
    // Slopes are not written, since Parse works them out again from the keys and the word
    // "linear".
    std::string text = m_linear ? "linear" : "";
    for (int index = 0; index < KeyCount(); ++index) {
        text +=
            Format("{0}{1}:{2},{3},{4}", text.empty() ? "" : " ", m_angles[0].Keys()[index].time,
                   m_angles[0].Keys()[index].value, m_angles[1].Keys()[index].value, m_angles[2].Keys()[index].value);
    }
    return text;
}

Vector3 BoneCurve::Evaluate(float time) const {
    return {m_angles[0].Evaluate(time), m_angles[1].Evaluate(time), m_angles[2].Evaluate(time)};
}

void BoneTrack::Describe(Type<BoneTrack>& type) {
    type.Field("bone", &BoneTrack::bone).Field("turn", &BoneTrack::turn);
}

} // namespace Velmor
