#pragma once

#include <string>
#include <vector>

#include "client/frame/save/ClientSaveSections.h"

namespace Velmor {

class MissionContainer;
struct FirstTimeGuide;

/// Which first-time guides and guiding tips the player has seen.
class ClientGuideSaveData final : public ClientSaveData<ClientGuideSaveData> {
public:
    struct GuidingTipSave {
        static void Describe(Type<GuidingTipSave>& type);

        DateTime m_lastShown;
        bool m_dontShowThisAgain = false;
    };

    static void Describe(Type<ClientGuideSaveData>& type);

    /// A guide whose skip mission is completed counts too, and is recorded from then on.
    bool HasCompletedFirstTimeGuide(const FirstTimeGuide& guide, const MissionContainer& missions);
    void AddCompletedFirstTimeGuide(const FirstTimeGuide& guide);

    void TriggerTipAsShown(const std::string& tipIdentifier);
    void SetTipToNotShowAgain(const std::string& tipIdentifier);
    /// At most once per calendar day.
    bool ShouldShowTip(const std::string& tipIdentifier) const;

private:
    std::vector<std::string> m_completedGuides;
    OrderedMap<std::string, GuidingTipSave> m_tips;
};

} // namespace Velmor
