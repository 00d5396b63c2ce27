/*
 * Shows community posts as chat rows and lets the player react to, report, delete and send them.
 * SetUpElement fills a row from a post and, for a new row, binds its buttons; the handlers then
 * act on the post that the row shows when clicked. Options, deletion and reports go through a menu
 * of the ChatMenu given to Setup, so Setup has to run first. After a reaction or a report the post
 * is fetched again instead of being changed locally. Server callbacks that touch the view or a row
 * hold handles and test them, since either may be gone by then.
 */
#include "client/community/chat/ActivitiesView.h"

#include "client/community/chat/ChatMenu.h"
#include "client/community/chat/ChatUtilities.h"
#include "client/community/chat/GetSocialManager.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/DialogWindow.h"
#include "client/ui/windows/WindowManager.h"
#include "core/time/Clock.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

constexpr float TooltipSeconds = 2;

const CatalogueText<> InfoHeadline{"General", "text_info"};
const CatalogueText<> Yes{"General", "button_yes"};
const CatalogueText<> No{"General", "button_no"};

void SetShown(const Handle<Button>& button, bool shown) {
    if (button) {
        button->Owner()->SetActive(shown);
    }
}

/// Forgets what code bound, and binds the one action.
void Bind(const Handle<Button>& button, const Object* owner, std::function<void()> action) {
    if (button) {
        button->OnClick().Clear();
        button->OnClick().Add(owner, std::move(action));
    }
}

std::string ShortDate(int64_t ticks) {
    // Reads the ticks as UTC and puts the month first: 5 March 2024 becomes 03/05/2024.
    const DateTime date(ticks, DateTimeKind::Utc);
    return Format("{0:02}/{1:02}/{2:04}", date.Month(), date.Day(), date.Year());
}

} // namespace

void ActivitiesView::Describe(Type<ActivitiesView>& type) {
    type.Base<ChatView<>>()
        .Field("m_showReactions", &ActivitiesView::m_showReactions)
        .Field("m_showReplies", &ActivitiesView::m_showReplies);
}

void ActivitiesView::Setup(Handle<ChatMenu> chatMenu, const std::optional<std::string>& startQuery) {
    m_chatManager = std::move(chatMenu);
    if (startQuery) {
        SetCurrentQuery(*startQuery);
    }
}

void ActivitiesView::Load(const ActivitiesQuery& query, const std::string& cursor, int limit,
                          std::function<void(const CommunityPage<CommunityActivity>&)> success,
                          std::function<void(const CommunityError&)> failure) {
    GetSocialManager::Service().GetActivities(query, cursor, limit, std::move(success), std::move(failure));
}

bool ActivitiesView::IsSelfElement(const CommunityActivity& item) const {
    const std::optional<CommunityUser> user = GetSocialManager::Service().CurrentUser();
    // With no current user nothing counts as the player's own, so a post then gets the report
    // button and not the delete button.
    return user && item.author.userId == user->userId;
}

bool ActivitiesView::IsOwnPost(const Handle<Element>& row) const {
    return row->DisplayedItem && IsSelfElement(*row->DisplayedItem);
}

void ActivitiesView::PrintError(const CommunityError& error, const std::string& context) const {
    GetSocialManager::PrintError(error, context);
}

void ActivitiesView::SetUpElement(Handle<Element> row, const CommunityActivity& item, bool newElement) {
    const Handle<ActivityElement> element = Cast<ActivityElement>(row);
    // Has to come before SetButtonListeners and UpdateReactions, which both read the post from the
    // row.
    element->DisplayedItem = item;
    if (newElement) {
        SetButtonListeners(row);
    }
    const bool own = IsSelfElement(item);
    // The player's own posts take the name from the local settings, so they follow it and not the
    // name that came with the post.
    element->m_headerText->SetText(own ? PlayerSettings::PlayerName() : item.author.displayName);
    element->SetContentText(item.text);
    element->m_createdAtText->SetText(ChatUtilities::ConvertTimestampToTimeAgoString(item.createdAt));
    if (m_showReactions) {
        UpdateReactions(element);
    }
    for (const Handle<ActivityReactButton>& button : element->m_reactButtons) {
        // Players cannot react to their own posts, but the buttons stay in view so that the counts
        // can be read.
        button->m_button->SetInteractable(!own);
        button->Owner()->SetActive(m_showReactions);
    }
    if (element->m_replyButton) {
        if (m_showReplies && element->m_repliesCountText) {
            element->m_repliesCountText->SetText(Format("{0}", item.commentsCount));
        }
        element->m_replyButton->Owner()->SetActive(m_showReplies);
    }
    if (!item.author.avatarUrl.empty() && element->m_rawImage) {
        EventSystemController::Instance()->StartRoutine(
            ChatUtilities::DownloadTextureAndDisplay(item.author.avatarUrl, element->m_rawImage));
    }
}

