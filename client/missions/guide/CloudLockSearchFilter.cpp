/*
 * Turns a text query and an area id into the UI behaviour and transform of a cloud or a locked
 * area on the board. The wording of the query picks the kind; the lookup then goes from the id to
 * the area's design, to its record in the save, and to the holder that shows it. A failure at any
 * of these steps gives null or an empty result.
 */
#include "client/missions/guide/CloudLockSearchFilter.h"

#include "client/merge/areas/AreaHolders.h"
#include "client/merge/areas/AreaPieces.h"
#include "client/merge/areas/CloudLockManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/grid/Areas.h"
#include "engine/save/GridSaveData.h"
#include "engine/state/board/AreaRecords.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

constexpr std::string_view DebugOnly = "[ONLY WARNING, FOR DEBUGGING PURPOSES] ";

bool NamesCloud(std::string_view query) {
    return query.find("cloud") != std::string_view::npos;
}

// The cloud test wins, so a query such as "cloudlock" means a cloud. Both tests are
// case-sensitive: "Lock" names nothing.
bool NamesLock(std::string_view query) {
    return !NamesCloud(query) && query.find("lock") != std::string_view::npos;
}

} // namespace

void CloudLockSearchFilter::Describe(Type<CloudLockSearchFilter>& type) {
    type.Base<Component>().Field("m_target", &CloudLockSearchFilter::m_target);
}

// Runs the full lookup with its logging, so asking about an unknown id logs an error on each call.
// A query that names neither kind is refused without a lookup.
bool CloudLockSearchFilter::CanGetMouseBehaviour(std::string_view query, int index) {
    return NamesCloud(query) ? GetCloudArea(index) != nullptr : NamesLock(query) && GetLockArea(index) != nullptr;
}

// Looks the behaviour up afresh and compares, so one that the area no longer shows is refused. The
// null test comes first, or an empty handle would match an empty result.
bool CloudLockSearchFilter::CanStillUseMouseBehaviour(std::string_view query, int index,
                                                      const Handle<OnMouseBehaviour>& onMouseBehaviour) {
    const Found found = GetMouseBehaviour(query, index);
    return found.first && found.first == onMouseBehaviour;
}

CloudLockSearchFilter::Found CloudLockSearchFilter::GetMouseBehaviour(std::string_view query, int index) {
    if (NamesCloud(query)) {
        if (const Handle<CloudAreaHolder> holder = GetCloudArea(index)) {
            return {holder->GetCloudAreaMBAtUI(), holder->m_cloudAreaUI->GetTransform()};
        }
    } else if (NamesLock(query)) {
        if (const Handle<LockedAreaHolder> holder = GetLockArea(index)) {
            return {holder->GetLockAreaMBAtUI(), holder->m_lockedAreaUI->GetTransform()};
        }
    }
    return {};
}

Handle<CloudAreaHolder> CloudLockSearchFilter::GetCloudArea(int id) const {
    const Ptr<const CloudArea> area = CloudArea::GetInstanceOrDefault(id);
    if (!area) {
        Log::Error(Format("Tried to find Cloud Area with id {0} but couldn't find an area with that id", id));
        return nullptr;
    }
    // An area without a record in the save is a normal state, so it ends here without a log entry,
    // unlike an id that no design has.
    if (!Any(GridSaveData::Instance().cloudAreas,
             [&](const Ref<CloudAreaRecord>& record) { return record->area == area; })) {
        return nullptr;
    }
    const Handle<CloudAreaHolder> holder =
        FirstOrDefault(m_target->m_cloudAreaHolders,
                       [&](const Handle<CloudAreaHolder>& candidate) { return candidate->m_cloudArea == area; });
    if (!holder) {
        Log::Warning(
            Format("{0}Cloud Area with id {1} exists but it didn't have a CloudAreaHolder MB!", DebugOnly, id));
        return nullptr;
    }
    // GetMouseBehaviour uses this UI object without a check of its own, so a holder that lacks it
    // must not be returned.
    if (!holder->m_cloudAreaUI) {
        Log::Warning(
            Format("{0}Tried to find Cloud Area with id {1} but it didn't have an active UI object!", DebugOnly, id));
        return nullptr;
    }
    return holder;
}

// Takes the same steps in the same order as GetCloudArea, with the locked areas' own records and
// holders.
Handle<LockedAreaHolder> CloudLockSearchFilter::GetLockArea(int id) const {
    const Ptr<const LockedArea> area = LockedArea::GetInstanceOrDefault(id);
    if (!area) {
        Log::Error(Format("Tried to find Lock Area with id {0} but couldn't find an area with that id", id));
        return nullptr;
    }
    if (!Any(GridSaveData::Instance().lockedAreas,
             [&](const Ref<LockedAreaRecord>& record) { return record->area == area; })) {
        return nullptr;
    }
    const Handle<LockedAreaHolder> holder =
        FirstOrDefault(m_target->m_lockedAreaHolders,
                       [&](const Handle<LockedAreaHolder>& candidate) { return candidate->m_lockedArea == area; });
    if (!holder) {
        Log::Warning(Format("{0}Lock Area with id {1} exists but it didn't have a LockAreaHolder MB!", DebugOnly, id));
        return nullptr;
    }
    if (!holder->m_lockedAreaUI) {
        Log::Warning(
            Format("{0}Tried to find Lock Area with id {1} but it didn't have an active UI object!", DebugOnly, id));
        return nullptr;
    }
    return holder;
}

} // namespace Velmor
