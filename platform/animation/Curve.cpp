/*
 * Gives a value for a time, either from a named ease or from keys joined by cubic pieces. Parse
 * turns text into keys and, once all are read, fills in the slopes that the text leaves out. The
 * constructor sorts the keys by time, which the search in Evaluate relies on. Where an ease is
 * set, Evaluate uses it and not the keys.
 */
#include "platform/animation/Curve.h"

#include <numbers>

#include "core/Format.h"
#include "core/Text.h"
#include "platform/math/Interpolation.h"

namespace Velmor {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Overshooting(float t) {
    constexpr float Pull = 1.70158f;
    // This is below 0 until t is about 0.63, then climbs to 1; at 0.5 it is about -0.09.
    return t * t * ((Pull + 1) * t - Pull);
}

/// A fall and three ever smaller hops, each a parabola of the same steepness.
float Bouncing(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    // A hop is 1 at both ends of its span, so the pieces meet. At their middles the three dip to
    // 0.75, 0.94 and 0.98.
    return x < 1 ? x * x : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float BothWays(Ease in, float t) {
    // The second half is the first turned about the point (0.5, 0.5): for InQuad, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Level at the ends and at peaks, and elsewhere never so steep that the line would swing past a key.
void Smooth(std::vector<Curve::Key>& keys, size_t index) {
    if (index > 0 && index + 1 < keys.size()) {
        const float before = SlopeBetween(keys[index - 1], keys[index]);
        const float after = SlopeBetween(keys[index], keys[index + 1]);
        // The harmonic mean leans to the flatter side: slopes of 1 and 3 give 1.5. Testing the
        // product first also keeps the divisor from being 0.
        keys[index].slopeIn = keys[index].slopeOut = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

void Straighten(std::vector<Curve::Key>& keys, size_t index) {
    keys[index].slopeIn = index > 0 ? SlopeBetween(keys[index - 1], keys[index]) : 0;
    keys[index].slopeOut = index + 1 < keys.size() ? SlopeBetween(keys[index], keys[index + 1]) : 0;
}

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (t == 0 || t == 1) {
        return t;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - Eased(Ease::InQuad, 1 - t);
        case Ease::InOutQuad: return BothWays(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Eased(Ease::InCubic, 1 - t);
        case Ease::InOutCubic: return BothWays(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return BothWays(Ease::InSine, t);
        case Ease::InBack: return Overshooting(t);
        case Ease::OutBack: return 1 - Overshooting(1 - t);
        case Ease::OutBounce: return Bouncing(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * Pi);
    }
    return t;
}

// The two keys give an ease its duration of 1, though Evaluate does not read them.
Curve::Curve(Ease ease) : m_keys{{0, 0}, {1, 1}}, m_ease(ease) {}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // The sort is stable, so two keys at one time keep their order and make a jump; at that time
    // Evaluate already gives the later one's value.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Parse(std::string_view text) {
    if (const std::optional<float> constant = TryParse<float>(text)) {
        return Curve({Key{0, *constant}});
    }
    if (const std::optional<Ease> ease = TryParseEnum<Ease>(text); ease && !HasSubstring(text, ":")) {
        return *ease;
    }
    const bool straight = text.starts_with("linear ");
    std::vector<Key> keys;
    std::vector<size_t> withoutSlopes;
    for (const std::string_view word : Split(straight ? text.substr(text.find(' ')) : text, ' ')) {
        if (word.empty()) {
            continue;
        }
        const std::vector<std::string_view> parts = Split(word, ':');
        if (parts.size() < 2 || parts.size() > 4) {
            throw FormatException(Format("\"{0}\" is neither an ease nor a key of a curve", word));
        }
        Key key{Velmor::Parse<float>(parts[0]), Velmor::Parse<float>(parts[1])};
        // Equal times pass, which allows a jump. The negated test also refuses a later key whose
        // time is NaN.
        if (!keys.empty() && !(key.time >= keys.back().time)) {
            throw FormatException("The keys of a curve go in the order of their times");
        }
        // Working out a slope takes the key that follows, which is not read yet, so the index is
        // noted for the loop below. With three parts, the last one serves as both slopes.
        if (parts.size() == 2) {
            withoutSlopes.push_back(keys.size());
        } else {
            key.slopeIn = Velmor::Parse<float>(parts[2]);
            key.slopeOut = Velmor::Parse<float>(parts.back());
        }
        keys.push_back(key);
    }
    for (const size_t index : withoutSlopes) {
        straight ? Straighten(keys, index) : Smooth(keys, index);
    }
    return Curve(std::move(keys));
}

std::string Curve::ToString() const {
    if (m_ease) {
        return EnumName(*m_ease);
    }
    std::vector<std::string> words;
    for (const Key& key : m_keys) {
        words.push_back(Format("{0}:{1}:{2}:{3}", key.time, key.value, key.slopeIn, key.slopeOut));
    }
    return Join(words, " ");
}

float Curve::Evaluate(float time) const {
    if (m_ease) {
        return Eased(*m_ease, time);
    }
    if (m_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        return (next == m_keys.begin() ? m_keys.front() : m_keys.back()).value;
    }
    const Key& from = next[-1];
    // The search gives the first key later than the time asked for, and the key before it is not
    // later, so the span is above 0.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are per unit of time, hence the factor span. From 0:0 to 1:1 with level slopes, a
    // time of 0.25 gives 0.15625; a slopeOut of 2 on the first key adds 0.28125.
    const float bend = span * t * (1 - t) * (from.slopeOut * (1 - t) - next->slopeIn * t);
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

float Curve::Blend(const Curve& other, float time, float weight) const {
    return Lerp(Evaluate(time), other.Evaluate(time), weight);
}

} // namespace Velmor