void ActivitiesView::SetButtonListeners(Handle<Element> row) {
    const Handle<ActivityElement> element = Cast<ActivityElement>(row);
    // The listeners hold handles to the view and the row, not a copy of the post, so a click works
    // on the post that the row shows at that time.
    const Handle<ActivitiesView> view(this);
    if (row->m_mainButton) {
        row->m_mainButton->SetInteractable(m_canPressElement);
        if (m_canPressElement) {
            Bind(row->m_mainButton, this, [view, row] { view->MainButtonClicked(row); });
        } else {
            row->m_mainButton->OnClick().Clear();
        }
    }
    const bool own = IsOwnPost(row);
    SetShown(row->m_reportButton, !own);
    SetShown(row->m_deleteButton, own);
    if (own) {
        Bind(row->m_deleteButton, this, [view, row] { view->DeleteButtonClicked(row); });
    } else {
        Bind(row->m_reportButton, this, [view, row] { view->ReportButtonClicked(row); });
    }
    Bind(row->m_optionsButton, this, [view, row] { view->OptionsButtonClicked(row); });
    Bind(element->m_replyButton, this, [view, element] { view->ReplyButtonClicked(element); });
    for (const Handle<ActivityReactButton>& button : element->m_reactButtons) {
        // Cleared in both cases, so that calling this again does not stack listeners; on the
        // player's own post nothing is bound afterwards.
        button->m_button->OnClick().Clear();
        if (!own) {
            button->m_button->OnClick().Add(this,
                                            [view, element, button] { view->ReactButtonClicked(element, button); });
        }
    }
    Bind(element->m_avatarButton, this, [view, element] { view->AuthorAvatarClicked(element); });
}

void ActivitiesView::OptionsButtonClicked(Handle<Element> row) {
    m_chatManager->ShowOptionsMenu(BuildOptionArgumentsList(row), row, "");
}

void ActivitiesView::DeleteButtonClicked(Handle<Element> row) {
    m_chatManager->ShowOptionsMenu(BuildDeleteArgumentsList(row), row, OPTION_DELETE);
}

void ActivitiesView::ReportButtonClicked(Handle<Element> row) {
    m_chatManager->ShowOptionsMenu(BuildReportArgumentsList(row), row, OPTION_REPORT);
}

ActivitiesView::Options ActivitiesView::BuildOptionArgumentsList(Handle<Element> row) {
    const Handle<ActivitiesView> view(this);
    if (IsOwnPost(row)) {
        return {
            {NonGameplayLocalizations::DeletePost(), [view](Handle<Element> target) { view->DeleteActivity(target); }}};
    }
    return {{NonGameplayLocalizations::ReportAsSpam(), [view](Handle<Element> target) { view->ReportAsSpam(target); }},
            {NonGameplayLocalizations::ReportAsInappropriate(),
             [view](Handle<Element> target) { view->ReportAsInappropriate(target); }}};
}

ActivitiesView::Options ActivitiesView::BuildReportArgumentsList(Handle<Element> row) {
    const Handle<ActivitiesView> view(this);
    Options options;
    if (!IsOwnPost(row)) {
        // Yes files the post as spam; reporting it as inappropriate is offered by the options menu
        // instead.
        options.push_back({Yes(), [view](Handle<Element> target) { view->ReportAsSpam(target); }});
    }
    // No has an empty action, so the menu must accept an entry with nothing to call.
    options.push_back({No(), {}});
    return options;
}

ActivitiesView::Options ActivitiesView::BuildDeleteArgumentsList(Handle<Element> row) {
    const Handle<ActivitiesView> view(this);
    Options options;
    if (IsOwnPost(row)) {
        options.push_back({Yes(), [view](Handle<Element> target) { view->DeleteActivity(target); }});
    }
    options.push_back({No(), {}});
    return options;
}

