/*
 * Declares a window that shows one foundation's chain in either of two layouts. Setup resolves a
 * board item to its foundation, SetupSample takes a sample one, and both hand it to Fill with a
 * flag for the layout.
 */
#pragma once

#include <vector>

#include "client/ui/windows/Window.h"

namespace Velmor {

class FoundationData;
class GridItem;
class GridItemMB;
class Image;
class Label;
class SceneObject;

/// Explains a foundation, or the mansion that has been built on it.
class MansionInfoPopup final : public Window {
public:
    static void Describe(Type<MansionInfoPopup>& type);

    /// One chain needs no explaining.
    static bool Explains(const GridItem& item);
    static void ShowFor(Handle<GridItemMB> gridItemMB);

    void Setup(Handle<GridItemMB> gridItemMB);
    void SetupSample() override;

private:
    using Images = std::vector<Handle<Image>>;

    void OnDestroy() override;
    void Fill(const FoundationData& foundation, bool isBuilt);

    // Once Fill has found its asset, exactly one of these two parents is active.
    Handle<SceneObject> m_foundationInfoParent;
    Handle<SceneObject> m_mansionInfoParent;
    // One sprite goes to every image of a list, so a picture may appear in several places.
    Images m_mansionImages;
    Images m_scrapyardImages;
    Images m_houseComponentImages;
    Images m_houseImages;
    Images m_seedImages;
    Images m_maxSeedImages;
    std::string m_infoPrefix = "mansionInfo_";
    std::vector<Handle<Label>> m_infoTexts;
};

} // namespace Velmor
