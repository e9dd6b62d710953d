/*
 * Builds the three daily packages of the first-charge gift and the login state that goes with
 * them. addConf writes items, then packages, then the rows naming the packages, all through one
 * ConfBuilder; setLogin touches only the login data. The two day-one lists repeat what addConf
 * puts into the first package, so the three must change together.
 */
#include "FirstChargeFixtures.h"

#include "ChargeGiftFixtures.h"
#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "SocialGameCommDef.h"

namespace tessel {

namespace first_charge_fixtures {

// Items 1001 to 1999 are plain items (the three here drawn with common icons 72,
// 30 and 13); 20000 + n is general n, 30000 + n equipment n's fragment, 40000 +
// n beauty n.
const int32_t kItem = 1971, kGeneral = 20001, kFragment = 30303, kBeauty = 41001;
// Names and icons share an index: entry k belongs to item 1971 + k.
const char* const kItemNames[] = {"回春丹", "修炼丹", "悟道丹"};
const char* const kItemIcons[] = {"72", "30", "13"};

// The package's own item carries the package id, the same id addConf uses as its key in
// packetInfos.
ORVL::TPacketInfoCF packet(int32_t id, const std::vector<ORVL::TPacketItemCF>& contents) {
    ORVL::TPacketInfoCF p;
    p.item.itemId = id;
    p.item.itemKind = 1;
    p.items = contents;
    return p;
}

} // namespace first_charge_fixtures

namespace fcfx = first_charge_fixtures;
using ORVL::fixtures::packetContent;

// Must keep the order of the first package's contents in addConf.
std::vector<int32_t> FirstChargeFixtures::dayOneItems() {
    return {fcfx::kItem, fcfx::kGeneral, fcfx::kFragment};
}

// Highest show order first: the general has 9, the item 5 and the fragment 1.
std::vector<int32_t> FirstChargeFixtures::dayOneShown() {
    return {fcfx::kGeneral, fcfx::kItem, fcfx::kFragment};
}

void FirstChargeFixtures::addConf(ORVL::TConfData& conf, int32_t rows) {
    ConfBuilder b(conf);
    for (int32_t k = 0; k < 3; ++k) {
        b.item(fcfx::kItem + k, fcfx::kItemNames[k]);
        b.edit([k](ORVL::TConfData& c) { c.itemInfos[fcfx::kItem + k].iconId = fcfx::kItemIcons[k]; });
    }
    // The last argument of packetContent is the show order, here 5, 9 and 1, so list order and
    // shown order differ.
    b.put(&ORVL::TConfData::packetInfos, dayPacket(1),
          fcfx::packet(dayPacket(1), {packetContent(fcfx::kItem, 10, 5), packetContent(fcfx::kGeneral, 1, 9),
                                      packetContent(fcfx::kFragment, 5, 1)}));
    b.put(&ORVL::TConfData::packetInfos, dayPacket(2),
          fcfx::packet(dayPacket(2), {packetContent(fcfx::kBeauty, 1, 3), packetContent(fcfx::kItem + 1, 20, 8)}));
    b.put(&ORVL::TConfData::packetInfos, dayPacket(3),
          fcfx::packet(dayPacket(3), {packetContent(fcfx::kItem + 2, 30, 2), packetContent(fcfx::kGeneral + 1, 1, 6),
                                      packetContent(fcfx::kFragment + 1, 8, 4)}));
    // Has to run before the loop below, or old rows would stay among the new ones.
    b.edit([](ORVL::TConfData& c) { c.firstChargeGifts.clear(); });
    // Bounded by both rows and kDays: 2 gives days 1 and 2, 5 still gives three, and 0 leaves the
    // table empty. All three packages exist in each case.
    for (int32_t day = 1; day <= rows && day <= kDays; ++day)
        b.add(&ORVL::TConfData::firstChargeGifts, ORVL::fixtures::firstChargeRow(dayPacket(day)));
    conf = b.build();
}

void FirstChargeFixtures::setLogin(ORVL::TLoginDataOut& login, int32_t chargeTime,
                                   const std::map<int32_t, bool>& takenByDay) {
    // Both fields are replaced as a whole, so states from an earlier call do not linger.
    login.firstChargeTime = chargeTime;
    login.firstChargeGifts = ORVL::fixtures::firstChargeStates(takenByDay);
}

} // namespace tessel
