/*
 * Draws one designer area over the board as coloured tile pieces with a text label.
 * InstantiateAreaHolder makes the object and its label, and Setup then fills in the text, colour
 * and tiles, so the label must exist by then. Setup can run again on the same object, because the
 * pieces are kept and reused from call to call.
 */
#include "client/merge/areas/DebugCloudLockArea.h"

#include "client/merge/grid/GridTileManager.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Label.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {

void DebugCloudLockMB::Describe(Type<DebugCloudLockMB>& type) {
    type.Base<OnMouseBehaviour>().Field("m_sprite", &DebugCloudLockMB::m_sprite);
}

void DebugCloudLockUI::Describe(Type<DebugCloudLockUI>& type) {
    type.Base<Component>().Field("m_text", &DebugCloudLockUI::m_text);
}

void DebugCloudLockManager::Describe(Type<DebugCloudLockManager>& type) {
    type.Base<Component>();
}

void DebugCloudLockArea::Describe(Type<DebugCloudLockArea>& type) {
    type.Base<Component>();
}

Handle<DebugCloudLockArea> DebugCloudLockArea::InstantiateAreaHolder(Ptr<Transform> parent,
                                                                     const Handle<DebugCloudLockUI>& labelTemplate) {
    const auto area = SceneObject::Create("DebugCloudLockArea", parent)->Add<DebugCloudLockArea>();
    area->m_uiInstance = Clone(labelTemplate, area->GetTransform());
    return area;
}

void DebugCloudLockArea::Setup(Ptr<const StarterCloudArea> cloudArea, Ptr<const StarterLockedArea> lockArea,
                               Point tilePoint, Color color, const Handle<DebugCloudLockMB>& pieceTemplate) {
    m_cloudArea = cloudArea;
    m_lockedArea = lockArea;
    m_color = color;
    // Both kinds of area are read through their shared base, so the name, id and tiles need no
    // branch. A cloud area wins if both are given, and one must be non-null, as it is dereferenced
    // below.
    const Ptr<const StarterArea> area =
        cloudArea ? Ptr<const StarterArea>(cloudArea) : Ptr<const StarterArea>(lockArea);
    UpdateUIPosition(tilePoint);
    m_uiInstance->m_text->SetText(Format("{0} [{1}]", area->m_name, area->m_areaId));
    UpdateCloudLockMBs(pieceTemplate, area->m_gridTilePoints);
}

void DebugCloudLockArea::UpdateUIPosition(Point tilePoint) {
    m_uiInstance->GetTransform()->SetPosition(GridTileManager::PointToVec3(tilePoint));
}

void DebugCloudLockArea::UpdateCloudLockMBs(const Handle<DebugCloudLockMB>& pieceTemplate,
                                            const std::vector<Point>& tilePoints) {
    // The list of pieces grows but never shrinks. With 5 pieces and 3 tiles nothing is cloned, and
    // the loop below switches pieces 3 and 4 off; with 7 tiles, two more are cloned.
    while (m_cloudLockInstances.size() < tilePoints.size()) {
        m_cloudLockInstances.push_back(Clone(pieceTemplate, GetTransform()));
    }
    for (size_t index = 0; index < m_cloudLockInstances.size(); ++index) {
        DebugCloudLockMB& piece = *m_cloudLockInstances[index];
        piece.Owner()->SetActive(index < tilePoints.size());
        if (index < tilePoints.size()) {
            piece.Owner()->SetName(Format("{0} {1}", "DebugCloudLockMB", tilePoints[index]));
            piece.GetTransform()->SetPosition(GridTileManager::PointToVec3(tilePoints[index]));
            // Setup stores m_color before it calls this method; if none was stored, the pieces get
            // a default Color.
            piece.m_sprite->SetColor(m_color.value_or(Color()));
            piece.m_debugCloudLockArea = this;
        }
    }
}

} // namespace Velmor
