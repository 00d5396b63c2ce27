#pragma once

#include "platform/scene/World.h"

namespace Velmor {

class UiRect;

/// Lays out, once a frame, the trees of rectangles in which something has changed.
class LayoutSystem final : public WorldSystem {
public:
    static void Describe(Type<LayoutSystem>& type);

    void OnPhase(FramePhase phase) override;

    void Queue(UiRect& root);
    /// Does nothing while a layout is under way.
    void LayOut(UiRect& root);
    void LayOutAll();

private:
    std::vector<Handle<UiRect>> m_queue;
    bool m_busy = false;
};

} // namespace Velmor