void ActivitiesView::ReactButtonClicked(Handle<ActivityElement> row, Handle<ActivityReactButton> button) {
    if (!row->DisplayedItem) {
        return;
    }
    const CommunityActivity& activity = *row->DisplayedItem;
    // Copied, because the activity reference points into the row, which may show another post when
    // the answer comes.
    const std::string id = activity.id;
    const Handle<ActivitiesView> view(this);
    // The counts on screen change only after the server has confirmed, when this fetches the post
    // anew. A failed request leaves the row as it was.
    const auto refresh = [view, row] {
        if (view && row) {
            view->UpdateElement(row);
        }
    };
    // If the player already has a reaction on the post, a press on whichever button removes the
    // first one and adds nothing. Switching to another reaction thus takes two presses, with the
    // refresh in between: one to remove, one to add.
    if (!activity.myReactions.empty()) {
        GetSocialManager::Service().RemoveReaction(
            activity.myReactions.front(), id,
            [refresh, id] {
                refresh();
                Log::Info("ActivitiesView.ReactButtonClicked() | Removed reaction to activity: " + id);
            },
            [](const CommunityError& error) { GetSocialManager::PrintError(error, "RemoveReaction"); });
        return;
    }
    const std::string reaction = Format("{0}", button->m_reactType);
    GetSocialManager::Service().AddReaction(
        reaction, id,
        [refresh, id] {
            refresh();
            Log::Info("ActivitiesView.ReactButtonClicked() | Added reaction to activity: " + id);
        },
        [reaction](const CommunityError& error) { GetSocialManager::PrintError(error, "Reaction" + reaction); });
}

void ActivitiesView::UpdateReactions(Handle<ActivityElement> row) {
    // The conditional makes a temporary optional, which the const reference keeps alive to the end
    // of the method. A missing map and a missing type both count as 0: if the map holds 3 for one
    // type and nothing for another, the labels read 3 and 0.
    const auto& counts = row->DisplayedItem ? row->DisplayedItem->reactionsCount : std::nullopt;
    for (const Handle<ActivityReactButton>& button : row->m_reactButtons) {
        int count = 0;
        if (counts) {
            const auto found = counts->find(Format("{0}", button->m_reactType));
            count = found != counts->end() ? found->second : 0;
        }
        button->m_reactCountText->SetText(Format("{0}", count));
    }
}

void ActivitiesView::UpdateElement(Handle<Element> row) {
    RefreshRow(std::move(row));
}

void ActivitiesView::RefreshRow(Handle<Element> row) {
    const std::string id = row->DisplayedItemId();
    if (id.empty()) {
        return;
    }
    GetSocialManager::Service().GetActivity(
        id,
        [view = Handle<ActivitiesView>(this), row, id](const CommunityActivity& fresh) {
            // The row may show another post by now.
            if (view && row && row->DisplayedItemId() == id) {
                // False keeps the existing button bindings, which refer to the row and so go on
                // working with the fresh data.
                view->SetUpElement(row, fresh, false);
            }
        },
        [](const CommunityError& error) { GetSocialManager::PrintError(error, "GetActivity"); });
}

void ActivitiesView::LoadMoreBehindWelcome(SceneObject& welcome, bool openedBefore,
                                           const std::function<void(int64_t)>& markSeen, const std::string& cursor,
                                           bool updateNextCursor, bool resetScrollView) {
    if (openedBefore) {
        // Read before the welcome is hidden below; afterwards it would be false, and the first
        // load behind the welcome would not reset the scroll view.
        const bool wasWelcoming = welcome.IsActiveSelf();
        m_allowedToAutoReload = true;
        m_elementParent->Owner()->SetActive(true);
        welcome.SetActive(false);
        // Names the class so that this very LoadMore runs. If a subclass overrides LoadMore and
        // uses this helper in it, an unqualified call could come straight back here.
        ActivitiesView::LoadMore(cursor, updateNextCursor, resetScrollView || wasWelcoming);
        return;
    }
    welcome.SetActive(true);
    markSeen(1);
    m_allowedToAutoReload = false;
    // Puts the last reload one full cooldown into the past, so that the cooldown already counts as
    // over. With a cooldown of 60 seconds, at 12:00:00 it would be set to 11:59:00.
    m_lastReload = Clock::Current().LocalNow() - TimeSpan::FromSeconds(HARD_RELOAD_COOLDOWN);
    m_reloadMoreTimer = 0;
    // This path sends no request, so there is no answer to end the loading; it is ended here.
    FinishLoading();
}

int64_t ActivitiesView::NewestShownCreatedAt() const {
    // An empty list yields 1, the same value that LoadMoreBehindWelcome marks as seen. Rows
    // created at 500 and 900 yield 900. Each shown row must hold a post, as it is read directly.
    int64_t newest = 1;
    for (const Handle<ChatElement<>>& row : ShownRows()) {
        newest = std::max(newest, Cast<Element>(row)->DisplayedItem->createdAt);
    }
    return newest;
}

