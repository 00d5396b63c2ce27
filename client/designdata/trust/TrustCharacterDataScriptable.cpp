/*
 * Reads trust characters from authored data and turns them into engine data. CustomInit builds a
 * story chain for each level requirement and registers it, while MapScriptableReferencesToBaseData
 * copies the requirements into the base data and makes the character the target of its unlocking
 * mission. That mapping follows pointers to other assets, so their base data must exist by then.
 * The level lookups and the random responses read the authored lists directly.
 */
#include "client/designdata/trust/TrustCharacterDataScriptable.h"

#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "core/Numbers.h"
#include "engine/data/trust/StoryChainData.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/math/Random.h"

namespace Velmor {

// A specialization must be declared before the first use that would instantiate the general
// template for this type, so keep it above the Describe functions.
template <>
struct Codec<StoryChainScriptable> : ShorthandCodec<StoryChainScriptable> {};

namespace {

// The span of chain ids for one character. Up to 1000 levels stay apart: level 1001 of character 7
// would get 8001, which is level 1 of character 8.
constexpr int StoryChainIdsPerCharacter = 1000;

AssetReference AnyOf(const std::vector<AssetReference>& responses) {
    // The checked at() makes an empty list throw whatever index is drawn, since no index is valid
    // there.
    return responses.at(Random::Range(0, CountOf(responses)));
}

} // namespace

void StoryChainScriptable::Describe(Type<StoryChainScriptable>& type) {
    type.Field("goods", &StoryChainScriptable::m_subOrders)
        .OptionalField("startCutscene", &StoryChainScriptable::m_startCutscene)
        .OptionalField("endCutscene", &StoryChainScriptable::m_endCutscene);
}

// Only builds the chain. The caller registers it, and the cutscenes stay in this asset.
Ref<StoryChainData> StoryChainScriptable::CreateStoryChain(Ptr<const TrustCharacterData> trustCharacter,
                                                           int orderInList) const {
    const int level = orderInList + 1;
    const Ref<StoryChainData> chain = MakeRef<StoryChainData>();
    // The product is formed in 64 bits and only then narrowed by ToInt. For character 12, the
    // first list entry gives 12 * 1000 + 1 = 12001.
    chain->Id = ToInt(int64_t{trustCharacter->Id} * StoryChainIdsPerCharacter + level);
    chain->Name = Format("{0}_Lvl{1}_SC", trustCharacter->Name, level);
    chain->trustCharacter = trustCharacter;
    chain->trustCharacterLevel = level;
    for (const CraftedItemAmountScriptable& subOrder : m_subOrders) {
        // Goods that yield no cost are left out, so a chain can have fewer sub-orders than the
        // asset lists, and the positions in the two need not match.
        if (const std::optional<CraftedItemAmount> goods = subOrder.CreateCraftedItemCost()) {
            chain->subOrders.push_back(*goods);
        }
    }
    return chain;
}

void TrustLevelDependencyScriptable::Describe(Type<TrustLevelDependencyScriptable>& type) {
    type.Field("trustCharacter", &TrustLevelDependencyScriptable::m_trustCharacter)
        .Field("level", &TrustLevelDependencyScriptable::m_levelRequired)
        .AfterRead(RequireBound<TrustLevelDependencyScriptable>);
}

void TrustLevelRequirementScriptable::Describe(Type<TrustLevelRequirementScriptable>& type) {
    type.Field("experience", &TrustLevelRequirementScriptable::m_requiredExperience)
        .Field("story", &TrustLevelRequirementScriptable::m_storyChain)
        .Field("needs", &TrustLevelRequirementScriptable::m_trustLevelDependencies);
}

TrustLevelRequirement TrustLevelRequirementScriptable::AsBaseData() const {
    const auto convert = [](const TrustLevelDependencyScriptable& dependency) {
        // Keeps the other character's id instead of a pointer to its asset. The other character
        // must already have its base data here.
        return TrustLevelDependency{dependency.m_trustCharacter->m_baseData->Id, dependency.m_levelRequired};
    };
    return {m_requiredExperience, Select(m_trustLevelDependencies, convert)};
}

void TrustCharacterDataScriptable::Describe(Type<TrustCharacterDataScriptable>& type) {
    using Character = TrustCharacterDataScriptable;
    type.Base<BaseDataScriptable>()
        .Refers("unlockWithMission", &Character::m_unlockWithMission)
        .Field("levels", &Character::m_levelRequirements)
        .OptionalField("model", &Character::m_modelRef)
        .OptionalField("portrait", &Character::m_portraitRef)
        .OptionalField("token", &Character::m_tokenRef)
        .OptionalField("speakerBox", &Character::m_speakerBoxRef)
        .Field("completeResponses", &Character::m_orderResponseCompletes)
        .Field("neutralResponses", &Character::m_orderResponseNeutrals)
        .Field("failResponses", &Character::m_orderResponseFails);
}

const TrustLevelRequirementScriptable& TrustCharacterDataScriptable::GetLevelRequirementScriptable(
    Ptr<const TrustCharacterData> trustCharacterData, int level) {
    // Level 1 is entry 0. With three requirements, levels 1 to 3 are found, while 0 and 4 make
    // at() throw.
    return Of(trustCharacterData)->m_levelRequirements.at(level - 1);
}

const TrustLevelRequirementScriptable& TrustCharacterDataScriptable::GetLevelRequirementScriptable(
    const UnlockedTrustCharacter& unlockedTrustCharacter) {
    return GetLevelRequirementScriptable(unlockedTrustCharacter.trustCharacter, unlockedTrustCharacter.trustLevel);
}

AssetReference TrustCharacterDataScriptable::GetRandomCompleteResponse() const {
    return AnyOf(m_orderResponseCompletes);
}

AssetReference TrustCharacterDataScriptable::GetRandomNeutralResponse() const {
    return AnyOf(m_orderResponseNeutrals);
}

AssetReference TrustCharacterDataScriptable::GetRandomFailResponse() const {
    return AnyOf(m_orderResponseFails);
}

void TrustCharacterDataScriptable::ClearInitialized() {
    ScriptableOf::ClearInitialized();
    // The chains come from this class's CustomInit, so they are dropped along with the characters.
    // Otherwise those of an earlier load would remain.
    StoryChainData::ClearInstancesStatic();
}

void TrustCharacterDataScriptable::MapScriptableReferencesToBaseData() {
    m_baseData->levelRequirements = Select(m_levelRequirements, &TrustLevelRequirementScriptable::AsBaseData);
    if (const Ptr<const MissionDescription> unlocking = m_baseData->unlockWithMission) {
        // The base data holds the mission as const, so it is changed through its asset, found by
        // name. If two characters name the same mission, the one mapped last becomes its target.
        GetAsset<MissionDescriptionScriptable>(unlocking->Name)->m_baseData->TargetSpecifier = m_baseData->Id;
    }
}

void TrustCharacterDataScriptable::CustomInit() {
    for (int i = 0; i < CountOf(m_levelRequirements); ++i) {
        // The position in the list decides the level, so moving an entry changes the id and the
        // name of its chain.
        m_levelRequirements[i].m_storyChain.CreateStoryChain(m_baseData, i)->AddToBaseData();
    }
}

void TrustCharacterUnlockPathScriptable::Describe(Type<TrustCharacterUnlockPathScriptable>& type) {
    type.Base<BaseDataScriptable>().Refers("trustCharacters",
                                           &TrustCharacterUnlockPathScriptable::m_trustCharacterUnlockPath);
}

} // namespace Velmor
