/*
 * Turns the challenge pass assets into the design objects that the engine uses. Describe lists the
 * keys of each class, and once the fields are read the mapping methods build the result from the
 * inside out: a table converts its rows, a row its two rewards, and a reward its resources and
 * grid items. The records return new values, while the assets write into their own m_baseData.
 */
#include "client/designdata/liveops/ChallengePassScriptables.h"

#include "client/designdata/Link.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {

// These explicit instantiations put the type tables of the three classes into this object file,
// although nothing else here asks for them.
template const TypeInfo& TypeOf<ChestChallengeScriptable>();
template const TypeInfo& TypeOf<MergeChallengeScriptable>();
template const TypeInfo& TypeOf<WorkerChallengeScriptable>();

// With this codec a reward that is not written as an object is read as its first field, "rewards".
template <>
struct Codec<ChallengePassRewardScriptable> : ShorthandCodec<ChallengePassRewardScriptable> {};

void IChallengePassChallengeScriptable::Describe(Type<IChallengePassChallengeScriptable>& type) {
    type.Base<BaseDataScriptable>();
}

void ChallengePassRewardScriptable::Describe(Type<ChallengePassRewardScriptable>& type) {
    // Must stay the first field, because the shorthand form fills whichever comes first. Items and
    // custom rewards need the full object form.
    type.Field("rewards", &ChallengePassRewardScriptable::m_resources)
        .Field("items", &ChallengePassRewardScriptable::m_gridItems)
        .Field("custom", &ChallengePassRewardScriptable::m_customChallengePassRewards);
}

// Each call makes a new reward, so no two rows share one that a later change could alter for both.
Ref<ChallengePassReward> ChallengePassRewardScriptable::AsBaseData() const {
    const Ref<ChallengePassReward> reward = MakeRef<ChallengePassReward>();
    reward->resourceRewards = CreateCosts(m_resources);
    Link(reward->gridItemRewards, m_gridItems);
    reward->customChallengePassRewards = m_customChallengePassRewards;
    return reward;
}

void ChallengePassRewardRowScriptable::Describe(Type<ChallengePassRewardRowScriptable>& type) {
    type.Field("pointsRequired", &ChallengePassRewardRowScriptable::m_pointsRequired)
        .Field("energyGained", &ChallengePassRewardRowScriptable::m_energyGained)
        .Field("free", &ChallengePassRewardRowScriptable::m_freeReward)
        .Field("premium", &ChallengePassRewardRowScriptable::m_premiumReward)
        .AfterRead(RequireBound<ChallengePassRewardRowScriptable>);
}

ChallengePassRewardRow ChallengePassRewardRowScriptable::AsBaseData() const {
    // The values are matched by position, so their order must follow ChallengePassRewardRow.
    // value() throws std::bad_optional_access on an absent side, which is why RequireBound runs
    // after a row is read.
    return {m_pointsRequired, m_energyGained, m_freeReward.value().AsBaseData(), m_premiumReward.value().AsBaseData()};
}

void ChallengePassRewardTableScriptable::Describe(Type<ChallengePassRewardTableScriptable>& type) {
    type.Base<BaseDataScriptable>().Field("rows", &ChallengePassRewardTableScriptable::m_rewardRows);
}

void ChallengePassRewardTableScriptable::MapScriptableReferencesToBaseData() {
    // Replaces the whole list in the order of the asset's rows, so mapping twice does not double
    // them.
    m_baseData->rewardRows = Select(m_rewardRows, &ChallengePassRewardRowScriptable::AsBaseData);
}

void ChallengePassDataScriptable::Describe(Type<ChallengePassDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .Field("challenges", &ChallengePassDataScriptable::m_challengeComponents)
        .Refers("premiumBuyable", &ChallengePassDataScriptable::m_premiumBuyable)
        .Refers("rewardTable", &ChallengePassDataScriptable::m_rewardTable)
        .OptionalField("title", &ChallengePassDataScriptable::m_nameLocalization)
        .OptionalField("sprite", &ChallengePassDataScriptable::m_challengeIcon);
}

void ChallengePassDataScriptable::MapScriptableReferencesToBaseData() {
    // Only the challenges are linked by hand; the buyable and the reward table are declared with
    // Refers and are not touched here.
    Link(m_baseData->challengeComponents, m_challengeComponents);
}

} // namespace Velmor
