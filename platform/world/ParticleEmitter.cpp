/*
 * Simulates and draws short-lived sprites. Begin resets the clock; each Update then ages and moves
 * the living particles, lets EmitFor work out how many are due and Emit create them, and drops the
 * expired. DrawInWorld turns what remains into camera-facing sprites. Stop ends the emitting but
 * keeps the particles, Clear empties the particles but lets emitting go on, and disabling does
 * both. Play, Stop, Clear and IsPlaying reach the emitters below, while OnEnable starts this one
 * alone.
 */
#include "platform/world/ParticleEmitter.h"

#include "core/Lists.h"
#include "core/Numbers.h"
#include "platform/assets/Authoring.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/scene/FrameTime.h"

namespace Velmor {
namespace {

constexpr int MostParticles = 1000;

Vector2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    using Self = ParticleEmitter;
    type.Base<Component>()
        .OptionalField("sprite", &Self::m_sprite)
        .Property(
            "material", [](const Self& self) { return self.m_material.Shared(); },
            [](Self& self, Ref<Material> material) { self.m_material.Share(std::move(material)); })
        .Field("color", &Self::m_color)
        .Field("otherColor", &Self::m_otherColor)
        .Field("playOnEnable", &Self::m_playOnEnable)
        .Field("loop", &Self::m_loops)
        .Field("follow", &Self::m_follows)
        .Field("delay", &Self::m_delay)
        .Field("duration", &Self::m_duration)
        .Field("burst", &Self::m_burst)
        .Field("rate", &Self::m_rate)
        .Field("radius", &Self::m_radius)
        .Field("direction", &Self::m_direction)
        .Field("spread", &Self::m_spread)
        .Field("life", &Self::m_life)
        .Field("speed", &Self::m_speed)
        .Field("particleSize", &Self::m_size)
        .Field("angle", &Self::m_angle)
        .Field("spin", &Self::m_spin)
        .Field("gravity", &Self::m_gravity)
        .Field("drag", &Self::m_drag)
        .Field("sizeOverLife", &Self::m_sizeOverLife)
        .Field("alphaOverLife", &Self::m_alphaOverLife)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop);
    DescribeSorting(type);
}

void ParticleEmitter::Play() {
    for (const Handle<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        if (!emitter->m_emitting && emitter->IsActiveAndEnabled()) {
            emitter->Begin();
        }
    }
}

void ParticleEmitter::Stop() {
    for (const Handle<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->m_emitting = false;
    }
}

void ParticleEmitter::Clear() {
    for (const Handle<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->m_particles.clear();
    }
}

bool ParticleEmitter::IsPlaying() const {
    return Owner() && IsPlayingWithin(*GetTransform());
}

void ParticleEmitter::OnEnable() {
    InWorld::OnEnable();
    if (m_playOnEnable) {
        Begin();
    }
}

void ParticleEmitter::OnDisable() {
    InWorld::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

std::optional<Rect> ParticleEmitter::LocalBounds() const {
    return m_particles.empty() ? std::optional(Rect()) : std::nullopt;
}

void ParticleEmitter::DrawInWorld(DrawList& list) {
    const Sprite& sprite = m_sprite ? *m_sprite : Sprite::Plain();
    const Rect shape = sprite.Bounds(sprite.size.x);
    const Vector3 here = ToWorld()[3];
    const float scaleHere = glm::length(Vector3(ToWorld()[0]));
    // Particles move and turn in the camera's plane, so that they face a camera that has been turned too.
    const glm::mat3 facing = glm::mat3_cast(list.Passes().back().facing);
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        // Particles that follow take the emitter's present scale and place; the others keep those
        // stored at birth, so moving the emitter does not drag them along.
        const float scale = m_follows ? scaleHere : particle.scale;
        // The sprite's x axis, with the size as its length. The y axis is the same vector turned a
        // quarter, so at angle 90 and length 2 the axes are (0, 2) and (-2, 0).
        const Vector2 across = Heading(particle.angle) * particle.size * m_sizeOverLife.Evaluate(progress) * scale;
        Matrix4 transform;
        transform[0] = Vector4(facing * Vector3(across, 0), 0);
        transform[1] = Vector4(facing * Vector3(-across.y, across.x, 0), 0);
        transform[3] = {(m_follows ? here : particle.origin) + facing * Vector3(particle.position * scale, 0), 1};
        const Color tint = particle.color.WithAlpha(particle.color.a * m_alphaOverLife.Evaluate(progress));
        DrawSprite(list, sprite, shape, transform, {.tint = tint, .material = &m_material.Get()});
    }
}

