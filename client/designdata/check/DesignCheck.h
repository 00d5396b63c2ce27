#pragma once

#include <map>

#include "core/Format.h"
#include "engine/data/base/BaseData.h"
#include "platform/assets/ContentProblem.h"

namespace Velmor {

/// Holds the registered design data to what the rules and screens take for granted: things that they look up by name,
/// and shapes that would load well enough and then throw, or strand the player, in the middle of a game.
class DesignCheck {
public:
    /// For a collection that has been loaded and initialised without problems. It leaves no save current.
    static ContentProblems Run();

private:
    DesignCheck();

    /// Unless it holds, the asset of `design` has a problem.
    template <class... Arguments>
    void Expect(bool holds, const BaseData<>& design, std::string_view problem, const Arguments&... arguments) {
        if (!holds) {
            Report(&design, Format("{0} {1}", design.Name, Format(problem, arguments...)));
        }
    }
    /// Unless it holds, the design data as a whole lacks something.
    void Need(bool isThere, std::string_view what);
    void Report(Ptr<const BaseData<>> design, std::string message);

    void CheckSettingsBlocks();
    void CheckNames();
    void CheckStarterSave();

    // In BoardChecks.cpp.
    void CheckChains();
    void CheckPictures();
    void CheckProducers();
    void CheckBuildings();
    void CheckStandIns();
    void CheckAreas();
    void CheckStarterItems();
    void CheckBoardOffers();

    // In ProgressChecks.cpp.
    void CheckMissions();
    void CheckNeighbours();
    void CheckCity();

    // In ShopChecks.cpp.
    void CheckCrafting();
    void CheckFurniture();
    void CheckRooms();

    std::map<const BaseData<>*, SourcePlace> m_places;
    ContentProblems m_problems;
};

} // namespace Velmor
