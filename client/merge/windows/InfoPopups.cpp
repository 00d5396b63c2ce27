/*
 * Explains workers on two pages, one shown at a time, and registers a second window that has no
 * behaviour of its own. The button flips the remembered page and runs OnShow again, which redraws
 * everything from it. OnHide releases the indicator's sprite but keeps the page, so the same
 * window object next opens where it was left.
 */
#include "client/merge/windows/InfoPopups.h"

#include "client/frame/assets/ContentLoader.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"

namespace Velmor {

void ExpansionOrbInfoPopup::Describe(Type<ExpansionOrbInfoPopup>& type) {
    type.Base<Window>();
}

void WorkerInfoPopup::Describe(Type<WorkerInfoPopup>& type) {
    type.Base<Window>()
        .Field("m_ScrapYardEntry", &WorkerInfoPopup::m_ScrapYardEntry)
        .Field("m_HouseEntry", &WorkerInfoPopup::m_HouseEntry)
        .Field("m_swapInfoIndicator", &WorkerInfoPopup::m_swapInfoIndicator)
        .Field("m_scrapyardSprite", &WorkerInfoPopup::m_scrapyardSprite)
        .Field("m_houseSprite", &WorkerInfoPopup::m_houseSprite)
        .Operation("ChangeInfoButtonPressed", &WorkerInfoPopup::ChangeInfoButtonPressed);
}

void WorkerInfoPopup::ChangeInfoButtonPressed() {
    m_workerInfoEntry =
        m_workerInfoEntry == WorkerInfoEntry::House ? WorkerInfoEntry::Scrapyard : WorkerInfoEntry::House;
    OnShow();
}

void WorkerInfoPopup::OnShow() {
    const bool showsHouse = m_workerInfoEntry == WorkerInfoEntry::House;
    m_HouseEntry->SetActive(showsHouse);
    m_ScrapYardEntry->SetActive(!showsHouse);
    // The indicator pictures the other page, the one the button leads to: on the house page it
    // shows the scrapyard.
    ContentLoader::SetSprite(showsHouse ? m_scrapyardSprite : m_houseSprite, m_swapInfoIndicator);
}

void WorkerInfoPopup::OnHide() {
    ContentLoader::ReleaseSprite(m_swapInfoIndicator);
}

} // namespace Velmor