/// Asked in every frame by whoever pools effects, so it makes no list.
bool ParticleEmitter::IsPlayingWithin(const Transform& transform) {
    const auto plays = [](const Ref<Component>& component) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.Get());
        return emitter && (emitter->m_emitting || !emitter->m_particles.empty());
    };
    return Any(transform.Owner()->Components(), plays) ||
           Any(transform.Children(), [](const Handle<Transform>& child) { return IsPlayingWithin(*child); });
}

void ParticleEmitter::Update() {
    if (!m_emitting && m_particles.empty()) {
        return;
    }
    const float seconds = FrameTime::Delta();
    // The exponential keeps drag independent of the frame rate: a drag of 2 leaves about 0.37 of
    // the speed after half a second, in one step or in many.
    const float slowing = std::exp(-m_drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vector2(0, m_gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    if (m_emitting) {
        EmitFor(seconds);
    }
    // Runs after emitting, so a particle born with a life of 0 goes before it is drawn and
    // DrawInWorld does not divide by 0. The negated test also drops a life that is not a number.
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
}

void ParticleEmitter::Begin() {
    m_emitting = true;
    m_burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and EmitFor emits nothing until it reaches 0.
    m_time = -m_delay;
    m_owed = 0;
}

void ParticleEmitter::EmitFor(float seconds) {
    m_time += seconds;
    if (m_time < 0) {
        return;
    }
    // Fractions carry over: a rate of 10 over 0.25 seconds owes 2.5, emits 2 and keeps 0.5, so the
    // next such frame emits 3. The exchange adds the burst once for each start or loop.
    m_owed += m_rate * seconds + (std::exchange(m_burstDue, false) ? static_cast<float>(m_burst) : 0);
    Emit(FloorToInt(m_owed));
    m_owed -= std::floor(m_owed);
    if (!m_loops) {
        // Without a rate there is only the burst, so emitting ends at once; with one it goes on
        // until m_duration.
        m_emitting = m_rate > 0 && m_time < m_duration;
    } else if (m_time >= m_duration) {
        // The next round starts at 0 and not at -m_delay, so the delay holds back only the first.
        m_time = 0;
        m_burstDue = true;
    }
}

void ParticleEmitter::Emit(int count) {
    // What exceeds the cap is dropped, not owed: with 990 alive, a count of 30 makes 10.
    for (int left = std::min(count, MostParticles - ParticleCount()); left > 0; --left) {
        Particle& particle = m_particles.emplace_back();
        particle.origin = ToWorld()[3];
        particle.scale = glm::length(Vector3(ToWorld()[0]));
        particle.position = Heading(Roll({0, 360})) * m_radius;
        // An even roll would crowd particles at the centre; the root spreads them evenly over the
        // area, 0.25 becoming 0.5. A statement of its own also fixes the order of the two rolls.
        particle.position *= std::sqrt(Roll({0, 1}));
        // Half the spread goes to either side: direction 90 and spread 60 give 60 to 120 degrees.
        particle.velocity = Heading(m_direction + Roll(Vector2(-m_spread, m_spread) / 2.0f));
        particle.velocity *= Roll(m_speed);
        particle.life = Roll(m_life);
        particle.size = Roll(m_size);
        particle.angle = Roll(m_angle);
        particle.spin = Roll(m_spin);
        particle.color = Color::Lerp(m_color, m_otherColor.value_or(m_color), Roll({0, 1}));
    }
}

float ParticleEmitter::Roll(Vector2 range) {
    return glm::mix(range.x, range.y, static_cast<float>(m_random()) / static_cast<float>(std::minstd_rand::max()));
}

} // namespace Velmor
