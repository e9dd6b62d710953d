// The beauty battlefields: stunts of a side's beauties as a whole. Every one
// opens with the same flash and banner; battlefields 2 to 7 play one or two
// effects at a fighter (5 also moves the defender's hit points), and
// battlefield 1 is a set piece in which every beauty of the attacking side
// strikes the defending generals, whose hits the clean-up call deals.
#include "CActionFactory.h"

#include <algorithm>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CFightCardImages.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightDefs.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StudioWindow.h"

namespace tessel {

using fightutil::seq;
using fightutil::spawn;

namespace {

// Stunts are built here as trees of timed actions that add sprites to the fight window, move them
// and take them off again, ending in a completion step. Battlefields 2 to 7 share one builder that
// picks sprite, place and direction by number. Battlefield 1 joins shaking generals, flying
// portraits and a rolling total, then passes a record to a callback that lowers the hit points.
// The displayed hits and the dealt hits are worked out separately from the same report and stunt
// values, so a change to one has to be matched in the other.
const int kFlashSprite = 42;
const int kBackdropSprite = 977;
const int kPortraitOffset = 1000;
// This caps only the portraits on screen. Hits and total still use the full list: with nine
// beauties, seven are drawn and nine strike.
const int kMaxPortraits = 7;
// Start value handed to the first shaking general; general i gets 0.2 x i more, so i = 2 gets 5.9.
// It is separate from the delays of the action tree, so changing those shifts the shakes relative
// to the picture.
const float kShakeStart = 5.5f;

CCFiniteTimeAction* battlefieldDelay(float seconds) {
    return CCDelayTime::create(seconds);
}

// One row per battlefield, found by its number minus 2: battlefield 5 uses row 3, sprite 49.
// Battlefield 7 shares sprite 48 with battlefield 4 but has no sound.
struct FieldEffect {
    int sprite;
    const char* sound; // null: none
};

// Sprites and sounds of battlefields 2 to 7.
const FieldEffect kFields[] = {{47, "24fuhuo_22_17.ogg"},       {43, "19jiaxue_22_16.ogg"}, {48, "24fuhuo_22_17.ogg"},
                               {49, "8huposhugongji_22_7.ogg"}, {50, "19jiaxue_22_16.ogg"}, {48, nullptr}};

// Without game data the record comes back as default-constructed, so callers get a value and need
// no null check.
ORVL::TBeautyBattlefield stunt(int id) {
    ORVL::TBeautyBattlefield bf;
    if (CommData* data = fightutil::commData()) {
        data->beautyStunt(id, bf);
    }
    return bf;
}

// The value of beauty u of battlefield 1: the base value up to the threshold, the
// further value beyond it.
int32_t hitOf(const ORVL::TBeautyBattlefield& bf, size_t u) {
    // The index is compared as a signed number, so a negative threshold would not turn into a huge
    // unsigned one. With a threshold of 3, beauties 0 to 2 deal the base value and beauty 3
    // onwards the further value.
    return static_cast<int64_t>(u) < bf.beautiesNeeded ? bf.baseValue : bf.externalValue;
}

// Scaling pivots on the left top corner, so a negative sx flips the effect to the left of its x.
// That is why flipped effects are given an x further to the right.
void place(CAction* effect, float sx, float sy) {
    effect->setScaleCenter(0, 0);
    effect->setScaleX(sx);
    effect->setScaleY(sy);
}

} // namespace

// Builds the common opening: flash, banner and prepare sound run side by side, and the step ends
// with the longest of them. The flash stays half a second beyond its own length, and the banner
// enters after half a second. The attacker may be null or lack an image; the flash then sits at y
// -105.
CCFiniteTimeAction* CActionFactory::createBBFShakeAction(CXHeroCard* attacker, bool isSelf, int n) {
    StudioWindow* win = m_pFightManager->getCurrWin();
    Component* image = attacker != nullptr ? attacker->getCardImage() : nullptr;
    const int y = (image != nullptr ? image->getY() : 0) - 105;
    CAction* flash = fightutil::effectCopy(m_pFightManager->getEffectPrj(), kFlashSprite, 3, true);
    const int w = fightutil::widthOf(flash);
    // The flash pivots on its centre, so flipping it for the other side does not move it and its x
    // needs no correction for the flip.
    flash->setScaleCenter(w / 2, fightutil::heightOf(flash) / 2);
    opoint at(-15, y);
    if (isSelf) {
        flash->setScale(1.0f);
    } else {
        // Mirrors the 15 pixel overhang of the own side: in a window 800 wide, a flash 300 wide is
        // placed at 515 and ends at 815.
        at = opoint(win->getWidth() - w + 15, y);
        flash->setScaleX(-1.0f);
        flash->setScaleY(1.0f);
    }
    return spawn({seq({spawn({battlefieldDelay(fightutil::lengthOf(flash) + 0.5f), CCAppendAction::create(win, flash, at, false)}),
                       CCRemoveAction::create(win, flash, true, false)}),
                  seq({battlefieldDelay(0.5f), createBBFSkillNameAction(n, isSelf)}),
                  CCCallFunc::create(this, callfunc_selector(CActionFactory::playPrepareSound))});
}

// The banner slides in from its side's edge in 0.25 s, drifts one pixel back towards that edge,
// holds for 0.7 s and is removed, about one second in all.
CCFiniteTimeAction* CActionFactory::createBBFSkillNameAction(int n, bool isSelf) {
    StudioWindow* win = m_pFightManager->getCurrWin();
    auto* item = new CBattleSkillNameItem(m_pFightManager, n, isSelf);
    const opoint start = isSelf ? opoint(-300, 80) : opoint(win->getWidth(), 80);
    // The offset 380 leaves a margin of 80 on the right for a banner 300 wide, matching the 80 on
    // the left for the own side.
    const opoint end = isSelf ? opoint(80, 80) : opoint(win->getWidth() - 380, 80);
    return seq({CCAppendAction::create(win, item, start, true),
                CCTargetedAction::create(item, seq({CCMoveTo::create(0.25f, end),
                                                    CCMoveBy::create(0.05f, opoint(isSelf ? -1 : 1, 0)), battlefieldDelay(0.7f)})),
                CCRemoveAction::create(win, item, true, true)});
}

// Takes battlefields 2 to 7 only, since the number indexes the effect table directly; battlefield
// 1 has its own builder. The attacker must not be null, while a defender without a card or image
// gets a default rectangle. Battlefield 5 alone plays the blood and death parts; the others just
// show their effect and complete.
CCAction* CActionFactory::createBeautyBattleFieldCompleteAttackHurtAction(int n, CXHeroCard* attacker,
                                                                          CXHeroCard* defender,
                                                                          const ORVL::TAttackData* data) {
    const bool own = data->attackerIsSelf;
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    Component* a = attacker->getCardImage();
    Component* d = defender != nullptr ? defender->getCardImage() : nullptr;
    // Both rectangles are copied while the tree is built, so the effects stay where the fighters
    // stood then, even if a card moves during the opening.
    const orect A = a != nullptr ? orect(opoint(a->getX(), a->getY()), osize(a->getWidth(), a->getHeight())) : orect();
    const orect D = d != nullptr ? orect(opoint(d->getX(), d->getY()), osize(d->getWidth(), d->getHeight())) : orect();
    const FieldEffect& field = kFields[n - 2];
    CAction* effect = fightutil::effectCopy(effects, field.sprite, 0, false);
    opoint at;
    float sx = 1.0f;
    switch (n) {
    case 2:
        // The effect starts at the defender's left edge, or at his right edge when flipped: with
        // left 500 and width 120 that is x 500 or 620.
        at = own ? opoint(D.left, D.top) : opoint(D.left + D.getw(), D.top);
        sx = 2.0f;
        break;
    case 3:
        at = own ? opoint(A.left + A.getw() / 2 - 130, A.top - 30) : opoint(A.left + A.getw(), A.top - 30);
        break;
    case 5:
        at = own ? opoint(D.left + 320, D.top - 50) : opoint(D.left - 60, D.top - 50);
        break;
    case 6:
        at = own ? opoint(A.left - 100, A.top - 50) : opoint(A.left + 2 * D.getw() - 140, A.top - 50);
        break;
    default: // 4 and 7
        at = own ? opoint(D.left - 100, D.top - 100) : opoint(D.left + 2 * D.getw() - 100, D.top - 100);
        sx = 2.0f;
        break;
    }
    // Battlefield 5 faces the other way from the rest.
    const bool mirrored = n == 5 ? own : !own;
    // Only the horizontal scale changes sign; the vertical one stays positive, so the effect is
    // mirrored but never upside down.
    place(effect, mirrored ? -sx : sx, sx);
    CCFiniteTimeAction* shown = showEffect(effect, win, at.x, at.y);
    // Battlefield 7 leaves this step null, so spawn has to accept null entries in its list.
    CCFiniteTimeAction* sound = field.sound != nullptr ? seq({battlefieldDelay(0.5f), soundStep(field.sound)}) : nullptr;
    CCFiniteTimeAction* opening = createBBFShakeAction(attacker, own, n);
    // Battlefield 6 plays a second action of the same sprite at the defender, 1.2 s after the one
    // at the attacker. Both are wrapped into one step, so the rest of the tree stays the same.
    if (n == 6) {
        CAction* second = fightutil::effectCopy(effects, field.sprite, 1, false);
        place(second, own ? -2.0f : 2.0f, 2.0f);
        const opoint at2 = own ? opoint(D.left + 330, D.top - 60) : opoint(D.left - 80, D.top - 60);
        shown = spawn({shown, seq({battlefieldDelay(1.2f), showEffect(second, win, at2.x, at2.y)})});
    }
    if (n == 5) {
        CCFiniteTimeAction* blood =
            data->skillId != 0 ? bloodPart(defender, data, data->damage, data->defenderIsSelf) : nullptr;
        // After the opening, the blood follows at 0.6 s and the screen shake at 1.0 s. The death
        // part waits for the whole group to end, so it comes after the hit points have moved.
        return runTree(seq({opening,
                            spawn({shown, createAngryChangeAction(attacker, defender, data),
                                   seq({battlefieldDelay(1.0f), createScreenShake(true)}), seq({battlefieldDelay(0.6f), blood}), sound}),
                            battlefieldDelay(0.2f), deathPart(defender, data), completion()}));
    }
    return runTree(seq({opening, spawn({shown, sound}), battlefieldDelay(0.2f), completion()}));
}

// Adds the defending generals' shaking cards to the two trees the caller passes in. Both may stay
// null, for instance when the layout table has no entry for this team size; the clean-up still
// deals the hits then, because it does not depend on these cards.
void CActionFactory::buildBbf1ShakeCards(const std::vector<ORVL::TPkUserProfile>& profiles, size_t beautyCount,
                                         const ORVL::TBeautyBattlefield& bf, bool own, tag_BBFCallBack* record,
                                         CCFiniteTimeAction*& addCards, CCFiniteTimeAction*& dropCards) {
    StudioWindow* win = m_pFightManager->getCurrWin();
    ConfigManager* config = fightutil::configManager();
    const size_t n = profiles.size();
    auto layout = getEnemyLayout().find(static_cast<int32_t>(n));
    if (layout == getEnemyLayout().end()) {
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const orect& r = layout->second[i];
        const ORVL::TPkUserProfile& p = profiles[i];
        CAction* figure = config != nullptr ? getPetAction(*config, p.generalId, 0, false, p.soulLevel) : nullptr;
        const int fw = fightutil::widthOf(figure);
        if (fw <= 0) {
            continue; // nothing to scale: the general is not shown, the clean-up still deals his hits
        }
        std::vector<int> hits;
        // Beauties are shared out in turn, general i taking i, i + n, i + 2n and so on. With 3
        // generals and 7 beauties, general 0 shows the hits of beauties 0, 3 and 6, and general 1
        // those of 1 and 4.
        for (size_t u = i; u < beautyCount; u += n) {
            hits.push_back(hitOf(bf, u));
        }
        auto* card = new HeroShakeCard(m_pFightManager, p.generalId, p.soulLevel,
                                       static_cast<float>(r.getw()) / static_cast<float>(fw), own);
        // With fewer beauties than generals, the later generals get no hits: they are shown but do
        // not shake.
        if (!hits.empty()) {
            card->startPlay(kShakeStart + 0.2f * static_cast<float>(i), hits);
        }
        // The record lets the clean-up callback find the card. The recycle list also keeps it, and
        // is cleared when the next battlefield 1 is built, so the pointer is still needed after
        // this function returns.
        record->m_vShakeCards.push_back(card);
        m_vLocalRecycle.push_back(card);
        // In a window 800 wide, a slot at left 100 with width 120 gives x 220 when the own side
        // attacks, and 800 - 100 - 120 = 580 otherwise.
        const opoint at = own ? opoint(r.left + r.getw(), r.top) : opoint(win->getWidth() - r.left - r.getw(), r.top);
        CCFiniteTimeAction* add = CCAppendAction::create(win, card, at, false);
        CCFiniteTimeAction* drop = CCRemoveAction::create(win, card, false, false);
        addCards = addCards == nullptr ? add : CCSpawn::createWithTwoActions(addCards, add);
        dropCards = dropCards == nullptr ? drop : CCSpawn::createWithTwoActions(dropCards, drop);
    }
}

// Builds one step per portrait and joins them to run side by side. Removal is returned as a
// separate tree, so that the caller can drop the portraits together once the slowest has landed.
void CActionFactory::buildBbf1Beauties(const std::vector<int32_t>& beauties, bool own,
                                       CCFiniteTimeAction*& showBeauties, CCFiniteTimeAction*& dropBeauties) {
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    ConfigManager* config = fightutil::configManager();
    const size_t k = std::min<size_t>(beauties.size(), kMaxPortraits);
    // The layout is looked up by the capped count, so its entry has to hold at least that many
    // rectangles.
    auto rects = getBeautyLayout().find(static_cast<int32_t>(k));
    const opoint target = own ? opoint(40, 100) : opoint(700, 100);
    CSprite* portraits = config != nullptr
                             ? fightutil::projectSprite(win->getProject(), config->getPetFemaleSpriteId(2, true))
                             : nullptr;
    for (size_t j = 0; j < k; ++j) {
        CAction* glint = fightutil::effectCopy(effects, kFlashSprite, 0, false);
        glint->setScaleCenter(fightutil::widthOf(glint) / 2, fightutil::heightOf(glint) / 2);
        glint->setScaleX(own ? 1.5f : -1.5f);
        glint->setScaleY(1.5f);
        CAction* portrait =
            fightutil::actionCopy(portraits, fightutil::actionIndex(beauties[j], kPortraitOffset), false);
        portrait->setScaleCenter(0, 0);
        const orect r = rects != getBeautyLayout().end() ? rects->second[j] : orect();
        const int pw = fightutil::widthOf(portrait);
        // Scales the portrait to the width of its slot: a slot of 90 and a portrait of 300 give
        // 0.3. A width of 0 skips the division and gives 0.
        const float s = pw > 0 ? static_cast<float>(r.getw()) / static_cast<float>(pw) : 0.0f;
        opoint at(r.left, r.top);
        if (own) {
            portrait->setScale(s);
        } else {
            // The flipped portrait extends to the left of its x, so the mirrored left edge is used
            // without subtracting the width: left 100 in a window of 800 gives 700.
            at = opoint(win->getWidth() - r.left, r.top);
            portrait->setScaleX(-s);
            portrait->setScaleY(s);
        }
        const opoint glintAt = own ? opoint(at.x, at.y - 220) : opoint(at.x - 220, at.y - 220);
        // A portrait 0 wide is not shown: only its glint plays.
        CCFiniteTimeAction* appear =
            pw > 0 ? seq({battlefieldDelay(0.2f), CCAppendAction::create(win, portrait, at, false)}) : nullptr;
        // The glints start 0.05 s apart, the seventh at 0.3 s, while the portraits all appear at
        // 0.2 s. After a further 0.5 s the portrait moves to the corner and shrinks to a twentieth
        // of its full size.
        CCFiniteTimeAction* step = seq(
            {spawn({seq({battlefieldDelay(0.05f * static_cast<float>(j)), showEffect(glint, win, glintAt.x, glintAt.y)}), appear}),
             battlefieldDelay(0.5f),
             CCTargetedAction::create(portrait,
                                      spawn({CCMoveTo::create(0.5f, target), CCScaleTo::create(0.5f, 0.05f, 0.05f)}))});
        CCFiniteTimeAction* drop = CCRemoveAction::create(win, portrait, true, false);
        showBeauties = showBeauties == nullptr ? step : CCSpawn::createWithTwoActions(showBeauties, step);
        dropBeauties = dropBeauties == nullptr ? drop : CCSpawn::createWithTwoActions(dropBeauties, drop);
    }
}

// Builds the whole set piece in one go and lowers no hit points itself; that happens in the
// callback near the end of the tree. The attacker's side supplies the beauties and the other
// side's profiles supply the generals.
CCAction* CActionFactory::createBeautyBattleField1CompleteAttackHurtAction(CXHeroCard* attacker, CXHeroCard* defender,
                                                                           const ORVL::TAttackData* data) {
    // The list is cleared before building starts, because the new shaking cards are pushed onto it
    // further down; clearing later would drop them as well.
    clearLocalRecycle();
    const bool own = data->attackerIsSelf;
    StudioWindow* win = m_pFightManager->getCurrWin();
    CProject* effects = m_pFightManager->getEffectPrj();
    const ORVL::TPKReport& report = m_pFightManager->getPKReport();
    CCFiniteTimeAction* opening = createBBFShakeAction(attacker, own, 1);

    CAction* backdrop = fightutil::effectCopy(win->getProject(), kBackdropSprite, 0, false);
    CCFiniteTimeAction* addBackdrop = CCAppendAction::create(win, backdrop, opoint(0, 0), false);
    CCFiniteTimeAction* dropBackdrop = CCRemoveAction::create(win, backdrop, true, false);

    // The defending generals, each shaking with the hits of the beauties that fall to him.
    const std::vector<ORVL::TPkUserProfile>& profiles = own ? report.oppProfiles : report.selfProfiles;
    const std::vector<int32_t>& beauties = own ? report.selfBattlefieldList : report.oppBattlefieldList;
    const size_t m = beauties.size();
    const ORVL::TBeautyBattlefield bf = stunt(1);
    auto* record = new tag_BBFCallBack();
    // Only the pointer is kept, so the attack data has to stay alive until the callback has run.
    record->m_pAttackData = data;
    CCFiniteTimeAction* addCards = nullptr;
    CCFiniteTimeAction* dropCards = nullptr;
    buildBbf1ShakeCards(profiles, m, bf, own, record, addCards, dropCards);

    // The attacking beauties: each shows in a glint, waits, and flies shrinking into the corner.
    CCFiniteTimeAction* showBeauties = nullptr;
    CCFiniteTimeAction* dropBeauties = nullptr;
    buildBbf1Beauties(beauties, own, showBeauties, dropBeauties);

    CAction* blast = fightutil::effectCopy(effects, kFlashSprite, 2, false);
    opoint blastAt(0, 0);
    if (own) {
        blast->setScale(1.0f);
    } else {
        place(blast, -1.0f, 1.0f);
        blastAt = opoint(win->getWidth(), 0);
    }
    // The total is computed in 64 bits and clamped only when it is handed to the number display,
    // so a large product cannot wrap around.
    const int64_t total = (static_cast<int64_t>(m) - bf.beautiesNeeded) * bf.externalValue +
                          static_cast<int64_t>(bf.beautiesNeeded) * bf.baseValue;
    auto* roll = new NumRoll(m_pFightManager, fightutil::clampToInt32(total));
    const opoint rollAt = own ? opoint(40, 350) : opoint(win->getWidth() + 60 - roll->getWidth(), 350);

    // The order matters: backdrop and cards are in place before the portraits fly, and the
    // portraits are gone before the blast and the number appear. The callback deals the hits ahead
    // of the death part, which comes too early if the two are swapped. Steps such as the cards or
    // portraits may be null when there is nothing to show.
    return runTree(
        seq({opening, seq({addBackdrop, addCards, battlefieldDelay(0.1f)}),
             spawn({showBeauties, seq({battlefieldDelay(0.2f), soundStep("24fuhuo_22_17.ogg")})}), dropBeauties,
             spawn({CCAppendAction::create(win, blast, blastAt, false), battlefieldDelay(fightutil::lengthOf(blast) + 1.0f),
                    CCAppendAction::create(win, roll, rollAt, false),
                    seq({battlefieldDelay(1.0f), soundStep("9zhengpaizhangfa_22_8.ogg")})}),
             seq({CCRemoveAction::create(win, blast, true, false), dropCards,
                  CCRemoveAction::create(win, roll, true, false), dropBackdrop}),
             CCCallFuncO::create(this, callfuncO_selector(CActionFactory::clearBBF1CallBack), record),
             deathPart(defender, data), completion()}));
}

// Runs as a step of the battlefield 1 tree and does the real damage. The cards come off the window
// first, so that happens even when there is no attack data or no team left to strike.
void CActionFactory::clearBBF1CallBack(XAPPobject* object) {
    auto* record = dynamic_cast<tag_BBFCallBack*>(object);
    if (record == nullptr) {
        return;
    }
    StudioWindow* win = m_pFightManager->getCurrWin();
    for (HeroShakeCard* card : record->m_vShakeCards) {
        win->remove(card);
    }
    const ORVL::TAttackData* data = record->m_pAttackData;
    if (data == nullptr) {
        return;
    }
    const ORVL::TPKReport& report = m_pFightManager->getPKReport();
    const size_t m = data->attackerIsSelf ? report.selfBattlefieldList.size() : report.oppBattlefieldList.size();
    // The hits go to the fighters in play on the defending side, not to the profiles of the report
    // that the shaking cards were built from.
    std::vector<CXHeroCard*>& team =
        data->attackerIsSelf ? m_pFightManager->getOppFightPlayer() : m_pFightManager->getMeFightPlayer();
    // An empty team has to leave here, because the loop below divides by its size.
    if (team.empty()) {
        return;
    }
    const ORVL::TBeautyBattlefield bf = stunt(1);
    // Each beauty's hit goes to the next card that still stands, in turn.
    size_t next = 0;
    // With three cards and the middle one down, beauty 0 strikes card 0, beauty 1 passes card 1
    // and strikes card 2, and beauty 2 returns to card 0. The shaking cards use the plain order
    // without skipping. If no card stands, the search ends without dealing anything.
    for (size_t u = 0; u < m; ++u) {
        size_t tried = next;
        for (size_t t = 0; t < team.size(); ++t) {
            tried = (next + t) % team.size();
            if (team[tried]->getCurrHP() >= 1) {
                // Damage is passed as a negative change, so a hit of 250 becomes -250. Negating in
                // 64 bits avoids the overflow that the smallest 32-bit value would cause.
                team[tried]->setBloodHurt(fightutil::clampToInt32(-static_cast<int64_t>(hitOf(bf, u))));
                break;
            }
        }
        // This may equal the team size; the remainder taken in the search wraps it back to the
        // first card.
        next = tried + 1;
    }
    // The dead are marked in a separate pass after the last hit, on the card and, where there is
    // one, on its head item. Cards that were already down before the stunt are marked again.
    for (CXHeroCard* card : team) {
        if (card->getCurrHP() < 1) {
            card->setHeroStatus(HERO_STATUS_DEAD);
            if (card->getHeadItem() != nullptr) {
                card->getHeadItem()->setGeneralStatus(HERO_STATUS_DEAD);
            }
        }
    }
}

} // namespace tessel
