#pragma once

#include <cstdint>
#include <numbers>
#include <optional>

#include "platform/math/Rect.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"
#include "platform/world/Roster.h"
#include "platform/world/SortingLayer.h"

namespace Velmor {

class SortGroup;

/// At this scale a unit square that stands on its corner is 256 pixels of art wide.
inline constexpr float DefaultPixelsPerUnit = 256 / std::numbers::sqrt2_v<float>;

/// How something in the world treats the SpriteMasks.
enum class Masking { None, Inside, Outside };
BOOST_DESCRIBE_ENUM(Masking, None, Inside, Outside)

/// The part of a component that is drawn in the world. Drawing goes by layer, then order, then from far to near, and
/// then from the oldest to the newest, which is the order of a template. Inside a SortGroup all that counts only there.
class Drawable : public Enrolled {
public:
    Drawable();

    SortingLayer Layer() const { return m_layer; }
    void SetLayer(SortingLayer layer) { m_layer = layer; }
    void SetLayer(std::string_view name) { m_layer = SortingLayerNamed(name); }
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    void SetMasking(Masking masking) { m_masking = masking; }

    /// The layer and order at which it appears in the world: those of the outermost group around it, or its own.
    std::pair<SortingLayer, int> Rank();
    /// That of the first thing that the object or its children draw.
    static std::pair<SortingLayer, int> RankOf(const SceneObject& object);

protected:
    ~Drawable() = default;

    template <class T>
    static void DescribeSorting(Type<T>& type) {
        type.Field("layer", &Drawable::m_layer)
            .Field("order", &Drawable::m_order)
            .Field("masking", &Drawable::m_masking);
    }

    /// What it covers, in its object's x and y: empty if it shows nothing, none if it may be anywhere.
    virtual std::optional<Rect> LocalBounds() const = 0;
    virtual void DrawInWorld(DrawList& list) = 0;

    void SetPlacement(Transform& transform) { m_placement = &transform; }
    void EnterWorld(Transform& transform);
    void LeaveWorld();
    void ForgetGroup() { m_groupKnown = false; }
    /// Only while it is enabled.
    const Matrix4& ToWorld() const { return m_placement->LocalToWorld(); }
    /// Counts the drawables that were made before it in this run.
    std::uint32_t Serial() const { return m_serial; }

private:
    friend class SortGroup;
    friend class WorldPainter;

    SortGroup* EnclosingGroup();

    Transform* m_placement = nullptr;
    SortGroup* m_group = nullptr;
    std::uint32_t m_serial;
    int m_order = 0;
    SortingLayer m_layer = SortingLayer::Default;
    Masking m_masking = Masking::None;
    bool m_groupKnown = false;
};

/// A component that is drawn in the world while it is enabled. Its `Describe` names Base as its base.
template <class Base>
class InWorld : public Base, public Drawable {
protected:
    void OnEnable() override {
        Base::OnEnable();
        EnterWorld(*this->GetTransform());
    }
    void OnDisable() override {
        LeaveWorld();
        Base::OnDisable();
    }
    void OnParentChanged() override {
        Base::OnParentChanged();
        ForgetGroup();
    }
};

/// A drawable's place in one frame's order.
struct SortEntry {
    /// Layer and order.
    std::int64_t rank;
    /// Depth and age.
    std::uint64_t nearness;
    Drawable* drawable;
};

/// Draws all that is on and below its object in one piece, at its own layer, order and depth.
class SortGroup : public Component, public Drawable {
public:
    static void Describe(Type<SortGroup>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { ForgetGroup(); }

    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    void DrawInWorld(DrawList& list) override;

private:
    friend class WorldPainter;

    void RegroupMembers() const;

    /// Those that the camera at hand can see.
    std::vector<SortEntry> m_members;
    std::uint64_t m_filledInPass = 0;
};

} // namespace Velmor
