/*
 * Fills and plays the story pop-up for the current map. The constructor makes the labels and the
 * opening animation once; show then rewrites the labels, replaces the portrait, stacks the pop-up
 * and starts the opening and boss animations. When an animation ends, NotifyActionEnd decides what
 * follows: the opening gives way to a loop, the boss animation leaves. Animations replaced while
 * the pop-up lives go through dropAnimation, which defers their deletion, because a swap can
 * happen inside an animation's own notification.
 */
#include "MapStory.h"

#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {

// Layout bases of layer 0.
const int kLine1Base = 0;
const int kLine2Base = 1;
const int kBeautyLabelBase = 2;
const int kBeautyPictureBase = 3;
const int kBeautyNameBase = 4;
const int kMapNameBase = 5;
const int kRewardBase = 6;

const int kMapNameFont = 20;
const uint32_t kMapNameColour = 0xFF6F1B16u;
const int kLineFont = 16;
const uint32_t kBlack = 0xFF000000u;
const int kAlignCentre = 1;
// Ends in a bare plus sign because updateAddVitAndEnergy appends the number: a bonus of 3 gives
// "体力 +5  精力 +3".
const char kRewardText[] = "体力 +5  精力 +";
const char kBeautyLabelText[] = "结识新红颜";
const char kBeautyKey[] = "beauty";
// The beauties the tutorial introduces are never marked as newly met.
const int kUnmarkedBeauties[] = {1001, 1008, 1041};

const int kOpenAction = 0;
const int kBossAction = 1;
const int kLoopAction = 2;
const int kOpenX = 200, kOpenY = 20;
const int kBossX = 200, kBossY = 100;
const float kBossScale = 5.0f;

// The two story lines of maps 1 to 24, in map order.
const char* const kStoryLines[][2] = {
    {"经脉废材受欺凌，幸得香香暖其心", "忘尘峰上遇奇缘，紫色侠客赠神功"},
    {"苦练武功有小成，散心再遇紫侠客", "镜水湖上过考验，阴阳合欢解春毒"},
    {"初掌飞龙接豪镖，逍遥山庄遭被劫", "出手相救林凤儿，大战恶人显威风"},
    {"聚圣贪宝强劫镖，勾结西夏欲逞凶", "紫侠相帮破危局，喜获镖师大秘密"},
    {"豪镖女子是阿离，相伴金蛇斗无量", "胜了强敌惹青睐，苏老委托飘渺行"},
    {"孝女救父寻雪莲，云雾峰上灭劲敌", "缠绵青青驱体毒，逍遥掌门传衣钵"},
    {"逍遥福地无相洞，歼灭血刀抱不平", "深入秘境得秘籍，玉像乃是神姐姐"},
    {"域外高手下迷药，龙陵众人齐中招", "秘籍显威挽狂澜，才知因果金龙案"},
    {"剑宗归来欲上位，华山两宗争正统", "剑神出手定规则，令狐师兄获掌门"},
    {"夜入魔营探实力，黄雀在后救佳人", "欲解迷毒寻魔徒，恶战法王回峨眉"},
    {"蝴蝶谷内镖被拒，只能无奈帮三忙", "一二忙易三忙难，苦劳终获女神医"},
    {"衡山上演夺剑谱，邪教魔女遭杀祸", "神秘高手策阴谋，金龙下落现冰火"},
    {"海中遇救穆姐姐，铁掌横行阴阳岛", "力退强敌胜灵兽，金龙之谜更迷茫"},
    {"年少英杰聚少林，披荆斩棘闯三阵", "锋芒毕露获第一，勇战逍遥保指环"},
    {"魔道域外皆俱败，傲胜群雄雁门关", "黑手毒辣内力失，绝色神功护众人"},
    {"为得药引入禁地，绝情隐居神剑侠", "神兽小白怪症状，剑狂渴望得神医"},
    {"结伴美人游桃花，门徒无理恶阻路", "被冤愤怒讨公道，岛主道歉治神雕"},
    {"出镖思过战邪宗，笨蛋师妹善良心", "众人误信奸贼话，风老半脚鬼门关"},
    {"婉清圣光遭追杀，圣教已是被控制", "移魂之毒露峥嵘，神秘组织现三宗"},
    {"黑木血战保圣女，圣教教主宁死抗", "圣女揭秘晓阴谋，龙宗雄图震众人"},
    {"全真教徒欲除魔，圣地重阳遇旧情", "调戏仙子道长怒，获知神功残卷处"},
    {"误入寝宫遇公主，一夜情缘叹失身", "建宁相助见帝师，皇宫大内过考验"},
    {"武当一行遭埋伏，早是龙宗眼中钉", "伤遇仙子晓敌巢，危难之中悉心意"},
    {"当家领兵攻神龙，龙宗烟幕是神宗", "教主暗棋瞒天下，龙女逃脱浩劫始"},
};

