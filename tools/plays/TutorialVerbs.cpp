#include "tools/plays/TutorialVerbs.h"

#include <ostream>

#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/popups/GridItemPopupUIHolder.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

constexpr std::string_view HandSprite = "icon_hand";
/// Long enough to see a hand go the whole of its way once.
constexpr TimeSpan HandWatch = TimeSpan::FromMilliseconds(1600);
/// With nothing to do for this long outside the tutorials, a new player asks the errand on the screen for help.
constexpr TimeSpan IdleBeforeHelp = TimeSpan::FromSeconds(3);
/// After a touch, what it sets off is given this long to show.
constexpr TimeSpan Settle = TimeSpan::FromMilliseconds(500);
/// A hand that travels farther than this, in the world's units, shows a drag; a tapping hand only bobs.
constexpr float DragDistance = 0.6f;
/// How far beyond its fingertip a hand can point, as a share of the screen's shorter side.
constexpr float Reach = 0.1f;
constexpr float ReachStep = 2;

/// A hand as it is drawn: where its fingertip is on the screen, and which way its finger points. A hand in the world
/// also has its fingertip's point there.
struct Hand {
    Vector2 tip;
    Vector2 direction;
    std::optional<Vector3> inWorld;
};

/// What a finger goes to touch.
struct Target {
    Vector2 point;
    std::string name;
};

/// A tap, or a drag when it has an end.
struct Move {
    std::string what;
    Vector2 from;
    std::optional<Vector2> to;
    /// It answers a hand or a tutorial's own button; made again and again, it shows that nothing moves on.
    bool guided = false;
};

bool IsOnScreen(Vector2 point) {
    return Rect::FromCorners({}, World::ScreenSize()).Contains(point);
}

bool ShowsHand(Ptr<const Sprite> sprite) {
    return sprite && sprite->key == HandSprite;
}

std::optional<Hand> WorldHand(const SpriteRenderer& renderer) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !renderer.IsActiveAndEnabled() || !ShowsHand(renderer.GetSprite())) {
        return std::nullopt;
    }
    // The picture's pivot is the fingertip, and the finger points up the picture.
    const Transform& transform = *renderer.GetTransform();
    const Vector3 tip = camera->WorldToScreen(transform.Position());
    const Vector3 ahead = camera->WorldToScreen(transform.PointToWorld({0, 1, 0}));
    if (tip.z <= 0 || !IsOnScreen(tip) || Vector2(ahead) == Vector2(tip)) {
        return std::nullopt;
    }
    return Hand{Vector2(tip), glm::normalize(Vector2(ahead - tip)), transform.Position()};
}

/// Only a prompt's hand points: the one on a tutorial's card is a picture.
std::optional<Hand> InterfaceHand(const Image& image) {
    if (!image.IsActiveAndEnabled() || !image.IsShown() || !ShowsHand(image.GetSprite()) ||
        !image.Owner()->FindInParents<Prompt>()) {
        return std::nullopt;
    }
    const Transform& transform = *image.GetTransform();
    const Vector2 tip(transform.PointToWorld({}));
    const Vector2 ahead(transform.PointToWorld({0, 1, 0}));
    if (!IsOnScreen(tip) || ahead == tip) {
        return std::nullopt;
    }
    return Hand{tip, glm::normalize(ahead - tip), std::nullopt};
}

std::optional<Hand> ShownHand() {
    for (const Handle<Image>& image : World::FindAll<Image>()) {
        if (const std::optional<Hand> hand = InterfaceHand(*image)) {
            return hand;
        }
    }
    for (const Handle<SpriteRenderer>& renderer : World::FindAll<SpriteRenderer>()) {
        if (const std::optional<Hand> hand = WorldHand(*renderer)) {
            return hand;
        }
    }
    return std::nullopt;
}

/// Whether a finger at its middle presses it, and nothing of the interface in front. A card that stands in the world
/// takes the finger before the world behind it does.
bool IsReachable(const Control& control) {
    if (!control.IsActiveAndEnabled() || !control.IsShown() || !control.IsInteractable()) {
        return false;
    }
    const Handle<SceneObject> hit = Input::UiAt(control.ScreenRect().Center());
    return !hit || hit->FindInParents<Control>().Get() == &control;
}

std::string TextOf(const Control& control) {
    const Handle<Label> label = control.Owner()->FindInChildren<Label>();
    return label && label->IsShown() ? std::string(Trim(label->PlainText())) : "";
}

