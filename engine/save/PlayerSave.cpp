/*
 * Ties the sections of a save together through one table of keys and member pointers, which drives
 * construction, reading and writing, initialisation and the clearing of current instances. A new
 * save is constructed with fresh sections, given its starter content and then initialised. Init
 * works in three passes: the sections rebuild themselves, then they are linked to each other, and
 * last they are offered as the current ones.
 */
#include "engine/save/PlayerSave.h"

#include "core/Type.h"
#include "engine/save/ProductionSaveData.h"
#include "engine/save/StarterSaveData.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {
namespace {

// The type parameter is what lets a visitor make a section or call its static methods, which a
// plain key and pointer could not offer.
template <class Section>
struct SectionField {
    std::string_view key;
    Ref<Section> PlayerSave::* member;
};

// Deduces the section's type from the member pointer, so the table need not name it.
template <class Section>
constexpr SectionField<Section> Saved(std::string_view key, Ref<Section> PlayerSave::* member) {
    return {key, member};
}

// Sections are made, described and initialised in this order. A new section needs a line here
// besides its member in PlayerSave: the constructor makes only what is listed, so the member would
// otherwise stay null.
constexpr std::tuple Sections{
    Saved("resourceSaveData", &PlayerSave::resourceSaveData),
    Saved("craftSaveData", &PlayerSave::craftSaveData),
    Saved("playerData", &PlayerSave::playerData),
    Saved("gridSaveData", &PlayerSave::gridSaveData),
    Saved("missionSaveData", &PlayerSave::missionSaveData),
    Saved("shopGridSaveData", &PlayerSave::shopGridSaveData),
    Saved("customerSaveData", &PlayerSave::customerSaveData),
    Saved("trustCharacterSaveData", &PlayerSave::trustCharacterSaveData),
    Saved("tutorialSaveData", &PlayerSave::tutorialSaveData),
    Saved("mergeMarketSaveData", &PlayerSave::mergeMarketSaveData),
    Saved("buyableSaveData", &PlayerSave::buyableSaveData),
    Saved("adsSaveData", &PlayerSave::adsSaveData),
    Saved("challengePassSaveData", &PlayerSave::challengePassSaveData),
    Saved("dailyLiveOpsSaveData", &PlayerSave::dailyLiveOpsSaveData),
    Saved("mailBoxSaveData", &PlayerSave::mailBoxSaveData),
    Saved("playerAvatarSaveData", &PlayerSave::playerAvatarSaveData),
    Saved("allianceData", &PlayerSave::allianceData),
    Saved("productionSaveData", &PlayerSave::productionSaveData),
};

// The entries differ in type, so `visit` must be generic. The fold over the comma calls it from
// left to right.
void ForEachSection(auto visit) {
    std::apply([&](const auto&... section) { (visit(section), ...); }, Sections);
}

/// Has the section's listener told of each new alliance, once however often the save is initialised.
template <class Listener>
void ListenToAlliance(AllianceSaveData& allianceData, Listener& listener) {
    allianceData.allianceListeners.RemoveAll(&listener);
    allianceData.allianceListeners.Add(&listener, &Listener::OnAllianceUpdated);
}

void WireSections(PlayerSave& save) {
    ListenToAlliance(*save.allianceData, *save.resourceSaveData);
    ListenToAlliance(*save.allianceData, *save.missionSaveData->MissionContainer);

    // Needs the first pass of Init to be over, as gridTileItems is empty after a read until
    // GridSaveData::Init has filled it.
    save.resourceSaveData->MapWorkerGridItem(save.gridSaveData->gridTileItems);

    const Ref<DailyLiveOpsState>& dailyState = save.dailyLiveOpsSaveData->dailyLiveOpsState;
    save.resourceSaveData->MapDailyLiveOpsState(dailyState);
    save.craftSaveData->MapDailyLiveOpsState(dailyState);
    save.customerSaveData->MapDailyLiveOpsState(dailyState);
}

} // namespace

void PlayerSave::Describe(Type<PlayerSave>& type) {
    ForEachSection([&](const auto& section) { type.Field(section.key, section.member); });
    type.Field("RowVersion", &PlayerSave::RowVersion);
}

Ref<PlayerSave> PlayerSave::CreateNewSaveClient(int engineVersion) {
    return CreateNewSaveServer(engineVersion);
}

Ref<PlayerSave> PlayerSave::CreateNewSaveServer(int engineVersion) {
    const Ref<PlayerSave> save = GetEmptySaveServer();
    // Has to come before Init, which uses the inventory and the work manager. The constructor
    // leaves both null, and the starter content makes them.
    StarterSaveData::SetStarterPlayerData(*save);
    save->playerData->EngineVersion = engineVersion;
    save->Init();
    return save;
}

Ref<PlayerSave> PlayerSave::GetEmptySaveServer() {
    return MakeRef<PlayerSave>();
}

void PlayerSave::UnloadInstances() {
    // The current instance is a static of each section class, so the type alone is enough and no
    // save is needed.
    ForEachSection([]<class Section>(const SectionField<Section>&) { Section::ClearInstance(); });
}

PlayerSave::PlayerSave() {
    ForEachSection(
        [this]<class Section>(const SectionField<Section>& section) { this->*section.member = MakeRef<Section>(); });
}

void PlayerSave::Init() {
    ForEachSection([this](const auto& section) { (this->*section.member)->Init(); });
    WireSections(*this);
    // Kept apart from the first pass, so that a section which throws there, or a link that fails,
    // is met before anything has become current.
    ForEachSection([this]<class Section>(const SectionField<Section>& section) {
        Section::AddInstanceIfNull(this->*section.member);
    });
}

} // namespace Velmor
