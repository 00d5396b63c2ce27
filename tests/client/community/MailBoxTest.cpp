/*
 * Plays through the in-game mailbox and the code window in a started game, and checks what the
 * player sees against what the save holds. Tests put letters straight into the live mailbox state,
 * open them through the real windows and read the result from named scene objects. Time has to be
 * run on between an action and its check, because windows, taps and the badge are looked at only
 * after the game has advanced. One test also takes the state through quitting and starting again,
 * to compare the stored text before and after.
 */
#include "client/community/liveops/MailBoxManagerMB.h"
#include "client/community/liveops/MailBoxWindow.h"
#include "client/community/liveops/RedeemCodeWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/liveops/MailBoxState.h"
#include "engine/state/resources/Inventory.h"
#include "platform/scene/World.h"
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

    // Looks the state up through the save at each call and keeps no reference, so the same helper
    // can be used before and after a restart.
    static MailBoxState& Box() { return *MailBoxSaveData::Instance().mailBoxLiveState; }

    // The popup is asked of the mailbox window, so that window has to be shown and found first.
    // The returned handle can be empty when the letter opens no popup, so a caller expecting that
    // must test it before use.
    Handle<MailBoxWindowPopup> Open(int liveDataId) {
        WindowManager::Show<MailBoxWindow>([](MailBoxWindow& window) { window.Setup(); });
        RunSeconds(1);
        const Handle<MailBoxWindow> mailbox = WindowManager::GetExistingWindow<MailBoxWindow>(true);
        mailbox->OpenMailPopup(MailBoxSaveData::Instance().mailBoxLiveState, liveDataId);
        RunSeconds(1);
        return WindowManager::GetExistingWindow<MailBoxWindowPopup>(true);
    }

    static Handle<Button> ClaimButton() { return Named("ClaimMail")->Require<Button>(); }
    // A hidden badge gives an empty string, which keeps it apart from a visible badge that reads
    // "0".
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
    // Open leaves two windows up, the popup over the mailbox, so it takes two calls to close both
    // before the badge is read.
    WindowManager::HideCurrent();
    WindowManager::HideCurrent();
    RunSeconds(1);
    EXPECT_EQ(Badge(), "3");
}

TEST_F(MailBoxTest, AMailOfTrustTokensAloneCanBeClaimed) {
    const Ref<MailBoxSaveState> tokens = MakeRef<MailBoxSaveState>();
    tokens->mailBoxLiveCrossSave = {.liveDataId = 9, .title = "Tokens"};
    // The gift is filled in after the assignment above, which replaces the whole struct and would
    // wipe tokens set earlier.
    tokens->mailBoxLiveCrossSave.redeemCodeAmountData.tokenAmounts = {
        {.trustCharId = TrustCharacterData::instances.Values().front()->Id, .amount = 3}};
    // The list shares the letter with the test, so the claim made through the window shows up in
    // tokens->rewardsClaimed below.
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
    // The size in the tag is larger than a 32-bit integer can hold (99999999999 against
    // 2147483647), so showing this text also checks that such a number raises no complaint.
    note->mailBoxLiveCrossSave = {.liveDataId = 8, .title = "Hello", .message = "<size=99999999999>hi"};
    Box().mailBoxSaveStates.push_back(note);

    Open(8);
    EXPECT_FALSE(ClaimButton()->Owner()->IsActiveSelf());
    EXPECT_TRUE(complaints.empty());
}

// As a newer build, a flipped bit or a server's answer can leave them in the stored save. Each is set aside: the save
// is read, the letter stays as it came and is written back so, and it shows nowhere and pays nothing.
TEST_F(MailBoxTest, StoredLettersThatFailTheirChecksAreKeptAsTheyCameAndShownNowhere) {
    const auto letter = [](int id, RedeemCodeAmountData gift) {
        const Ref<MailBoxSaveState> mail = MakeRef<MailBoxSaveState>();
        mail->mailBoxLiveCrossSave = {.liveDataId = id, .title = "Bad", .redeemCodeAmountData = std::move(gift)};
        return mail;
    };
    const Ptr<const GridItemData> known = GridItemData::instances.Values().front();
    // Each letter fails on a different ground: the resource 999, the item 987654, a count of 1000
    // for a known item, and -1000 gems, which would take gems away if it were paid out.
    const std::vector<Ref<MailBoxSaveState>> bad = {
        letter(11, {.resourceAmounts = {ResourceAmount(Resource::GetInstanceOrEmpty(999), 5)}}),
        letter(12, {.gridItemAmounts = {{GridItemData::GetInstanceOrEmpty(987654), 1}}}),
        letter(13, {.gridItemAmounts = {{known, 1000}}}),
        letter(14, {.resourceAmounts = {ResourceAmount(Resource::instances["gem"], -1000)}}),
    };
    std::ranges::copy(bad, std::back_inserter(Box().mailBoxSaveStates));
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
    // Ids above 10 pick out the four bad letters and leave the offline mails aside. The box is
    // read again at each call, so the same lambda gives the text before and after a restart.
    const auto stored = [&] {
        return ToJson(
            Where(Box().mailBoxSaveStates,
                  [](const Ref<MailBoxSaveState>& mail) { return mail->mailBoxLiveCrossSave.liveDataId > 10; }),
            settings);
    };
    const std::string written = stored();
    QuitGame();
    // Cleared between quitting and starting, so that the single complaint expected for each letter
    // below comes from this one loading.
    complaints.clear();
    StartGame();
    RunSeconds(1);

    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    // Four offline mails and four bad letters make 8; a second delivery of the offline mails at
    // this start would give more.
    ASSERT_EQ(Box().mailBoxSaveStates.size(), 8U);
    EXPECT_EQ(stored(), written);
    for (const int id : {11, 12, 13, 14}) {
        EXPECT_EQ(CountIf(complaints,
                          [&](const std::string& line) {
                              return line.starts_with(Format("The letter {0} is set aside", id));
                          }),
                  1)
            << id;
    }
    EXPECT_EQ(Badge(), "4");
    const Handle<MailBoxWindowPopup> popup = Open(12);
    EXPECT_EQ(CountIf(World::FindAll<MailBoxWindowItem>(),
                      [](const Handle<MailBoxWindowItem>& item) { return item->Owner()->IsActiveInHierarchy(); }),
              4);
    EXPECT_FALSE(popup && popup->Owner()->IsActiveInHierarchy()) << "A letter set aside opens no popup";
    // Claims go straight to the logic here, past the window, so a refusal cannot be owed to a
    // hidden button. Gems and bubbles are noted first to show that nothing was paid or taken.
    const int gems = Gems();
    const size_t bubbles = GridSaveData::Instance().bubbles.size();
    for (const int id : {11, 12, 13, 14}) {
        EXPECT_FALSE(MailBoxLogic::ClaimMail(Box(), id, GridSaveData::Instance().bubbles,
                                             *ResourceSaveData::Instance().inventory, {}))
            << id;
    }
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(GridSaveData::Instance().bubbles.size(), bubbles);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());

    // A second round trip, now after the opening and the refused claims, which must not have
    // altered the stored letters either.
    RestartGame();
    EXPECT_EQ(stored(), written) << "They were not written back as they came";
}

TEST_F(MailBoxTest, AMailPictureIsASpriteOfTheGameAndNothingElse) {
    // A known sprite name passes, while an empty name, a relative path, an absolute path and a web
    // address are turned down.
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
    // Measured against the gems held before, so the check does not depend on what a new game
    // starts with.
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(WindowManager::GetExistingWindow<RedeemCodeWindow>(true));
}

} // namespace
} // namespace Velmor