std::string NameOf(const Control& control) {
    const std::string text = TextOf(control);
    return text.empty() ? control.Owner()->Name() : Format("\"{0}\"", text);
}

/// A board item by its design and its place, anything else by its path.
std::string NameOf(const SceneObject& object) {
    const Handle<GridItemMB> view = object.FindInParents<GridItemMB>();
    const Ptr<const GridTile> tile = view ? view->m_gridItem->MainGridTile() : nullptr;
    return tile ? Format("{0} at {1}", view->m_gridItem->componentData->Name, tile->position) : object.Path();
}

/// The first thing along the finger, from its tip: the middle of a control, or the point of something in the world.
std::optional<Target> PointedAt(const Hand& hand) {
    const float reach = Reach * std::min(World::ScreenSize().x, World::ScreenSize().y);
    for (float along = 0; along <= reach; along += ReachStep) {
        const Vector2 at = hand.tip + along * hand.direction;
        if (!IsOnScreen(at)) {
            break;
        }
        if (const Handle<SceneObject> hit = Input::UiAt(at)) {
            const Handle<Control> control = hit->FindInParents<Control>();
            if (control && IsReachable(*control)) {
                return Target{control->ScreenRect().Center(), NameOf(*control)};
            }
            continue;
        }
        if (const Handle<Collider> collider = hand.inWorld ? Collider::At(at) : nullptr) {
            return Target{at, NameOf(*collider->Owner())};
        }
    }
    return std::nullopt;
}

/// The text of a label that is shown, found by its name or the end of its path.
std::string ShownLabelText(std::string_view path) {
    for (const Handle<Label>& label : World::FindAll<Label>()) {
        if (label->IsEnabled() && label->IsShown() && ("/" + label->Owner()->Path()).ends_with(Format("/{0}", path))) {
            return std::string(Trim(ReplaceAll(label->PlainText(), "\n", " ")));
        }
    }
    return "";
}

template <class Manager>
std::string CardOf(const Manager& manager) {
    const Handle<Label>& card = manager.m_helpText;
    return card && card->IsActiveAndEnabled() && card->IsShown() ? Format(": \"{0}\"", Trim(card->PlainText())) : "";
}

/// When each tutorial was first seen under way, over all the follows of a play.
struct Sightings {
    std::optional<DateTime> board;
    std::optional<DateTime> shop;
};

/// Plays as a new player who does what the tutorials show, and only that: it watches the hand and answers it with a
/// finger, reads the story on, takes the obvious way out of a window, and outside the tutorials asks the errand on the
/// screen for help when nothing is shown.
class Follower final : public Object {
public:
    Follower(Driver& driver, Sightings& seen) : m_driver(driver), m_seen(seen), m_started(driver.GetClock().UtcNow()) {
        MergeMapTutorialManager::OnTutorialFinished->Add(this, [this] { Finished(m_boardDone); });
        ShopTutorialManager::OnTutorialFinished->Add(this, [this] { Finished(m_shopDone); });
    }

    /// Until the shop's tutorial has ended, or the board's if `boardOnly`, or else until `until` is shown, or until
    /// the player holds at least `held` of a resource.
    void Follow(bool boardOnly, const std::optional<std::string>& until, const std::optional<ResourceAmount>& held) {
        const auto isDone = [&] {
            if (held) {
                return Holds(*held);
            }
            return (boardOnly ? m_boardDone : m_shopDone) || (until && IsTextShown(*until));
        };
        while (!isDone()) {
            std::optional<Move> move;
            m_driver.Await([&] {
                move = Look();
                return move || isDone() ? "" : m_problem;
            });
            if (move && !isDone()) {
                Make(*move);
            }
        }
        if (m_shopDone) {
            Report("the shop's tutorial", *m_shopDone, m_seen.shop);
        }
    }

private:
    static bool Holds(const ResourceAmount& held) {
        if (!SaveManager::Loaded()) {
            return false;
        }
        const Ref<ResourceRecord> record = ResourceSaveData::Instance().inventory->GetRecord(held.resource);
        return record && record->GetAmount() >= held.amount;
    }

    void Finished(std::optional<TimeSpan>& done) {
        if (!done) {
            done = Now() - m_driver.Options().start;
            if (&done == &m_boardDone) {
                Report("the board's tutorial", *done, m_seen.board);
            }
        }
    }

