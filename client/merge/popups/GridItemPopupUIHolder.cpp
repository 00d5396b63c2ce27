/*
 * Keeps at most one popup open, above the grid item it belongs to, and runs its life from clone to
 * destruction. Show closes what is open and then opens a new popup, unless the same item asked
 * again, so a second tap works as a toggle. Closing goes through ResetUI, which empties the item
 * and popup handles together. LateUpdate closes a popup whose item has gone or when a touch ends
 * off its button, and later moves the camera once to bring the popup clear of the HUD.
 */
#include "client/merge/popups/GridItemPopupUIHolder.h"

#include "client/frame/input/EventSystemController.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/touch/GridItemMBController.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/hud/HudClearance.h"
#include "client/ui/pointer/WorldButton.h"
#include "client/ui/sound/SoundManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneObject.h"
#include "platform/world/Camera.h"
#include "platform/world/Drawable.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

PerRun<Handle<GridItemPopupUIHolder>> s_instance;
/// How long a popup takes to open to its full size.
constexpr float GrowSeconds = 0.25f;

Handle<SceneObject> GetPopupForType(const std::type_info& kind) {
    const GridItemManager& registry = *GridItemManager::Instance();
    // A new kind of popup has to be listed here as well as in the registry, or Open finds nothing
    // to clone.
    const std::array templates{registry.m_gridItemPopupUI_ScrapyardProgress,
                               registry.m_gridItemPopupUI_HouseBuild,
                               registry.m_gridItemPopupUI_InstantWorkerProgress,
                               registry.m_gridItemPopupUI_PFRefresh,
                               registry.m_gridItemPopupUI_CFWorker,
                               registry.m_gridItemPopupUI_MansionRefresh,
                               registry.m_gridItemPopupUI_MansionProgress};
    return FirstOrDefault(templates, [&](const Handle<SceneObject>& original) {
        // Entries without a prefab are passed over. The type must match exactly: asking for a base
        // class does not find a popup derived from it.
        return original && original->Require<GridItemPopupUI>()->GetType().CppType() == kind;
    });
}

} // namespace

void GridItemPopupUIHolder::Describe(Type<GridItemPopupUIHolder>& type) {
    type.Base<Component>()
        .Field("m_maxViewPortDistFromMiddleOfScreen", &GridItemPopupUIHolder::m_maxViewPortDistFromMiddleOfScreen)
        .Field("m_bubblePopUpSound", &GridItemPopupUIHolder::m_bubblePopUpSound)
        .Field("m_spriteSortingGroup", &GridItemPopupUIHolder::m_spriteSortingGroup)
        .Field("m_defaultSpriteSortingLayer", &GridItemPopupUIHolder::m_defaultSpriteSortingLayer)
        .Field("m_tutorialSpriteSortingLayer", &GridItemPopupUIHolder::m_tutorialSpriteSortingLayer)
        .Operation("ClickOutside", &GridItemPopupUIHolder::ClickOutside);
}

GridItemPopupUIHolder& GridItemPopupUIHolder::GetHolder() {
    // Clones the holder on first use, and again if the handle has emptied since. The
    // GridItemManager must exist by then.
    if (!*s_instance) {
        const GridItemManager& registry = *GridItemManager::Instance();
        *s_instance =
            Clone(registry.m_gridItemUIPopupHolder, registry.m_gridItemParent)->Require<GridItemPopupUIHolder>();
    }
    return **s_instance;
}

bool GridItemPopupUIHolder::IsShowing() {
    // Reads the handle directly, because GetHolder would create a holder just to answer.
    return *s_instance && (*s_instance)->m_currentGridItem;
}

void GridItemPopupUIHolder::Hide(const GridItemMB& gridItemMB) {
    // An item that goes late must not close the popup that another item has opened since.
    if (m_currentGridItem == &gridItemMB) {
        ResetUI();
    }
}

void GridItemPopupUIHolder::Close(const GridItemPopupUI& popup) {
    if (m_activePopupUI == &popup) {
        ResetUI();
    }
}

void GridItemPopupUIHolder::ClickOutside() {
    // The first call after a Show only clears the flag, since it may come from the release of the
    // tap that opened the popup. The next call closes.
    if (!std::exchange(m_show, false)) {
        ResetUI();
    }
}

