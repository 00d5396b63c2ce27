/*
 * Remembers completed guides as a list of identifiers, and for each tip its last showing and
 * whether the player has had enough of it. A guide is done for good, while a tip may come back on
 * a later day.
 */
#include "client/frame/save/ClientGuideSaveData.h"

#include "client/frame/save/FirstTimeGuide.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "core/time/Clock.h"
#include "engine/state/missions/MissionContainer.h"

namespace Velmor {

void ClientGuideSaveData::GuidingTipSave::Describe(Type<GuidingTipSave>& type) {
    type.Field("m_lastShown", &GuidingTipSave::m_lastShown)
        .Field("m_dontShowThisAgain", &GuidingTipSave::m_dontShowThisAgain);
}

void ClientGuideSaveData::Describe(Type<ClientGuideSaveData>& type) {
    type.Field("m_completedGuides", &ClientGuideSaveData::m_completedGuides)
        .Field("m_tips", &ClientGuideSaveData::m_tips);
}

bool ClientGuideSaveData::HasCompletedFirstTimeGuide(const FirstTimeGuide& guide, const MissionContainer& missions) {
    // The list is asked first, so a recorded guide needs no mission lookup. A skip mission that is
    // not found counts as not completed.
    if (Contains(m_completedGuides, guide.m_identifier)) {
        return true;
    }
    const Ptr<const MissionDescription> skipMission = guide.SkipMission();
    if (!skipMission || !missions.IsMissionCompleted(skipMission)) {
        return false;
    }
    AddCompletedFirstTimeGuide(guide);
    return true;
}

void ClientGuideSaveData::AddCompletedFirstTimeGuide(const FirstTimeGuide& guide) {
    if (!Contains(m_completedGuides, guide.m_identifier)) {
        m_completedGuides.push_back(guide.m_identifier);
    }
}

void ClientGuideSaveData::TriggerTipAsShown(const std::string& tipIdentifier) {
    m_tips[tipIdentifier].m_lastShown = Clock::Current().LocalNow();
}

void ClientGuideSaveData::SetTipToNotShowAgain(const std::string& tipIdentifier) {
    // A tip without an entry gets one with a default date; the flag alone then holds it back.
    m_tips[tipIdentifier].m_dontShowThisAgain = true;
}

bool ClientGuideSaveData::ShouldShowTip(const std::string& tipIdentifier) const {
    if (!m_tips.contains(tipIdentifier)) {
        return true;
    }
    const GuidingTipSave& tip = m_tips.at(tipIdentifier);
    // Calendar dates are compared, not elapsed hours: a tip shown at 23:59 may return at 00:01. If
    // the device's clock is set back a day, it stays hidden until the date passes the stored one.
    return !tip.m_dontShowThisAgain && tip.m_lastShown.Date() < Clock::Current().LocalNow().Date();
}

} // namespace Velmor