    /// How long the tutorial took from the first sight of it, and how far into the play it ended.
    void Report(std::string_view tutorial, TimeSpan end, std::optional<DateTime> since) const {
        const TimeSpan took = end - ((since ? *since : m_started) - m_driver.Options().start);
        m_driver.Output() << Format("followed {0} to its end: {1:.1f} s, ended {2:.1f} s into the play\n", tutorial,
                                    took.TotalSeconds(), end.TotalSeconds());
    }

    DateTime Now() const { return m_driver.GetClock().UtcNow(); }

    std::string Step() const {
        if (MergeMapTutorialManager::HasActiveTutorial()) {
            const MergeMapTutorialManager& manager = *MergeMapTutorialManager::Instance();
            return Format("step {0} of the board's tutorial{1}", manager.StepIndex() + 1, CardOf(manager));
        }
        if (ShopTutorialManager::HasActiveTutorial()) {
            const ShopTutorialManager& manager = *ShopTutorialManager::Instance();
            return Format("step {0} of the shop's tutorial{1}", manager.StepIndex() + 1, CardOf(manager));
        }
        const std::string errand = ShownLabelText("MainMission/Description");
        return errand.empty() ? "between the tutorials" : Format("the errand \"{0}\"", errand);
    }

    /// What to do now, if anything; otherwise m_problem says why not.
    std::optional<Move> Look() {
        if (!m_seen.board && MergeMapTutorialManager::HasActiveTutorial()) {
            m_seen.board = Now();
        }
        if (!m_seen.shop && ShopTutorialManager::HasActiveTutorial()) {
            m_seen.shop = Now();
        }
        const std::optional<Hand> hand = ShownHand();
        if (!hand) {
            m_watched.clear();
            m_misread.clear();
        }
        if (!WindowManager::GetCurrentWindow()) {
            m_pressedInWindows.clear();
        }
        if (EventSystemController::EventSystemIsEnabled() || WindowManager::IsLoadingWindow()) {
            m_problem = Step() + ": input is blocked";
            m_idleSince = Now();
            return std::nullopt;
        }
        if (std::optional<Move> move = StoryMove()) {
            return move;
        }
        if (std::optional<Move> move = WindowMove()) {
            return move;
        }
        if (std::optional<Move> move = ItemPopupMove()) {
            return move;
        }
        if (hand) {
            return Watch(*hand);
        }
        if (std::optional<Move> move = TutorialButtonMove()) {
            return move;
        }
        return AskForHelp();
    }

    /// The story's line waits for a tap once its arrow shows; an answer is chosen from the top.
    std::optional<Move> StoryMove() {
        for (const std::string_view option : {"Option1", "NextLine"}) {
            const bool waits = option == "Option1" || IsObjectShown("TextBox/Panel/More");
            if (const Aim aim = AimAt(option); waits && aim.point) {
                return Move{Format("the story at \"{0}\"", ShownLabelText("SpokenLine")), *aim.point};
            }
        }
        return std::nullopt;
    }

    /// Whether the button is on the same card as that text.
    static bool IsBeside(const Button& button, std::string_view text) {
        constexpr int CardDepth = 3;
        Handle<Transform> card = button.GetTransform();
        for (int depth = 0; depth < CardDepth && !text.empty() && (card = card->Parent()); ++depth) {
            const std::vector<Handle<Label>> labels = card->Owner()->FindAllInChildren<Label>();
            if (CountOf(Where(labels, [](const Handle<Label>& label) { return Trim(label->PlainText()) == "Go"; })) >
                1) {
                return false;
            }
            if (Any(labels, [&](const Handle<Label>& label) {
                    return Trim(ReplaceAll(label->PlainText(), "\n", " ")) == text;
                })) {
                return true;
            }
        }
        return false;
    }

