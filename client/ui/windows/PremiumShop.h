#pragma once

namespace Velmor {

/// The tabs of the premium shop that make up for a shortage.
enum class PremiumTab { Gold, Gem };

/// Opens the premium shop, a window of the live-ops feature known here by its template, at that tab.
void ShowPremiumShop(PremiumTab tab);

} // namespace Velmor
