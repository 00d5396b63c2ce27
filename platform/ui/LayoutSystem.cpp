/*
 * Fits the canvases to the screen in the input phase and rebuilds queued rectangle trees in the
 * layout phase; while LayOut runs, neither it nor LayOutAll starts another layout.
 */
#include "platform/ui/LayoutSystem.h"

#include "core/ScopedValue.h"
#include "core/Type.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Display.h"

namespace Velmor {

void LayoutSystem::Describe(Type<LayoutSystem>& type) {
    type.Base<WorldSystem>();
}

void LayoutSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        for (const Handle<Canvas>& canvas : Display::Current().Canvases()) {
            canvas->FitToScreen();
        }
    } else if (phase == FramePhase::Layout) {
        LayOutAll();
    }
}

void LayoutSystem::Queue(UiRect& root) {
    m_queue.emplace_back(&root);
}

void LayoutSystem::LayOut(UiRect& root) {
    if (!m_busy) {
        const ScopedValue busy(m_busy, true);
        root.LayOut();
    }
}

void LayoutSystem::LayOutAll() {
    while (!m_busy && !m_queue.empty()) {
        // Taken out of the queue, and its flag cleared, before the rebuild, which may queue
        // further roots and so move the vector's elements.
        const Handle<UiRect> root = std::move(m_queue.back());
        m_queue.pop_back();
        if (root) {
            root->m_queued = false;
            Guarded(root.Get(), [&] { root->RebuildLayout(); });
        }
    }
}

} // namespace Velmor