    /// A newcomer takes the way on of the errand that was asked about, else the window's own button lowest down, else
    /// its close button. A button that was pressed once while windows have been open is not pressed again: what it
    /// did is done, or it cannot be done now, so the window is closed instead.
    std::optional<Move> WindowMove() {
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        if (!window) {
            return std::nullopt;
        }
        const std::vector<Handle<Button>> buttons =
            Where(window->Owner()->FindAllInChildren<Button>(),
                  [](const Handle<Button>& button) { return IsReachable(*button) && !TextOf(*button).empty(); });
        const std::vector<Handle<Button>> ways =
            Where(buttons, [](const Handle<Button>& button) { return TextOf(*button) == "Go"; });
        Handle<Button> chosen =
            FirstOrDefault(ways, [&](const Handle<Button>& button) { return IsBeside(*button, m_askedAbout); });
        if (!chosen && !ways.empty()) {
            chosen = ways.front();
        }
        for (const Handle<Button>& button : ways.empty() ? buttons : std::vector<Handle<Button>>()) {
            if (!chosen || button->ScreenRect().Center().y < chosen->ScreenRect().Center().y) {
                chosen = button;
            }
        }
        const Aim close = AimAt("CloseButton");
        const std::string pressed = chosen ? Format("{0} in {1}", NameOf(*chosen), window->ClassName()) : "";
        if (chosen && (!Contains(m_pressedInWindows, pressed) || !close.point)) {
            m_pressedInWindows.push_back(pressed);
            return Move{Format("{0}: {1}", Step(), pressed), chosen->ScreenRect().Center()};
        }
        if (!close.point) {
            m_problem = Format("{0}: the window {1} shows no way on", Step(), window->ClassName());
            return std::nullopt;
        }
        return Move{Format("{0}: closes {1}", Step(), window->ClassName()), *close.point};
    }

    /// The popup over a board item offers what the item can do, on its one button.
    std::optional<Move> ItemPopupMove() {
        if (!GridItemPopupUIHolder::IsShowing()) {
            return std::nullopt;
        }
        const Aim button = AimAt("PopupButton");
        if (!button.point) {
            return std::nullopt;
        }
        return Move{Format("{0}: presses the item's popup", Step()), *button.point};
    }

    /// A hand is watched until it has gone its whole way: one that travels shows a drag from its start to its end, one
    /// that stays shows a tap.
    std::optional<Move> Watch(const Hand& hand) {
        m_idleSince = Now();
        if (m_watched.empty()) {
            m_watchedSince = Now();
        }
        m_watched.push_back(hand);
        if (Now() - m_watchedSince < HandWatch) {
            // A hand that was read as pointing astray is watched again, and stays the problem until it is read anew.
            m_problem = m_misread.empty() ? Step() + ": the hand is being watched" : m_misread;
            return std::nullopt;
        }
        std::optional<Move> move = ReadHand();
        m_misread = move ? "" : m_problem;
        return move;
    }

