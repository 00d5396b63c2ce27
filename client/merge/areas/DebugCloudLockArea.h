#pragma once

#include "client/designdata/board/CloudLockedBlockedScriptable.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "platform/math/Color.h"

namespace Velmor {

class DebugCloudLockArea;
class Label;
class SpriteRenderer;

/// One tile of a DebugCloudLockArea. It ignores taps.
class DebugCloudLockMB final : public OnMouseBehaviour {
public:
    static void Describe(Type<DebugCloudLockMB>& type);

    Handle<SpriteRenderer> m_sprite;
    Handle<DebugCloudLockArea> m_debugCloudLockArea;
};

/// The name of a DebugCloudLockArea.
class DebugCloudLockUI final : public Component {
public:
    static void Describe(Type<DebugCloudLockUI>& type);

    Handle<Label> m_text;
};

/// Marks the object under which a tool draws its areas.
class DebugCloudLockManager final : public Component {
public:
    static void Describe(Type<DebugCloudLockManager>& type);
};

/// Draws one of the designer's areas over the board, in a colour and with its name. It is for tools: the game makes
/// none.
class DebugCloudLockArea final : public Component {
public:
    static void Describe(Type<DebugCloudLockArea>& type);

    static Handle<DebugCloudLockArea> InstantiateAreaHolder(Ptr<Transform> parent,
                                                            const Handle<DebugCloudLockUI>& labelTemplate);

    /// One of the two areas is given.
    void Setup(Ptr<const StarterCloudArea> cloudArea, Ptr<const StarterLockedArea> lockArea, Point tilePoint,
               Color color, const Handle<DebugCloudLockMB>& pieceTemplate);
    void UpdateUIPosition(Point tilePoint);
    void UpdateCloudLockMBs(const Handle<DebugCloudLockMB>& pieceTemplate, const std::vector<Point>& tilePoints);

    std::optional<Color> m_color;
    Ptr<const StarterCloudArea> m_cloudArea;
    Ptr<const StarterLockedArea> m_lockedArea;

private:
    Handle<DebugCloudLockUI> m_uiInstance;
    std::vector<Handle<DebugCloudLockMB>> m_cloudLockInstances;
};

} // namespace Velmor
