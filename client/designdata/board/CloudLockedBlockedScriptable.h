#pragma once

#include "client/designdata/format/AssetNames.h"
#include "client/designdata/format/Mention.h"
#include "engine/data/board/grid/Point.h"

namespace Velmor {

class GridDataScriptable;
class LockedAreaBuyableScriptable;
class MissionDescriptionScriptable;
class TrustCharacterDataScriptable;

/// What cloud areas and locked areas have in common.
struct StarterArea {
    static void Describe(Type<StarterArea>& type);

    int m_areaId = 0;
    std::string m_name;
    std::vector<Point> m_gridTilePoints;
    /// Where its marker stands: the tile nearest its middle, unless the designer chose one.
    Point m_tilePointForUI;

    // The designer's words, from which the points and Ids are worked out once the board has been read.
    Mention m_writtenName;
    Mention m_writtenMarks;
    Mention m_writtenTiles;
    Mention m_writtenMarker;
    std::vector<Mention> m_writtenOpensAreas;
};

struct StarterLockedArea : StarterArea {
    static void Describe(Type<StarterLockedArea>& type);

    Ptr<const LockedAreaBuyableScriptable> m_buyable;
    bool m_unlockedByCloud = false;
    std::vector<int> m_areaIdsToUnlock;
    /// Until it is completed, the area cannot be opened and shows no marker.
    Ptr<const MissionDescriptionScriptable> m_missionRequirement;
    int m_freeWorkersNeeded = 0;
};

struct StarterCloudArea : StarterArea {
    static void Describe(Type<StarterCloudArea>& type);

    int m_playerLevel = 0;
    int m_trustCharacterId = 0;
    int m_trustCharacterLevel = 0;
    bool m_startAccessible = false;
    int m_cloudAreaIdToUnlock = 0;
    std::vector<int> m_lockedAreaIdsToUnlock;

    Ptr<const TrustCharacterDataScriptable> m_trustCharacter;
    Mention m_writtenOpensCloud;
};

/// What covers a new board: its blocked tiles, clouds and locked areas. It has no design object of its own, and
/// registers one for each area.
class CloudLockedBlockedScriptable final : public BaseDataScriptable {
public:
    static void Describe(Type<CloudLockedBlockedScriptable>& type);

    // These two throw KeyNotFoundException.
    int CloudAreaId(std::string_view name) const;
    int LockedAreaId(std::string_view name) const;

    void ClearInitialized() override;
    void MapScriptableReferencesToBaseData() override;
    /// Converts the board again, after the blocked tiles have been changed.
    void UpdateGridData() const;

    Ptr<const GridDataScriptable> m_gridData;
    std::vector<Point> m_blockedTilePoints;
    std::vector<StarterLockedArea> m_starterLockedArea;
    std::vector<StarterCloudArea> m_starterCloudArea;

private:
    void ListDefaults(DefaultValues& defaults) const override;
    void OnAllRead() override;
    std::vector<Point> PointsOf(const Mention& marks, const Mention& tiles) const;
    void LayOut(StarterArea& area) const;
    std::vector<int> LockedAreasOpenedBy(const StarterArea& area) const;

    Mention m_blockedMarks;
    Mention m_blockedTiles;
};

} // namespace Velmor
