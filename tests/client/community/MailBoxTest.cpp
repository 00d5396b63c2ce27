#include "client/community/liveops/MailBoxManagerMB.h"
#include "client/community/liveops/MailBoxWindow.h"
#include "client/community/liveops/RedeemCodeWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/MailBoxState.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class MailBoxTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        RunSeconds(1);
    }

    static MailBoxState& Box() { return *MailBoxSaveData::Instance().mailBoxLiveState; }

    Handle<MailBoxWindowPopup> Open(int liveDataId) {
        WindowManager::Show<MailBoxWindow>([](MailBoxWindow& window) { window.Setup(); });
        RunSeconds(1);
        const Handle<MailBoxWindow> mailbox = WindowManager::GetExistingWindow<MailBoxWindow>(true);
        mailbox->OpenMailPopup(MailBoxSaveData::Instance().mailBoxLiveState, liveDataId);
        RunSeconds(1);
        return WindowManager::GetExistingWindow<MailBoxWindowPopup>(true);
    }

    static Handle<Button> ClaimButton() { return Named("ClaimMail")->Require<Button>(); }
    static std::string Badge() {
        const Handle<SceneObject> badge = Named("MailCount");
        return badge->IsActiveSelf() ? std::string(badge->FindInChildren<Label>()->Text()) : "";
    }
    static int Gems() { return ResourceSaveData::Instance().inventory->GetAmount(Resource::instances["gem"]); }
};

TEST_F(MailBoxTest, OpeningAMailMarksItReadAndTheBadgeCountsDown) {
    ASSERT_EQ(Box().mailBoxSaveStates.size(), 4U) << "the offline mails come once, at the start";
    EXPECT_EQ(Badge(), "4");

    Open(2);
    RunSeconds(1);
    EXPECT_TRUE(Box().mailBoxSaveStates.at(1)->read);
    WindowManager::HideCurrent();
    WindowManager::HideCurrent();
    RunSeconds(1);
    EXPECT_EQ(Badge(), "3");
}

TEST_F(MailBoxTest, AMailOfTrustTokensAloneCanBeClaimed) {
    const Ref<MailBoxSaveState> tokens = MakeRef<MailBoxSaveState>();
    tokens->mailBoxLiveCrossSave = {.liveDataId = 9, .title = "Tokens"};
    tokens->mailBoxLiveCrossSave.redeemCodeAmountData.tokenAmounts = {
        {.trustCharId = TrustCharacterData::instances.Values().front()->Id, .amount = 3}};
    Box().mailBoxSaveStates.push_back(tokens);

    Open(9);
    ASSERT_TRUE(ClaimButton()->Owner()->IsActiveSelf());
    TapOn("ClaimMail");
    RunSeconds(2);
    EXPECT_TRUE(tokens->rewardsClaimed);
    EXPECT_FALSE(ClaimButton()->Owner()->IsActiveSelf());
}

TEST_F(MailBoxTest, AMailWithoutAGiftHasNothingToClaim) {
    const Ref<MailBoxSaveState> note = MakeRef<MailBoxSaveState>();
    note->mailBoxLiveCrossSave = {.liveDataId = 8, .title = "Hello", .message = "<size=99999999999>hi"};
    Box().mailBoxSaveStates.push_back(note);

    Open(8);
    EXPECT_FALSE(ClaimButton()->Owner()->IsActiveSelf());
    EXPECT_TRUE(complaints.empty());
}

TEST_F(MailBoxTest, AMailPictureIsASpriteOfTheGameAndNothingElse) {
    EXPECT_TRUE(MailBoxWindow::IsCatalogueSprite("icon_mail"));
    EXPECT_FALSE(MailBoxWindow::IsCatalogueSprite(""));
    EXPECT_FALSE(MailBoxWindow::IsCatalogueSprite("../../../etc/passwd"));
    EXPECT_FALSE(MailBoxWindow::IsCatalogueSprite("/tmp/picture.png"));
    EXPECT_FALSE(MailBoxWindow::IsCatalogueSprite("https://example.com/picture.png"));
}

TEST_F(MailBoxTest, ACodeIsRedeemedOnceTheServerHasAnswered) {
    const int gems = Gems();
    WindowManager::Show<RedeemCodeWindow>();
    RunSeconds(1);
    TapOn("Confirm");
    RunSeconds(2);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(WindowManager::GetExistingWindow<RedeemCodeWindow>(true));
}

} // namespace
} // namespace Velmor