// A fontHeight of 0 keeps the height the label was made with. The label is handed to the recycle
// list, which is why the destructor deletes the animations only.
StringItem* storyLabel(MapStory& story, StringItem* label, uint32_t colour, int fontHeight) {
    label->setFrontColor(colour);
    if (fontHeight != 0)
        label->setFontHeight(fontHeight);
    story.append(label);
    story.addToRecycleList(label);
    return label;
}

} // namespace

MapStory::MapStory(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    // Both lists are filled in step, so one index, the map id less 1, picks the two lines of the
    // same map.
    for (const auto& lines : kStoryLines) {
        m_vStoryLines1.push_back(lines[0]);
        m_vStoryLines2.push_back(lines[1]);
    }
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pMapName = storyLabel(*this, newBigValueString(base(kMapNameBase), ""), kMapNameColour, kMapNameFont);
    m_pLine1Text = storyLabel(*this, newBigValueString(base(kLine1Base), ""), kBlack, kLineFont);
    m_pLine2Text = storyLabel(*this, newBigValueString(base(kLine2Base), ""), kBlack, kLineFont);
    m_pRewardText = storyLabel(*this, newBigValueString(base(kRewardBase), kRewardText), kBlack, 0);
    m_pBeautyName = storyLabel(*this, newNormalValueString(base(kBeautyNameBase), ""), kBlack, 0);
    m_pBeautyName->setAlign(kAlignCentre);
    m_pBeautyLabel = storyLabel(*this, newNormalValueString(base(kBeautyLabelBase), kBeautyLabelText), kBlack, 0);
    m_pBeautyLabel->setAlign(kAlignCentre);
    m_pBeautyLabel->setVisible(false);

    m_pOpenAni = addAnimation(kAnimSprite, kOpenAction, kOpenX, kOpenY);
    if (m_pOpenAni != nullptr) {
        // One play makes the action end and notify this object, which is what brings in the loop.
        // It is stopped and hidden until show restarts it.
        m_pOpenAni->m_nPlayTimes = 1;
        m_pOpenAni->setActionChangeListener(this);
        m_pOpenAni->StopAnim();
        m_pOpenAni->setVisible(false);
    }
}

MapStory::~MapStory() {
    // Entries may be null: the loop, boss and portrait exist only after a show has made them.
    // Deletion is immediate here, unlike in dropAnimation.
    for (CAction* anim : {m_pOpenAni, m_pBossWinAni, m_pLoopAni, m_pBeautyAction}) {
        if (anim == nullptr)
            continue;
        remove(anim);
        delete anim;
    }
}

// Returns the animation stopped or running as the copy was made; starting it and setting a
// listener are left to the caller.
CAction* MapStory::addAnimation(int sprite, int index, int x, int y) {
    CAction* anim = copyProjectAction(getProject(), sprite, index);
    if (anim == nullptr) {
        appLog("MapStory: studio scene %d: object %d has no action %d; not shown\n", kStudioScene, sprite, index);
        return nullptr;
    }
    anim->setFocusable(false);
    anim->setPosition(x, y);
    append(anim);
    return anim;
}

// Takes the pointer by reference so that the member itself becomes null and cannot be used or
// deleted twice. The listener is cleared first, so an animation waiting for deletion can no longer
// call back into this pop-up.
void MapStory::dropAnimation(CAction*& anim) {
    if (anim == nullptr)
        return;
    remove(anim);
    anim->StopAnim();
    anim->setActionChangeListener(nullptr);
    SystemManager::deleteGC(anim);
    anim = nullptr;
}

