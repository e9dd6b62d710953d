/*
 * Grows a filled player with the favour and intimacy cases, configuration rows first and then the
 * holdings that refer to them; both halves append to lists, so running either twice leaves
 * duplicates.
 */
#include "BeautyPlayer.h"

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

void BeautyPlayer::addIntimacyConf(ORVL::TConfData& c) {
    ConfBuilder b(std::move(c));
    b.item(ORVL::ITEMID_REDFLOWER, "红花")
        .commConf(ORVLDef::BEAUTY_GIVEFLOWER_GETLOVER, std::to_string(kFavourPerFlower))
        .commConf(ORVLDef::PET_FEMALE_MAX_STATUS, "3");
    // The builder took the configuration by move, so it has to be handed back to c before c's maps
    // are touched; the rows below then go in directly.
    c = b.build();
    c.itemInfos[ORVL::ITEMID_REDFLOWER].yuanBaoPrice = kRedFlowerPrice;
    c.beauties[kOverFull] = beautyRow({kOverFull, "木婉清", 3, 3, 50, kOverFullMax, 1, 1, 2, kOverFullFavour, 0});
    c.beautyBattlefields.push_back(stuntRow(kStuntNext, "风华", kIntimates + 1, 8, 1, 0, 3));
}

void BeautyPlayer::addIntimacyPlayer(CommData& data) {
    data.m_stLoginData.items[ORVL::ITEMID_REDFLOWER] = kRedFlowersHeld;
    data.m_stLoginData.beauties[kOverFull] = ORVL::fixtures::beautyInfo(kOverFull, 2);
    data.m_stLoginData.beautyOrder.push_back(kOverFull);
    data.m_stProfile.beautyFavors[kOverFull] = kOverFullFavour;
}

void BeautyPlayer::fillIntimacy(CommData& data) {
    fill(data);
    addIntimacyConf(data.m_stConfData);
    addIntimacyPlayer(data);
}

} // namespace tessel
