/*
 * Tests how copies of a particle effect are reused, what happens to a copy whose object is
 * destroyed, and how loads that fail or come too late are dropped. Copies played at a position,
 * and finished ones, are children of the manager, which is what Parked lists. Loads reads the use
 * count of the effect's template, so a load that is not released shows up there.
 */
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/effects/ParticleManager.h"
#include "platform/assets/Assets.h"
#include "platform/world/ParticleEmitter.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

class ParticleManagerTest : public ClientTest {
protected:
    ParticleManagerTest() { Load({"ParticleManager"}); }

    static const std::vector<Handle<Transform>>& Parked() {
        return ParticleManager::Instance()->GetTransform()->Children();
    }
    static int Loads() { return Assets::UseCount(Assets::Get<Template>("MergeEffect")); }
};

TEST_F(ParticleManagerTest, AFinishedCopyIsPlayedAgainInItsNewPlace) {
    ParticleManager::PlayParticle("MergeEffect", Vector3(1, 0, 0));
    ParticleManager::PlayParticle("MergeEffect", Vector3(2, 0, 0));
    RunSeconds(2);
    // Both earlier copies have finished, so this play moves the one from 1 to 3 instead of making
    // a third.
    ParticleManager::PlayParticle("MergeEffect", Vector3(3, 0, 0));
    RunSeconds(0.2);
    ASSERT_EQ(Parked().size(), 2);
    EXPECT_EQ(Loads(), 1);
    for (const Handle<Transform>& copy : Parked()) {
        EXPECT_EQ(copy->Require<ParticleEmitter>()->ParticleCount() > 0, copy->Position().x == 3);
        EXPECT_NE(copy->Position().x, 1);
    }
}

TEST_F(ParticleManagerTest, OnlyAFinishedCopyOutlivesWhatItWasPlayedOn) {
    const Handle<SceneObject> brief = Make("<Object/>");
    ParticleManager::PlayParticle("MergeEffect", brief->GetTransform());
    ParticleManager::PlayParticle("MergeEffect", Make("<Object/>")->GetTransform());
    RunFrames(5);
    EXPECT_TRUE(Parked().empty());
    brief->Destroy();
    RunSeconds(2);
    EXPECT_EQ(Parked().size(), 1);
}

TEST_F(ParticleManagerTest, ALoadThatFailsOrOutlivesItsSceneLeavesNothing) {
    // No template called Late exists yet, which accounts for the single complaint. The next two
    // plays are still loading when the scene change is raised, so they must create nothing and
    // give up their hold on the template.
    ParticleManager::PlayParticle("Late", Vector3());
    RunFrames(4);
    ParticleManager::PlayParticle("MergeEffect", Vector3());
    AddTemplate("Late", "<SpawnEffect/>");
    ParticleManager::PlayParticle("Late", Vector3());
    SceneLoader::OnStartSceneChangePermanent->Raise();
    RunFrames(4);
    EXPECT_TRUE(Parked().empty());
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(complaints.size(), 1);

    ParticleManager::PlayParticle("MergeEffect", Vector3());
    RunFrames(4);
    EXPECT_EQ(Parked().size(), 1);
}

} // namespace
} // namespace Velmor
