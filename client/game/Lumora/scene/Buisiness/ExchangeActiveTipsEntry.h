#pragma once

namespace tessel {

// The exchange page's checks as the dots of the hub's pages 4, 5 and 7 to 17.
// Called after every page of the hub is entered, since entering a page
// replaces its dot check.
void enterExchangeActiveTips();

} // namespace tessel
