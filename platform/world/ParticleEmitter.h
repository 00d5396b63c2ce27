#pragma once

#include <random>

#include "platform/animation/Curve.h"
#include "platform/render/Sprite.h"
#include "platform/world/Drawable.h"
#include "platform/world/MaterialSlot.h"

namespace Velmor {

/// Throws small sprites about in the world's x and y. A pair of numbers among its settings is a range that each
/// particle draws from. It starts afresh whenever it is enabled, unless told not to.
class ParticleEmitter : public InWorld<Component> {
public:
    static void Describe(Type<ParticleEmitter>& type);

    // These four include the emitters below it.
    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// Lets the particles that there are live out their time.
    void Stop();
    void Clear();
    /// Emitting, or with particles left.
    bool IsPlaying() const;

    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    void SetSprite(Ptr<const Sprite> sprite) { m_sprite = sprite; }
    void SetColor(Color color) { m_color = color; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Rect> LocalBounds() const override;
    void DrawInWorld(DrawList& list) override;

private:
    /// In the space that the emitter had when the particle was born, or has now if the particles follow it.
    struct Particle {
        Vector3 origin;
        float scale;
        Vector2 position;
        Vector2 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
    };

    static bool IsPlayingWithin(const Transform& transform);

    void Update() override;

    void Begin();
    void EmitFor(float seconds);
    void Emit(int count);
    float Roll(Vector2 range);

    Ptr<const Sprite> m_sprite;
    MaterialSlot m_material;
    Color m_color;
    std::optional<Color> m_otherColor;
    bool m_playOnEnable = true;
    bool m_loops = false;
    bool m_follows = false;
    float m_delay = 0;
    float m_duration = 1;
    int m_burst = 0;
    float m_rate = 0;
    /// The half axes of the ellipse that they are born in.
    Vector2 m_radius;
    /// In degrees anticlockwise from +x, and the whole angle that they fan out over.
    float m_direction = 90;
    float m_spread = 360;
    Vector2 m_life{0.6f};
    Vector2 m_speed{1};
    Vector2 m_size{0.3f};
    Vector2 m_angle;
    Vector2 m_spin;
    float m_gravity = 0;
    float m_drag = 0;
    Curve m_sizeOverLife = Curve::Parse("1");
    Curve m_alphaOverLife = Curve::Parse("linear 0:1 0.6:1 1:0");

    std::vector<Particle> m_particles;
    std::minstd_rand m_random{Serial() * 7919 + 1};
    bool m_emitting = false;
    bool m_burstDue = false;
    float m_time = 0;
    float m_owed = 0;
};

} // namespace Velmor
