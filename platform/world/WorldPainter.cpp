#include "platform/world/WorldPainter.h"

#include <bit>

#include "platform/scene/PerRun.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

/// How many drawables ahead of the one being culled are asked for, and how many their transforms.
constexpr size_t DrawablesAhead = 16;
constexpr size_t TransformsAhead = 8;
/// A drawable's own fields, and the first of those of the component that it is, which give its bounds.
constexpr size_t DrawableBytes = sizeof(Drawable) + 128;

/// Into the cache, without waiting, every line that an object of that size starting there covers.
void Prefetch(const void* start, size_t size) {
    const auto* bytes = static_cast<const char*>(start);
    for (size_t offset = 0; offset < size; offset += 64) {
        __builtin_prefetch(bytes + offset);
    }
}

/// Bits that, as a number, grow as the depth shrinks.
std::uint32_t NearnessOf(float depth) {
    const auto bits = std::bit_cast<std::uint32_t>(depth + 0.0f);
    return depth < 0 ? bits : 0x7FFFFFFF - bits;
}

MaskMode ModeFor(Masking masking) {
    switch (masking) {
        case Masking::Inside: return MaskMode::ShowInside;
        case Masking::Outside: return MaskMode::ShowOutside;
        default: return MaskMode::Ignore;
    }
}

} // namespace

WorldPainter& WorldPainter::Current() {
    static const PerRun<WorldPainter> painter;
    return *painter;
}

void WorldPainter::Paint(DrawList& list, const Camera& camera) {
    ++m_pass;
    m_forward = camera.GetTransform()->Forward();
    m_maskMode = MaskMode::Ignore;
    m_ungrouped.clear();
    // Drawables and their transforms lie all over memory, and culling a big board waits mostly on loading them, so
    // those a few steps ahead are loaded meanwhile.
    const std::vector<Drawable*>& drawables = m_drawables.All();
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (i + DrawablesAhead < drawables.size()) {
            Prefetch(drawables[i + DrawablesAhead], DrawableBytes);
        }
        if (i + TransformsAhead < drawables.size()) {
            Prefetch(drawables[i + TransformsAhead]->m_placement, sizeof(Transform));
        }
        if (IsInView(list, *drawables[i])) {
            Enter(*drawables[i]);
        }
    }
    PaintMasks(list);
    PaintInOrder(list, m_ungrouped);
}

void WorldPainter::PaintInOrder(DrawList& list, std::vector<SortEntry>& entries) {
    std::sort(entries.data(), entries.data() + entries.size(), [](const SortEntry& a, const SortEntry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.nearness < b.nearness;
    });
    for (const SortEntry& entry : entries) {
        UseMaskMode(list, ModeFor(entry.drawable->m_masking));
        entry.drawable->DrawInWorld(list);
    }
}

bool WorldPainter::IsInView(const DrawList& list, const Drawable& drawable) {
    const std::optional<Rect> bounds = drawable.LocalBounds();
    return !bounds || (!bounds->IsEmpty() && list.IsVisible(*bounds, drawable.ToWorld()));
}

SortEntry WorldPainter::EntryFor(Drawable& drawable) const {
    const Vector4& position = drawable.ToWorld()[3];
    const float depth = position.x * m_forward.x + position.y * m_forward.y + position.z * m_forward.z;
    return {.rank = (static_cast<std::int64_t>(drawable.m_layer) << 32) + drawable.m_order,
            .nearness = std::uint64_t{NearnessOf(depth)} << 32 | drawable.m_serial,
            .drawable = &drawable};
}

/// A group enters its own list with the first of its members that is seen, so that unseen groups cost nothing.
void WorldPainter::Enter(Drawable& drawable) {
    SortGroup* group = drawable.EnclosingGroup();
    if (group && std::exchange(group->m_filledInPass, m_pass) != m_pass) {
        group->m_members.clear();
        Enter(*group);
    }
    (group ? group->m_members : m_ungrouped).push_back(EntryFor(drawable));
}

void WorldPainter::PaintMasks(DrawList& list) {
    for (Drawable* mask : m_masks.All()) {
        if (IsInView(list, *mask)) {
            UseMaskMode(list, MaskMode::Add);
            mask->DrawInWorld(list);
        }
    }
}

void WorldPainter::UseMaskMode(DrawList& list, MaskMode mode) {
    if (mode != m_maskMode) {
        m_maskMode = mode;
        list.SetMaskMode(mode);
    }
}

} // namespace Velmor
