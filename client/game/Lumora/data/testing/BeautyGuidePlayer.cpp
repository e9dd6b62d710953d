/*
 * Prepares the model for the beauty tutorials: the guide table and two more beauties in the
 * configuration, then the owned records, favours and one wine record. BeautyGamesPlayer::fill has
 * to come first, because addGuidePlayer reads a row from the finished configuration and overwrites
 * the record of a beauty the earlier players already own.
 */
#include "BeautyGuidePlayer.h"

#include "BeautyGuideTable.h"
#include "CommData.h"
#include "PlayerFixtures.h"

namespace tessel {

namespace {

const int16_t kGuidePursued = 2;
const int16_t kGuideDrinkType = 1;

} // namespace

void BeautyGuidePlayer::addGuideConf(ORVL::TConfData& conf) {
    beautyguide::addBeautyGuideTable(conf);
    const Beauty rows[] = {
        {kTutorial, kTutorialName, 3, kGuideDrinkType, 7, kTutorialMax, 1, 1, kGuidePursued, 0, 0},
        {kAnswered, "三娘", 2, kGuideDrinkType, 6, kAnsweredMax, 1, 1, kGuidePursued, kAnsweredMax, 0},
    };
    for (const Beauty& b : rows)
        conf.beauties[b.id] = beautyRow(b);
}

void BeautyGuidePlayer::addGuidePlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    ORVL::TProfileDb& p = data.m_stProfile;
    // 1001 stays out of this loop since BeautyPlayer::order already lists her; another push would
    // show her twice.
    for (int16_t id : {kTutorial, kAnswered}) {
        login.beauties[id] = ORVL::fixtures::beautyInfo(id, kGuidePursued);
        login.beautyOrder.push_back(id);
    }
    // 1001 not yet won, her favour at her maximum: ready for the first intimacy.
    login.beauties[kScripted] = ORVL::fixtures::beautyInfo(kScripted, kGuidePursued);
    ORVL::TBeautyCF first;
    // Her maximum is read from the model instead of being repeated here, so her favour stays full
    // when the row changes. The configuration must therefore be in place before this call.
    data.getBeautyCF(kScripted, first);
    p.beautyFavors[kScripted] = first.favourNeeded;
    p.beautyFavors[kTutorial] = 0;
    p.beautyFavors[kAnswered] = kAnsweredMax;
    // Only the limit is set; the cup counts keep the defaults of a new record.
    ORVL::TWine wine;
    wine.maxCups = kTutorialCupLimit;
    p.wines[kTutorial] = wine;
    p.beautyHouseGuideStep = 0;
}

void BeautyGuidePlayer::fill(CommData& data) {
    BeautyGamesPlayer::fill(data);
    addGuideConf(data.m_stConfData);
    addGuidePlayer(data);
}

} // namespace tessel
