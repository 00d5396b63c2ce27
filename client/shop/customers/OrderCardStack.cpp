#include "client/shop/customers/OrderCardStack.h"

#include <algorithm>

#include "client/shop/customers/CustomerMB.h"
#include "client/ui/hud/HudClearance.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

/// Screen pixels between two stacked cards.
constexpr float CardGap = 6;
constexpr float MaxLift = 3;
/// How far a card rises to see how it moves on the screen.
constexpr float Probe = 0.25f;
/// The share of the way to its place that a card covers in a second; about a quarter second to settle.
constexpr float SettleRate = 14;
/// How long the camera rests before the cards look whether the interface hides them.
constexpr float ClearingCheckSeconds = 0.5f;
/// How far a card goes aside at most, as a share of the screen's smaller side.
constexpr float ClearingReach = 0.45f;
/// Nearer the camera than this, a card shrinks as it comes closer, so that a close look at the shop is not one at its
/// cards: at the nearest zoom a card is seen a little larger than from the usual distance.
constexpr float FullSizeDepth = 8;

bool Covers(const Rect& a, const Rect& b, float gap) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() + gap && b.y < a.YMax() + gap;
}

} // namespace

std::span<const float> OrderCardStack::Lifts(size_t count, const Measure& measure, float gap, float maxLift) {
    std::vector<float>& lifts = m_lifts;
    std::vector<Rect>& placed = m_placed;
    lifts.clear();
    placed.clear();
    for (size_t card = 0; card < count; ++card) {
        float lift = 0;
        // Seen in perspective a card grows or shrinks as it rises, so each step measures it again where it is. A step
        // clears one card below it, and a few more make up for the perspective.
        for (size_t step = 0; step < placed.size() + 3; ++step) {
            const Rect at = measure(card, lift);
            const auto covered =
                std::ranges::find_if(placed, [&](const Rect& other) { return Covers(at, other, gap); });
            if (covered == placed.end()) {
                break;
            }
            const Rect probed = measure(card, lift + Probe);
            const bool up = probed.y > at.y;
            // The foot of a card that rises up the screen, or its head if the screen counts downwards.
            const float rise = (up ? probed.y - at.y : at.YMax() - probed.YMax()) / Probe;
            if (rise <= 0 || lift >= maxLift) {
                break;
            }
            const float needed = up ? covered->YMax() + gap - at.y : at.YMax() - (covered->y - gap);
            // Just past the edge, so that the next measure does not find the card still touching.
            lift = std::min(maxLift, lift + needed / rise + 1e-3f);
        }
        placed.push_back(measure(card, lift));
        lifts.push_back(lift);
    }
    return lifts;
}

void OrderCardStack::Arrange(std::span<const Handle<CustomerMB>> customers, const Camera& camera, float deltaSeconds) {
    for (const Handle<CustomerMB>& customer : customers) {
        if (customer && customer->CardShows()) {
            m_shown.push_back(customer);
        } else if (customer) {
            customer->ForgetCardLift();
        }
    }
    const Vector3 eye = camera.GetTransform()->Position();
    std::ranges::sort(m_shown, {}, [&](const Handle<CustomerMB>& customer) {
        return glm::distance(eye, customer->GetTransform()->Position());
    });
    for (const Handle<CustomerMB>& customer : m_shown) {
        const float depth = glm::distance(eye, customer->Card()->Position());
        customer->SizeCard(std::min(1.0f, depth / FullSizeDepth));
        m_from.push_back(customer->CardLift());
        m_asideFrom.push_back(customer->CardAside());
        m_lifted.push_back(customer->CardLifted());
    }
    const std::span<const float> lifts = Lifts(
        m_shown.size(),
        [this](size_t card, float lift) {
            m_shown[card]->LiftCard(lift);
            return m_shown[card]->CardFace()->ScreenRect();
        },
        CardGap, MaxLift);
    const Quaternion eyeTurn = camera.GetTransform()->Rotation();
    const Vector2 screen = World::ScreenSize();
    const bool atRest = eye == std::exchange(m_eye, eye) && eyeTurn == std::exchange(m_eyeTurn, eyeTurn) &&
                        screen == std::exchange(m_screen, screen);
    m_sinceCleared = atRest ? m_sinceCleared + deltaSeconds : 0;
    m_clearedThisRest = m_clearedThisRest && atRest;
    // A search asks every widget of the screen about many points, which costs several frames' worth of work: it is
    // made once the camera has come to rest, and again only when other cards come into sight.
    const bool othersShow = !std::ranges::is_permutation(m_shown, m_clearedFor);
    if (atRest && m_sinceCleared >= ClearingCheckSeconds && (!m_clearedThisRest || othersShow)) {
        m_clearedThisRest = true;
        m_clearedFor.assign(m_shown.begin(), m_shown.end());
        FindClearings(lifts, camera);
    }
    const float share = std::min(1.0f, deltaSeconds * SettleRate);
    for (size_t i = 0; i < m_shown.size(); ++i) {
        // A card that has just come into sight goes straight to its place.
        const Vector3 aside = m_shown[i]->m_cardClearing;
        const float start = m_lifted[i] ? m_from[i] : lifts[i];
        const Vector3 asideStart = m_lifted[i] ? m_asideFrom[i] : aside;
        m_shown[i]->LiftCard(start + (lifts[i] - start) * share, asideStart + (aside - asideStart) * share);
    }
    m_shown.clear();
    m_from.clear();
    m_asideFrom.clear();
    m_lifted.clear();
}

void OrderCardStack::FindClearings(std::span<const float> lifts, const Camera& camera) {
    const Vector2 screen = World::ScreenSize();
    const float reach = std::min(screen.x, screen.y) * ClearingReach;
    m_clearFaces.clear();
    for (size_t i = 0; i < m_shown.size(); ++i) {
        CustomerMB& customer = *m_shown[i];
        customer.LiftCard(lifts[i]);
        const Rect face = customer.CardFace()->ScreenRect();
        const Vector2 shift = HudClearance::ShiftIntoClear(face, reach, m_clearFaces);
        customer.m_cardClearing = HudClearance::WorldShiftOf(shift, customer.Card()->Position(), camera);
        m_clearFaces.push_back(face.Moved(shift));
    }
}

} // namespace Velmor