void MapStory::show() {
    if (m_pOwnerScene == nullptr)
        return;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const int32_t mapId = data->m_nCurrentMapId;
    ORVL::TPveMapCF map;
    // On -1 the run goes on with the default row: the name is empty, the levels are empty, and so
    // no beauty is found below.
    if (config->getPveMapCF(mapId, map) == -1)
        appLog("MapStory: map %d has no row; no name and no beauty\n", mapId);
    m_pMapName->setString(map.name.c_str());

    int32_t beauty = 0;
    // The first stage with a non-zero beautyId decides; later beauties of the same map are not
    // shown.
    for (const ORVL::TPveLvlCF& lvl : map.levels) {
        if (lvl.beautyId != 0) {
            beauty = lvl.beautyId;
            break;
        }
    }
    // A map without a beauty shows none of an earlier map's.
    m_pBeautyLabel->setVisible(beauty != 0);
    m_pBeautyName->setVisible(beauty != 0);
    // Done even when this map has no beauty, otherwise the portrait of an earlier map would stay.
    dropAnimation(m_pBeautyAction);
    if (beauty != 0) {
        // Beauty 1008 becomes action 8. The position (0, 0) is only a start: the layout base below
        // gives the real place and size, and without that base the portrait stays at the origin.
        m_pBeautyAction = addAnimation(kBeautySprite, beauty - kBeautyActionBase, 0, 0);
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, kBeautyPictureBase);
        if (m_pBeautyAction != nullptr && base != nullptr) {
            m_pBeautyAction->setPosition(base->getX(), base->getY());
            m_pBeautyAction->setSize(base->getWidth(), base->getHeight());
        }
        const auto& beauties = data->m_stConfData.beauties;
        auto row = beauties.find(static_cast<int16_t>(beauty));
        if (row == beauties.end())
            appLog("MapStory: beauty %d of map %d has no row; no name\n", beauty, mapId);
        m_pBeautyName->setString(row != beauties.end() ? row->second.name.c_str() : "");
        // A beauty without a row gets an empty name in the colour of quality 0, but is still
        // marked as met.
        const int32_t quality = row != beauties.end() ? row->second.quality : 0;
        m_pBeautyName->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(quality)));
        getNewBeauty(beauty);
        // The beauty-meeting list is fetched again when next needed.
        if (int32_t* stamp = refreshStamp(*data, REFRESH_PONY_ROLL))
            *stamp = 0;
    }

    // Map 1 gives index 0 and map 24 gives index 23; ids outside the list, such as 0 or 25, fall
    // back to the lines of map 1.
    const size_t i = mapId >= 1 && static_cast<size_t>(mapId - 1) < m_vStoryLines1.size() ? size_t(mapId - 1) : 0;
    m_pLine1Text->setString(m_vStoryLines1[i].c_str());
    m_pLine2Text->setString(m_vStoryLines2[i < m_vStoryLines2.size() ? i : 0].c_str());

    showCentredOn(*this, *m_pOwnerScene);

    // The opening plays alone: the loop of an earlier show goes.
    dropAnimation(m_pLoopAni);
    if (m_pOpenAni != nullptr) {
        m_pOpenAni->setVisible(true);
        m_pOpenAni->resetAction();
        // The opening is the same object in each show, so its count of finished plays goes back to
        // 0; otherwise the single play allowed by m_nPlayTimes would already be used up.
        m_pOpenAni->m_nPlayedTimes = 0;
        m_pOpenAni->StartAnim(false);
    }
    // Runs after the opening is set up; the boss animation is appended anew each time and so lies
    // above the earlier children.
    showBossFirstWinAc();
    updateAddVitAndEnergy();
}

void MapStory::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

bool MapStory::itemAction(Component* source, Component* item) {
    StudioWindow::itemAction(source, item);
    auto* sprite = dynamic_cast<CABase*>(source);
    // Only the source's object id counts here; the base class has already handled the tap, and
    // true is returned whether or not the pop-up closes.
    if (sprite != nullptr && sprite->m_nId == 0)
        hide();
    return true;
}

void MapStory::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    if (c == m_pBossWinAni) {
        m_pBossWinAni->StopAnim();
        // Only detached: m_pBossWinAni keeps the object until the next showBossFirstWinAc or the
        // destructor deletes it. Both call remove on it again.
        remove(m_pBossWinAni);
    } else if (c == m_pOpenAni) {
        m_pOpenAni->StopAnim();
        m_pOpenAni->setVisible(false);
        // Drops a loop that may still be there, so that at most one runs at a time.
        dropAnimation(m_pLoopAni);
        m_pLoopAni = addAnimation(kAnimSprite, kLoopAction, kOpenX, kOpenY);
        if (m_pLoopAni != nullptr)
            m_pLoopAni->StartAnim(true);
    }
}

void MapStory::getNewBeauty(int beautyId) {
    for (int unmarked : kUnmarkedBeauties)
        if (beautyId == unmarked)
            return;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The id is both key and value, so meeting the same beauty again rewrites one entry and adds
    // none.
    data->m_mapLocalConfig[kBeautyKey][beautyId] = beautyId;
}

void MapStory::showBossFirstWinAc() {
    // The old animation has to go first, or overwriting the pointer would lose the only hold on
    // it.
    dropAnimation(m_pBossWinAni);
    m_pBossWinAni = addAnimation(kAnimSprite, kBossAction, kBossX, kBossY);
    if (m_pBossWinAni == nullptr)
        return;
    m_pBossWinAni->resetAction();
    m_pBossWinAni->setActionChangeListener(this);
    m_pBossWinAni->setScale(kBossScale);
    m_pBossWinAni->StartAnim(false);
}

void MapStory::updateAddVitAndEnergy() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Must run before m_nEnergyAwardTime is read, or the line would show the bonus from an earlier
    // computation.
    data->updateEnergyAward();
    m_pRewardText->setString((std::string(kRewardText) + std::to_string(data->m_nEnergyAwardTime)).c_str());
}

} // namespace tessel
