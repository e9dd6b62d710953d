// What "play" holds for the cultivation screen and the own generals screen,
// and its code-0 answers to their requests: experience books and the rebuild
// and dismissal items with sale rows, two generals outside every team (one of
// star 3 the free dismissal takes at once, one of star 4 that asks first),
// and answers to the books (19) and the rebuild (18) for every general and to
// the dismissals (15, 213) for every general outside the teams. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// Items and their sale rows (shop kind 1, every zone of "play").
const int32_t kPlayExpBook = 6;
const int32_t kPlayRenewItem = 3;
const int32_t kPlayAdvRenewItem = 36;
const int32_t kPlayDismissItem = 48;
const int32_t kPlayExpBookSale = 2006;
const int32_t kPlayRenewSale = 2003;
const int32_t kPlayAdvRenewSale = 2036;
const int32_t kPlayDismissSale = 2048;
// What the player holds of them: no advanced rebuild item, so it is bought.
const int32_t kPlayExpBooks = 5;
const int32_t kPlayRenewItems = 2;
const int32_t kPlayDismissItems = 1;
// The generals outside every team: a star-3 one and a star-4 one.
const int16_t kPlayIdleGeneral = 1004;
const int16_t kPlayStarGeneral = 1005;
// Level rows reach the top level; each added row needs kPlayLevelStep x its level.
const int32_t kPlayTopLevel = 150;
const int32_t kPlayLevelStep = 1000;
// The inherit gate: the agency level and the star it opens at.
const int32_t kPlayInheritLevel = 30;
const int32_t kPlayInheritStar = 4;
// The aptitudes a rebuild gives, as the rebuild reply's general carries them:
// external attack, external defence, HP, internal attack, internal defence.
const int32_t kPlayRebuiltAptitudes[5] = {130, 70, 150, 90, 85};

// Level rows up to kPlayTopLevel, species rows of the two generals, the items with their sale rows, the inherit
// gate's settings and the error texts of the cultivation and dismissal answers.
void addPlayCultivationConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones);
// The items held and the two generals.
void addPlayCultivationPlayer(ORVL::TLoginDataOut& login);
// Code 0: 19 keyed by general (tag 3) and book count (tag 2), up to kPlayExpBooks
// books in all, the general with the books' experience; 18 keyed by general
// (tag 3), the general with kPlayRebuiltAptitudes. Both follow what the session
// was answered before: the books fed (mark playBooksMark, the total) and the
// rebuild (playRebuiltMark, "1") stay in each later answer for that general.
// 15 and 213 keyed by general (tag 1) for every general outside the teams,
// naming it back.
std::vector<ScenarioEntry> playCultivationReplies(const ORVL::TLoginDataOut& login);
std::string playBooksMark(int32_t generalId);
std::string playRebuiltMark(int32_t generalId);

} // namespace standin