void ActivitiesView::ReplyTo(const CommunityActivity& activity) const {
    // Replaces whatever was typed with the mention; the trailing space lets the player write on at
    // once.
    m_chatManager->m_inputField->SetText("@" + activity.author.displayName + " ");
    m_chatManager->m_inputField->Focus();
}

void ActivitiesView::ReportAsSpam(Handle<Element> row) {
    Report(std::move(row), CommunityReportReason::Spam, "Spam", "ReportSpam");
}

void ActivitiesView::ReportAsInappropriate(Handle<Element> row) {
    Report(std::move(row), CommunityReportReason::InappropriateContent, "Inappropriate", "ReportInappropriate");
}

void ActivitiesView::Report(Handle<Element> row, CommunityReportReason reason, const std::string& text,
                            const std::string& context) {
    GetSocialManager::Service().ReportActivity(
        row->DisplayedItemId(), reason, text,
        [view = Handle<ActivitiesView>(this), row] {
            // The refresh needs both view and row, but the log line and the tooltip follow without
            // them, since the report has been accepted.
            if (view && row) {
                view->UpdateElement(row);
            }
            Log::Info("Reported activity");
            TooltipManager::GlobalMessage(NonGameplayLocalizations::UserWasReported(), std::nullopt, TooltipSeconds);
        },
        [context](const CommunityError& error) { GetSocialManager::PrintError(error, context); });
}

void ActivitiesView::DeleteActivity(Handle<Element> row) {
    GetSocialManager::Service().RemoveActivities(
        {row->DisplayedItemId()},
        [view = Handle<ActivitiesView>(this), row] {
            // The row is taken away only after the server has removed the post, so a failed
            // request leaves it in place.
            if (view && row) {
                view->DeactivateElement(row, true);
            }
            Log::Info("Removed activity");
            TooltipManager::GlobalMessage(NonGameplayLocalizations::PostDeleted(), std::nullopt, TooltipSeconds);
        },
        [](const CommunityError& error) { GetSocialManager::PrintError(error, "RemoveActivity"); });
}

bool ActivitiesView::SendInput(const std::string& input, std::function<void(bool)> postCallback) {
    GetSocialManager::Service().PostActivity(
        input, GetTarget(m_currentQuery),
        [view = Handle<ActivitiesView>(this), postCallback](const CommunityActivity& posted) {
            if (view) {
                // The first value tells whether the row was newly made. Passed on as newElement,
                // it has SetUpElement bind the buttons of a new row and leave those of a reused
                // one.
                const auto [made, row] = view->GetFreeChatElement(posted.id, true, true);
                view->SetUpElement(Cast<Element>(row), posted, made);
                view->QueueReloadTimer(true);
            }
            // Runs even when the view is gone, as does its counterpart on failure, so the caller
            // learns the outcome either way. The callback is called untested and must not be
            // empty.
            postCallback(true);
        },
        [view = Handle<ActivitiesView>(this), postCallback](const CommunityError& error) {
            GetSocialManager::PrintError(error, "PostActivity");
            if (view) {
                view->ShowPostRefusal(error);
            }
            postCallback(false);
        });
    // True says only that the request was handed over; whether the post was accepted comes later
    // through postCallback.
    return true;
}

// Picks the message by error code. Either ban code opens a dialog, with end date and reason if the
// current user carries ban details and a general text otherwise; posting too fast gives a 2-second
// tooltip. Other codes show nothing here, as SendInput has already passed the error to PrintError.
void ActivitiesView::ShowPostRefusal(const CommunityError& error) const {
    if (error.code == CommunityError::BannedFromPosting || error.code == CommunityError::BannedFromActivities) {
        const std::optional<CommunityUser> user = GetSocialManager::Service().CurrentUser();
        const std::string message = user && user->ban ? NonGameplayLocalizations::ChatBanInfo(
                                                            ShortDate(user->ban->expiration), user->ban->reason)
                                                      : NonGameplayLocalizations::GenericChatBanInfo();
        WindowManager::Show<DialogWindow>([message](DialogWindow& dialog) { dialog.Setup(message, InfoHeadline()); });
    } else if (error.code == CommunityError::PostingTooFast) {
        TooltipManager::GlobalMessage(NonGameplayLocalizations::PostingTooManyMessages(), std::nullopt, TooltipSeconds);
    }
}

} // namespace Velmor
