#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"

namespace Velmor {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
                    InBack, OutBack, OutBounce, OutElastic)

/// From 0 at `t` = 0 to 1 at `t` = 1; `t` is clamped.
float Eased(Ease ease, float t);

/// A value over time, through keys. Before the first key and after the last it holds still; without keys it is 0.
/// Its text is an ease's name ("OutBack"), a constant ("2"), or keys "time:value" with a smooth line through them
/// ("0:0 0.6:1.2 1:1"). A key may add its slope, or its slopes in and out ("0:0:2"); "linear" first joins keys
/// straight.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    /// From (0, 0) to (1, 1).
    Curve(Ease ease);
    explicit Curve(std::vector<Key> keys);

    static Curve Parse(std::string_view text);
    std::string ToString() const;

    float Evaluate(float time) const;
    /// Between this curve's value (0) and the other's (1).
    float Blend(const Curve& other, float time, float weight) const;

    const std::vector<Key>& Keys() const { return m_keys; }
    int KeyCount() const { return static_cast<int>(m_keys.size()); }
    /// The time of the last key.
    float Duration() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys;
    std::optional<Ease> m_ease;
};

} // namespace Velmor
