// The stage road's tutorial side: the two fights of map 1 that the client
// plays from reports it builds itself (the server's report of a first fight of
// stage 1 or 2 is replaced), and the guide step that runs whenever the road is
// shown or one of its dialogs closes. The step only reads the player's map
// record, the last guide map and the last started story, and starts a story,
// a picture or a scroll of the road view. Main thread only.
#include "PointsScene.h"

#include <algorithm>
#include <string>

#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PveMap.h"
#include "StoryPlay.h"
#include "app_os.h"

namespace tessel {

namespace {

// The attack type of a scripted tutorial event; its skill id numbers the event.
const int32_t kScriptedEvent = 2147483647;
const int32_t kTutorialFightType = 5;
const int32_t kTutorialBeauty = 1001;
const char kTutorialBeautyName[] = "香香公主";

// Builds one event of a scripted fight; heal stays 0 and hitResult 1 for each. Damage is signed,
// so a hit of 38 is passed as -38, and alive must agree by hand with the hp the hits leave, since
// nothing here adds them up.
ORVL::TAttackData tutorialEvent(int32_t type, int32_t actor, bool selfActs, int32_t skill, int32_t target, bool alive,
                                bool targetIsSelf, int32_t damage, int32_t anger) {
    ORVL::TAttackData a;
    a.attackType = type;
    a.attackerId = actor;
    a.aux2 = true;
    a.attackerIsSelf = selfActs;
    a.skillId = skill;
    a.heal = 0;
    a.defenderId = target;
    a.targetAlive = alive;
    a.defenderIsSelf = targetIsSelf;
    a.damage = damage;
    a.selfAngerChange = anger;
    a.hitResult = 1;
    return a;
}

// One round holding one turn (tag 1 = 1) with all the round's events.
ORVL::TOneRoundData tutorialRound(int32_t self, int32_t opp, int32_t changeSide, int32_t tag4, int32_t tag5,
                                  int32_t firstHand, int32_t selfAt, int32_t oppAt,
                                  std::vector<ORVL::TAttackData> events) {
    // selfAt and oppAt are 1-based places in the report's profile lists, while self and opp are
    // the general ids found there, so the two pairs have to name the same fighters. In the first
    // fight, place 2 on the opposing side is general 9.
    ORVL::TOneRoundData r;
    r.selfGeneralId = self;
    r.oppGeneralId = opp;
    r.changeSide = changeSide;
    r.aux4 = tag4;
    r.aux5 = tag5;
    r.firstHand = firstHand;
    r.selfFighterId = selfAt;
    r.oppFighterId = oppAt;
    ORVL::TPkSingleData turn;
    turn.attacks = std::move(events);
    turn.aux1 = 1;
    r.turns.push_back(std::move(turn));
    return r;
}

// Nature and soul level are fixed at 1 and no beauty is set; buildPKData2 fills in the beauty
// fields afterwards on its own copies.
ORVL::TPkUserProfile tutorialFighter(int32_t id, const std::string& name, int32_t hp, int32_t level, int32_t power,
                                     int16_t classLvl) {
    ORVL::TPkUserProfile p;
    p.generalId = id;
    p.generalName = name;
    p.hp = hp;
    p.level = level;
    p.nature = 1;
    p.beautyId = 0;
    p.fightPower = power;
    p.soulLevel = 1;
    p.classLvl = classLvl;
    return p;
}

// The story code p + offset held to the int32 range.
int32_t guideCode(int64_t code) {
    return static_cast<int32_t>(std::clamp<int64_t>(code, INT32_MIN, INT32_MAX));
}

} // namespace

// Scripts the first fight of stage 1, in which the player's general falls and general 22 takes
// over. Result 1 is set by hand and does not follow from the hits, because general 9 is still
// standing when the last round ends.
void PointsScene::buildPKData1() {
    const int32_t h = m_pCommData->m_stProfile.visualId;
    ORVL::TPKReport r;
    r.fightType = kTutorialFightType;
    r.result = 1;
    r.selfProfiles = {tutorialFighter(h, m_pCommData->m_stProfile.roleName, 58, 1, 34, 1),
                      tutorialFighter(22, "段王爷", 350, 12, 230, 3)};
    r.oppProfiles = {tutorialFighter(3, "恶人小弟", 60, 1, 30, 3), tutorialFighter(9, "恶老三", 340, 10, 220, 3)};
    const int32_t s = kScriptedEvent;
    // The first opponent has 60 hp and takes -38, then -40, so the last event marks him dead. The
    // player's 58 hp drop to 46 here, and the -52 of the next round finishes him.
    r.rounds.push_back(tutorialRound(
        h, 3, 0, 1, 2, 1, 1, 1,
        {tutorialEvent(s, h, true, 1, 3, true, false, 0, 0), tutorialEvent(2, h, true, 0, 3, true, false, -38, 0),
         tutorialEvent(2, 3, false, 0, h, true, true, -12, 0), tutorialEvent(2, h, true, 0, 3, false, false, -40, 0)}));
    r.rounds.push_back(
        tutorialRound(h, 9, 2, 2, 2, 2, 1, 2, {tutorialEvent(2, 9, false, 328, h, false, true, -52, 0)}));
    // General 22 goes from 350 hp to 244 and then 12, general 9 from 340 to 228 and then 14, so
    // both stay marked alive. changeSide is 1 here and 2 in the round before, matching the side
    // whose fighter was replaced.
    r.rounds.push_back(tutorialRound(22, 9, 1, 1, 2, 1, 2, 2,
                                     {tutorialEvent(s, 22, true, 2, 9, true, false, 0, 0),
                                      tutorialEvent(2, 22, true, 315, 9, true, false, -112, 0),
                                      tutorialEvent(2, 9, false, 328, 22, true, true, -106, 0),
                                      tutorialEvent(2, 22, true, 307, 9, true, false, -214, 0),
                                      tutorialEvent(2, 9, false, 306, 22, true, true, -232, 0),
                                      tutorialEvent(s, kTutorialBeauty, true, 3, 9, true, false, 0, 0),
                                      tutorialEvent(s, 22, true, 4, 9, true, false, 0, 0)}));
    m_pCommData->m_stPkReport = std::move(r);
}

// Scripts the first fight of stage 2, one round with the beauty on the player's side. Its scripted
// events are numbered 5 and 6, going on from 1 to 4 of the first fight, so no number stands for
// two events.
void PointsScene::buildPKData2() {
    const int32_t h = m_pCommData->m_stProfile.visualId;
    ORVL::TPKReport r;
    r.fightType = kTutorialFightType;
    r.result = 1;
    ORVL::TPkUserProfile own = tutorialFighter(h, m_pCommData->m_stProfile.roleName, 66, 1, 41, 1);
    own.beautyId = kTutorialBeauty;
    own.beautyName = kTutorialBeautyName;
    // The opponent carries the beauty's name without her id: no beauty card.
    ORVL::TPkUserProfile opp = tutorialFighter(26, "放风混混", 33, 1, 16, 1);
    opp.beautyName = kTutorialBeautyName;
    r.selfProfiles = {own};
    r.oppProfiles = {opp};
    const int32_t s = kScriptedEvent;
    const int32_t b = kTutorialBeauty;
    // The opponent's 33 hp take -14 twice, which leaves 5 before the closing event, while the
    // player goes from 66 to 54. Each of the player's own hits also carries 25 anger.
    r.rounds.push_back(tutorialRound(
        h, 26, 0, 1, 2, 1, 1, 1,
        {tutorialEvent(s, b, true, 5, 26, true, false, 0, 0), tutorialEvent(2, h, true, 0, 26, true, false, -14, 25),
         tutorialEvent(s, b, true, 6, 26, true, false, 0, 0), tutorialEvent(2, 26, false, 0, h, true, true, -6, 0),
         tutorialEvent(2, h, true, 0, 26, true, false, -14, 25), tutorialEvent(2, 26, false, 0, h, true, true, -6, 0),
         tutorialEvent(1, b, true, 5002, h, false, false, -20, -100)}));
    m_pCommData->m_stPkReport = std::move(r);
}

// True only when the preview sprite has an action of at least 1 by 1 for the map. Actions count
// from 0, so map 2 needs two actions and reads action 1; an empty action counts as no preview.
bool PointsScene::hasMapPreview(int mapId) {
    CABase* previews = panelProjectSprite(getProject(), kPreviewSprite);
    if (previews == nullptr || mapId < 1 || previews->GetActionCount() < mapId)
        return false;
    CABase* action = previews->GetAction(mapId - 1);
    return action != nullptr && action->getWidth() >= 1 && action->getHeight() > 0;
}

void PointsScene::doPveLvlGuide() {
    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    if (record == nullptr)
        return;
    // Progress and map are widened to 64 bits so that the story code sums below cannot overflow;
    // guideCode clamps the result.
    const int64_t p = record->passedCount;
    const int64_t m = m_nMapId;
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    const int64_t n = static_cast<int64_t>(map.levels.size());
    const int64_t lastGuideMap = m_pCommData->m_stProfile.pveLvlGuideStep;
    // startFightFromReply registers the kFightWin observer and removeFightObservers takes it away,
    // so its presence means that a fight has not yet been returned from. The end-of-map stories
    // wait for that.
    const bool noFight = !NotificationCenter::sharedNotificationCenter()->observerExisted(this, kFightWin);
    const TLastTrigStory last = m_pCommData->m_stLastTrigStory;
    auto lastIs = [&last](int type, int64_t code) { return last.type == type && last.code == code; };
    auto story = [this](int type, int64_t code) { m_pStoryPlay->doStory(type, guideCode(code)); };
    // Map 2 and 3 at their start: the road scrolls to the top, whose end goes on.
    auto toTop = [this](int pic, int x, int y) {
        // The observer goes in before the scroll starts, so that the end of the scroll finds it
        // registered. moveMapToTopDone removes it again.
        NotificationCenter::sharedNotificationCenter()->addObserver(
            this, notification_selector(PointsScene::moveMapToTopDone), kMoveTop, nullptr);
        m_pPveMap->moveToTop();
        m_pPveMap->showStoryPic(pic, x, y);
    };
    // With 10 levels, progress 0 and 1 are the start, 2 to 9 midway and 10 the end. Progress above
    // the level count fits none of them and starts nothing; a map without levels can only be at
    // its start.
    const bool midway = p > 1 && p < n;
    const bool atEnd = p > 1 && p == n && noFight;
    const bool atStart = p <= 1;

    // This one point has its own story in place of the 605 that the general formula would give,
    // whatever the map's level count.
    if (m == 7 && p == 5) {
        story(2, 130);
        return;
    }
    switch (m) {
    case 1:
        // Unlike the later maps, the end of map 1 does not look at the last guide map, so its
        // story is started again each time this step runs there.
        if (midway) {
            if (p == 2)
                m_pPveMap->hideStoryPic();
            else
                m_pPveMap->showStoryPic(4, 157, 115);
            story(2, p);
        } else if (atEnd) {
            story(2, p);
        } else if (atStart) {
            story(3, p);
            m_pPveMap->showStoryPic(1, 400, 750);
        }
        return;
    case 2:
        if (midway) {
            story(2, p + 100);
            m_pPveMap->showStoryPic(3, 490, 95);
        } else if (atEnd && lastGuideMap < 2) {
            story(2, p + 100);
        } else if (atStart && !hasMapPreview(2) && record->aux3 < p && !lastIs(2, 101)) {
            toTop(3, 490, 95);
        }
        return;
    case 3:
        if (midway) {
            story(2, p + 200);
            m_pPveMap->showStoryPic(6, 162, 219);
        } else if (atEnd && lastGuideMap < 3) {
            story(2, p + 200);
        } else if (atStart && !hasMapPreview(3) && record->aux3 < p && !lastIs(3, 201)) {
            toTop(5, 110, 215);
        }
        return;
    default:
        break;
    }
    // Map 4 at progress 3 gives 303. The end story again depends on the last guide map, while the
    // start story is of type 3 rather than 2.
    const int64_t code = p + 100 * m - 100;
    if (midway) {
        story(2, code);
    } else if (atEnd && lastGuideMap < m) {
        story(2, code);
    } else if (atStart) {
        // For map 4, p + 300 is the very code started below, so the animation is left out when
        // that story was already the last one.
        if (m == 4 && !hasMapPreview(4) && record->aux3 < p && !lastIs(3, p + 300))
            showStoryAnim(4);
        story(3, code);
    }
}

} // namespace tessel
