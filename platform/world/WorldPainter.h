#pragma once

#include "platform/world/Drawable.h"

namespace Velmor {

class Camera;

/// Knows all that is drawn in the world, and culls, sorts and draws it for a camera.
class WorldPainter {
public:
    static WorldPainter& Current();

    Roster<Drawable>& Drawables() { return m_drawables; }
    Roster<Drawable>& Masks() { return m_masks; }
    std::uint32_t NextSerial() { return m_serial++; }

    /// Into the camera's pass, which has been begun.
    void Paint(DrawList& list, const Camera& camera);
    void PaintInOrder(DrawList& list, std::vector<SortEntry>& entries);

private:
    static bool IsInView(const DrawList& list, const Drawable& drawable);
    SortEntry EntryFor(Drawable& drawable) const;
    void Enter(Drawable& drawable);
    void PaintMasks(DrawList& list);
    void UseMaskMode(DrawList& list, MaskMode mode);

    Roster<Drawable> m_drawables;
    Roster<Drawable> m_masks;
    std::uint32_t m_serial = 0;

    std::uint64_t m_pass = 0;
    Vector3 m_forward;
    MaskMode m_maskMode = MaskMode::Ignore;
    std::vector<SortEntry> m_ungrouped;
};

} // namespace Velmor