    std::optional<Move> ReadHand() {
        const std::vector<Hand> seen = std::exchange(m_watched, {});
        size_t start = 0;
        size_t end = 0;
        float farthest = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            for (size_t j = i + 1; j < seen.size(); ++j) {
                const float apart =
                    seen[i].inWorld && seen[j].inWorld ? glm::distance(*seen[i].inWorld, *seen[j].inWorld) : 0;
                if (apart > farthest) {
                    farthest = apart;
                    start = i;
                    end = j;
                }
            }
        }
        if (farthest < DragDistance) {
            const std::optional<Target> target = PointedAt(seen.back());
            if (!target) {
                m_problem = Step() + ": the hand points at nothing";
                return std::nullopt;
            }
            return Move{Format("{0}: taps {1}", Step(), target->name), target->point, std::nullopt, true};
        }
        // It glides from its start to its end, and jumps back.
        const Vector2 way = seen[end].tip - seen[start].tip;
        float forward = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            const Vector2 step = seen[i].tip - seen[i - 1].tip;
            if (glm::length(step) < glm::length(way) / 3) {
                forward += glm::dot(step, way);
            }
        }
        if (forward < 0) {
            std::swap(start, end);
        }
        const std::optional<Target> from = PointedAt(seen[start]);
        const std::optional<Target> to = PointedAt(seen[end]);
        if (!from || !to) {
            m_problem = Format("{0}: the hand {1} at nothing", Step(), from ? "ends" : "starts");
            return std::nullopt;
        }
        return Move{Format("{0}: drags {1} to {2}", Step(), from->name, to->name), from->point,
                    seen[end].tip + (from->point - seen[start].tip), true};
    }

    /// A button that a tutorial shows of its own, such as its card's button, or the card of the customer it brings.
    std::optional<Move> TutorialButtonMove() {
        const Handle<ShopTutorialManager>& shop = ShopTutorialManager::Instance();
        if (!shop || !ShopTutorialManager::HasActiveTutorial()) {
            return std::nullopt;
        }
        for (const Handle<Button>& button : shop->Owner()->FindAllInChildren<Button>()) {
            if (IsReachable(*button)) {
                m_idleSince = Now();
                return Move{Format("{0}: taps {1}", Step(), NameOf(*button)), button->ScreenRect().Center(),
                            std::nullopt, true};
            }
        }
        return std::nullopt;
    }

    std::optional<Move> AskForHelp() {
        if (MergeMapTutorialManager::HasActiveTutorial() || ShopTutorialManager::HasActiveTutorial()) {
            m_idleSince = Now();
            m_problem = Step() + ": nothing is shown to do";
            return std::nullopt;
        }
        if (Now() - m_idleSince < IdleBeforeHelp) {
            m_problem = Step() + ": nothing is shown to do";
            return std::nullopt;
        }
        const Aim errand = AimAt("MissionPreview");
        if (!errand.point) {
            m_problem = Step() + ": nothing is shown to do, and no errand to ask: " + errand.obstacle;
            return std::nullopt;
        }
        m_idleSince = Now();
        const std::string about = ShownLabelText("MainMission/Description");
        const std::string progress = Progress();
        if (about != m_askedAbout || progress != m_progressWhenAsked) {
            m_askedAbout = about;
            m_progressWhenAsked = progress;
            m_askedSince = Now();
        } else if (Now() - m_askedSince > m_driver.Patience()) {
            throw PlayFailure(Step() + ": its help leads round, and nothing moves on");
        }
        return Move{Step() + ": asks for help", *errand.point};
    }

    /// What following an errand's help can change: the errands, what the player has, and the board.
    static std::string Progress() {
        if (!SaveManager::Loaded()) {
            return "";
        }
        const PlayerSave& save = SaveManager::SaveInstance();
        const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
        return ToJson(save.missionSaveData, settings) + ToJson(save.resourceSaveData->inventory, settings) +
               ToJson(save.gridSaveData, settings);
    }

    /// A guided move that is made again and again for longer than the play's patience moves nothing on.
    void Make(const Move& move) {
        const Vector2 from = FlipOnScreen(move.from);
        m_driver.Output() << Format("{0:.1f} s: {1}, pixel {2:.0f},{3:.0f}\n",
                                    (Now() - m_driver.Options().start).TotalSeconds(), move.what, from.x, from.y);
        if (move.guided) {
            if (move.what != m_lastGuided) {
                m_lastGuided = move.what;
                m_lastGuidedSince = Now();
            } else if (Now() - m_lastGuidedSince > m_driver.Patience()) {
                throw PlayFailure(move.what + ": nothing moves on");
            }
        }
        if (move.to) {
            m_driver.Drag(move.from, *move.to);
        } else {
            m_driver.Tap(move.from);
        }
        m_driver.RunFor(Settle);
        m_idleSince = Now();
    }

    Driver& m_driver;
    Sightings& m_seen;
    DateTime m_started;
    /// Since the play began.
    std::optional<TimeSpan> m_boardDone;
    std::optional<TimeSpan> m_shopDone;
    std::string m_problem;
    std::vector<Hand> m_watched;
    /// Why the hand that is watched could not be followed when it was last read.
    std::string m_misread;
    DateTime m_watchedSince;
    DateTime m_idleSince = m_started;
    std::string m_lastGuided;
    /// The errand on the screen when help was last asked for, how far the game was then, and since when help about it
    /// has been asked for with nothing gained.
    std::string m_askedAbout;
    std::string m_progressWhenAsked;
    DateTime m_askedSince;
    /// The windows' buttons pressed since no window was open.
    std::vector<std::string> m_pressedInWindows;
    DateTime m_lastGuidedSince;
};

void Follow(Driver& driver, PlayLine& line, Sightings& seen, bool boardOnly) {
    std::optional<std::string> until;
    std::optional<ResourceAmount> held;
    if (line.Accept("until holding")) {
        const std::string name = line.Word();
        held = ResourceAmount(Resource::instances[name], line.Number());
    } else if (line.Accept("until")) {
        until = line.Word();
    }
    Follower(driver, seen).Follow(boardOnly, until, held);
}

} // namespace

void AddTutorialVerbs(DriveGame& game) {
    const auto seen = std::make_shared<Sightings>();
    game.verbs["follow tutorials"] = [seen](Driver& driver, PlayLine& line) { Follow(driver, line, *seen, false); };
    game.verbs["follow board tutorial"] = [seen](Driver& driver, PlayLine& line) { Follow(driver, line, *seen, true); };
}

} // namespace Velmor
