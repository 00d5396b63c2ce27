#include "tools/plays/ViewVerbs.h"

#include <map>
#include <tuple>

#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/modules/PlacedModuleMB.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

/// A placed object as the save and a view at rest both tell it.
using Placing = std::tuple<int, int, int, int>;
using Placings = std::map<Placing, int>;

Placing PlacingOf(const PlacedShopObject& object) {
    return {object.BasePlaceableId, object.Position().x, object.Position().y, static_cast<int>(object.Orientation())};
}

template <class Objects>
void Count(Placings& placings, const Objects& objects) {
    for (const auto& object : objects) {
        ++placings[PlacingOf(*object)];
    }
}

/// Every view holds its object of the save, at rest where the save has it, and no object has two views or none. The
/// one that the player has picked up may stand elsewhere, and may be a new one that the save has yet to take.
template <class View>
std::string FaultOfViews(std::string_view kind, const Placings& saved) {
    Placings shown;
    for (const Handle<View>& view : World::FindAll<View>()) {
        if (!view->LogicPlaceable || !view->EditPlaceable) {
            return Format("A view of {0} holds no object", kind);
        }
        const Placing placing = PlacingOf(*view->LogicPlaceable);
        if (view->IsSelected()) {
            if (saved.contains(placing)) {
                ++shown[placing];
            }
            continue;
        }
        if (view->IsDragging() || PlacingOf(*view->EditPlaceable) != placing) {
            return Format("The view {0} is not at rest", view->m_placeableName);
        }
        ++shown[placing];
    }
    if (shown == saved) {
        return "";
    }
    int views = 0;
    int objects = 0;
    for (const auto& [placing, count] : shown) {
        views += count;
    }
    for (const auto& [placing, count] : saved) {
        objects += count;
    }
    return Format("There are {0} views of {1} {2}, not each at its own", views, objects, kind);
}

std::string FaultOfShop() {
    if (SceneLoader::CurrentSceneName() != SceneLoader::SHOP_SCENE) {
        return "The shop is not open";
    }
    const ShopGrid& plan = *SaveData<ShopGridSaveData>::Instance().ShopGrid;
    Placings furniture;
    Count(furniture, plan.mainFloorShopObjectGrid->placedMainFloorShopObjects);
    Count(furniture, plan.carpetGrid->placedCarpets);
    Placings modules;
    Count(modules, plan.moduleGrid->AllModules());
    const std::string fault = FaultOfViews<TilePlaceableMB>("furniture", furniture);
    return fault.empty() ? FaultOfViews<PlacedModuleMB>("modules", modules) : fault;
}

/// Each building of the city has one view, and it shows the level of the save's alliance.
std::string FaultOfCity() {
    if (SceneLoader::CurrentSceneName() != SceneLoader::CITY_SCENE) {
        return "The city is not open";
    }
    const Alliance& alliance = *SaveData<AllianceSaveData>::Instance().alliance;
    std::map<InvestmentBuildingType, int> views;
    for (const Handle<InvestmentBuildingMB>& view : World::FindAll<InvestmentBuildingMB>()) {
        ++views[view->BuildingType()];
        const Handle<Transform> plate = view->GetTransform()->FindChild("LevelPlate/Level");
        const Handle<Label> level = plate ? plate->Owner()->Find<Label>() : nullptr;
        const Ref<InvestmentBuildingState> state = alliance.GetInvestmentState(view->BuildingType());
        if (!level || !state || level->PlainText() != Format("{0}", state->CurrentLevel())) {
            return Format("The {0} does not show its level", view->BuildingType());
        }
    }
    for (const Ptr<const InvestmentLevels> levels : InvestmentLevels::instances.Values()) {
        if (views[levels->BuildingType] != 1) {
            return Format("The {0} has {1} views", levels->BuildingType, views[levels->BuildingType]);
        }
    }
    return "";
}

/// The player's figure that is shown, in the shop or the avatar editor, wears the saved avatar: its record is the
/// save's, and each part that the save chooses is the one of its type that shows.
std::string FaultOfAvatar() {
    const Ref<PlayerAvatar>& saved = PlayerAvatarSaveData::Instance().playerAvatar;
    if (!saved) {
        return "The save has no avatar";
    }
    const std::vector<Handle<PlayerAvatarEditorMB>> figures =
        Where(World::FindAll<PlayerAvatarEditorMB>(), [](const Handle<PlayerAvatarEditorMB>& figure) {
            return figure->m_initializeUsingSaveFile && figure->Owner()->IsActiveInHierarchy();
        });
    if (figures.empty()) {
        return "The player's figure is not shown";
    }
    for (const Handle<PlayerAvatarEditorMB>& figure : figures) {
        if (figure->IsLoadingParts()) {
            return "The player's figure is still being dressed";
        }
        if (!figure->m_avatarState || *figure->m_avatarState != *saved) {
            return Format("The figure {0} wears another avatar than the saved one", figure->Owner()->Path());
        }
        for (const auto& [type, chosen] : saved->chosenParts) {
            if (!chosen.avatarPart) {
                continue;
            }
            // A part without a mesh, such as no wings, shows none of its type.
            if (!AvatarPartScriptable::Of(chosen.avatarPart)->m_mesh.IsValid()) {
                if (figure->ShownPart(type)) {
                    return Format("The figure {0} shows a {1} that it does not wear", figure->Owner()->Path(), type);
                }
                continue;
            }
            const auto ofType = PlayerAvatarEditorMB::Cache().Find(type);
            const Ptr<const Ref<InstantiatedAvatarTemplate>> entry =
                ofType ? ofType->Find(chosen.avatarPart->Id) : nullptr;
            const Handle<SceneObject> copy = entry ? (*entry)->InstanceOf(*figure) : nullptr;
            if (!copy || !copy->IsActiveInHierarchy()) {
                return Format("The figure {0} does not show its {1}, {2}", figure->Owner()->Path(), type,
                              chosen.avatarPart->Name);
            }
        }
    }
    return "";
}

/// Seen in the middle half of the screen, across and up.
std::string FaultOfFraming(const std::string& name) {
    const Aim aim = AimAt(name);
    if (!aim.point) {
        return aim.obstacle;
    }
    const Vector2 share = *aim.point / World::ScreenSize();
    if (glm::any(glm::lessThan(share, Vector2(0.25f))) || glm::any(glm::greaterThan(share, Vector2(0.75f)))) {
        return Format("\"{0}\" is seen at {1}% across and {2}% up, away from the middle", name,
                      static_cast<int>(share.x * 100), static_cast<int>(share.y * 100));
    }
    return "";
}

} // namespace

void AddViewVerbs(DriveGame& game) {
    game.verbs["expect in middle"] = [](Driver& driver, PlayLine& line) {
        driver.Await([name = line.Word()] { return FaultOfFraming(name); });
    };
    game.verbs["expect shop"] = [](Driver& driver, PlayLine&) { driver.Await(FaultOfShop); };
    game.verbs["expect city"] = [](Driver& driver, PlayLine&) { driver.Await(FaultOfCity); };
    game.verbs["expect avatar"] = [](Driver& driver, PlayLine&) { driver.Await(FaultOfAvatar); };
}

} // namespace Velmor
