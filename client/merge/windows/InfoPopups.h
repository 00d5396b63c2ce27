/*
 * Declares two windows that explain things, one plain and one with two pages. The second keeps its
 * current page in a single field, which the button flips and OnShow reads to choose the page
 * object and the indicator's sprite.
 */
#pragma once

#include "client/ui/windows/Window.h"
#include "engine/state/board/items/House.h"
#include "engine/state/board/items/Scrapyard.h"
#include "platform/assets/AssetReference.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class Image;

/// Explains what expansion orbs are for.
class ExpansionOrbInfoPopup final : public Window {
public:
    static void Describe(Type<ExpansionOrbInfoPopup>& type);
};

/// Explains, on two pages, what workers do.
class WorkerInfoPopup final : public Window {
public:
    enum class WorkerInfoEntry { Scrapyard, House };

    static void Describe(Type<WorkerInfoPopup>& type);

    void ChangeInfoButtonPressed();

private:
    void OnShow() override;
    void OnHide() override;

    Handle<SceneObject> m_ScrapYardEntry;
    Handle<SceneObject> m_HouseEntry;
    Handle<Image> m_swapInfoIndicator;
    AssetReferenceT<Sprite> m_scrapyardSprite;
    AssetReferenceT<Sprite> m_houseSprite;
    // The first showing starts on the scrapyard page; OnHide does not reset it.
    WorkerInfoEntry m_workerInfoEntry = WorkerInfoEntry::Scrapyard;
};

} // namespace Velmor