void GridItemPopupUIHolder::ResetUI() {
    // Both handles are emptied before Hide runs the owner's action, so a call back into the holder
    // finds nothing open.
    const Handle<GridItemMB> owner = std::exchange(m_currentGridItem, nullptr);
    if (const Handle<GridItemPopupUI> popup = std::exchange(m_activePopupUI, nullptr)) {
        // When the item is gone, the popup goes without Hide, and so without its hide action and
        // HideInternal.
        if (owner) {
            popup->Hide();
        }
        popup->Owner()->SetActive(false);
        popup->Owner()->Destroy();
    }
}

void GridItemPopupUIHolder::SetInTutorial(bool inTutorial) {
    m_spriteSortingGroup->SetLayer(inTutorial ? m_tutorialSpriteSortingLayer : m_defaultSpriteSortingLayer);
}

void GridItemPopupUIHolder::LateUpdate() {
    if (!m_activePopupUI) {
        return;
    }
    if (!m_currentGridItem) {
        ResetUI();
        return;
    }
    const Handle<WorldButton>& button = m_activePopupUI->m_worldButton;
    if (button && EventSystemController::EventSystemIsEnabled()) {
        // Copied each frame, not once at opening, so a change on the item's controller reaches the
        // open button.
        button->m_whiteListedWhenStatesAreInvalid = m_currentGridItem->m_controller->m_whiteListedWhenStatesAreInvalid;
    }
    // A popup without a button is not closed this way.
    if (button && Input::Raw().WentUp() && !button->ButtonIsPressed()) {
        ClickOutside();
    }
    BringClearOfHud();
}

void GridItemPopupUIHolder::BringClearOfHud() {
    // Once it has grown to its size, and the camera has come to rest.
    m_sinceOpened += FrameTime::Delta();
    const Handle<TargetCamera>& target = TargetCamera::Instance();
    const Handle<Camera> camera = Camera::Main();
    // The popup is tested again because ClickOutside may just have closed it. Measured before 0.25
    // seconds, its screen rectangle would be that of a half-grown card.
    if (!m_activePopupUI || m_clearOfHud || m_sinceOpened < GrowSeconds || !target || target->IsMoving() || !camera) {
        return;
    }
    // Once for each Show, so that later camera moves are not pulled back.
    m_clearOfHud = true;
    target->FocusClearOfHud(GetTransform()->Position(), HudClearance::ScreenRectOf(*m_activePopupUI->Owner(), *camera),
                            m_maxViewPortDistFromMiddleOfScreen);
}

Handle<GridItemPopupUI> GridItemPopupUIHolder::Show(GridItemMB& gridItemMB, const std::type_info& kind) {
    m_show = true;
    SoundManager::Play(m_bubblePopUpSound);
    // Decided before ResetUI, which clears the item compared here. With A open, a tap on A gives
    // Same and only closes, while a tap on B gives NewOpen. The kind plays no part.
    m_state = !m_currentGridItem ? State::First : m_currentGridItem == &gridItemMB ? State::Same : State::NewOpen;
    ResetUI();
    if (m_state != State::Same) {
        Open(gridItemMB, kind);
    }
    Log::Info(Format("STATE--- {0}", m_state));
    TargetCamera::Instance()->FocusInViewPort(GetTransform()->Position(), {}, m_maxViewPortDistFromMiddleOfScreen);
    m_sinceOpened = 0;
    m_clearOfHud = false;
    // Empty when the tap closed the popup or no prefab matched, so the caller has to test it
    // before filling the card.
    return m_activePopupUI;
}

void GridItemPopupUIHolder::Open(GridItemMB& gridItemMB, const std::type_info& kind) {
    const Handle<SceneObject> original = GetPopupForType(kind);
    if (!original) {
        Log::Error(Format("Make sure you have added {0} to {1}!", SimpleName(kind), "GridItemPopupUIRefs"));
        return;
    }
    m_currentGridItem = &gridItemMB;
    // The holder moves first, and the popup is then cloned as its child, so it appears over the
    // item.
    GetTransform()->SetPosition(gridItemMB.GetTransform()->Position());
    m_activePopupUI = Clone(original, GetTransform())->Require<GridItemPopupUI>();
    // Runs before the caller has the popup. Actions set afterwards still work, since they are
    // looked up only when needed.
    m_activePopupUI->Show();
}

} // namespace Velmor
