/*
 * Runs the cultivation screen, which raises either a secret book or a general's skill with insight
 * pills. showMap picks the mode and the subject, and refresh draws it from the configuration and
 * the player model. A tap on the cultivate sprite queues the request of the current mode; execute
 * passes the reply to the matching method, which updates the subject, shows the result panel or a
 * failure toast, and refreshes. In the guide mode the story player made in showNotify runs a story
 * over the screen, and the end of a story can itself start a cultivation or open another scene.
 */
#include "BookUpgradeScene.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

const char kCultNotOpenText[] = "该功能尚未开启，敬请期待";
const char kCultNetworkError[] = "网络异常，请重新登录！";
const char kCultBookLead[] = "秘籍修炼失败！【成功率为";
const char kCultSkillLead[] = "天赋武功修炼失败！【成功率为";
const char kCultFailTail[] = "】，感悟值提高10点！";
// The word above the five in kCultWords. It has no bound of its own: showRate uses it in skill
// mode when getLvlText finds no band.
const char kCultHighWord[] = "很高";
const int kCultSmallFont = 16;
const int kCultRateFont = 20;
const int kCultToastFont = 18;
const uint32_t kCultHintColour = 0xFFAB4417u;
const uint32_t kCultWhite = 0xFFFFFFFFu;
const int64_t kCultRed = 4294901760LL; // 0xFFFF0000, written unsigned
const float kCultToastSeconds = 2.0f;

// The rate words, lowest first, each in the colour of its step of the grade ladder.
const char* const kCultWords[5] = {"极低", "低", "较低", "一般", "较高"};
// The insight bound of each word by level 1 to 9; -1: the level has no such band.
const int kCultBands[9][5] = {
    {-1, -1, 10, 30, 50},    {-1, -1, 20, 50, 100},   {-1, 20, 50, 80, 150},
    {-1, 30, 60, 100, 200},  {-1, 50, 100, 150, 300}, {-1, 70, 140, 200, 400},
    {50, 100, 170, 300, 550}, {70, 150, 250, 400, 750}, {100, 180, 320, 500, 900},
};

} // namespace

// Turns a level and its insight into a rate word and colour. The word comes back empty for a level
// outside 1 to 9 or an insight above the last bound, and colour is then left untouched, so callers
// set it beforehand.
void BookUpgradeScene::getLvlText(int level, int insight, std::string& word, uint32_t& colour) {
    word.clear();
    if (level < 1 || level > 9)
        return;
    for (int band = 0; band < 5; ++band) {
        const int bound = kCultBands[level - 1][band];
        // The first bound not below the insight wins, and bounds are inclusive. Level 3 with
        // insight 60 skips -1, 20 and 50 and stops at 80, which is band 3 and colour step 4;
        // insight 50 would stop one band earlier.
        if (bound >= 0 && insight <= bound) {
            word = kCultWords[band];
            colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(band + 1));
            return;
        }
    }
}

BookUpgradeScene::BookUpgradeScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    m_pNameText = label(kNameBase, "", true, 0, 0, 1);
    label(kLevelKeyBase, "当前等级", true, 0, 0, 0);
    m_pLevelText = label(kLevelBase, "", false, 0, 0, 0);
    m_pDesc1Text = label(kDesc1Base, "", false, 0, 0, 0);
    m_pDesc2Text = label(kDesc2Base, "", false, 0, 0, 0);
    m_pDesc1Text->setSupportRichTxt(true);
    m_pDesc2Text->setSupportRichTxt(true);

    m_pPerseveranceBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBar = panelProjectSprite(project, kBarFillObject);
    images.m_pBack = panelProjectSprite(project, kBarBackObject);
    m_pPerseveranceBar->setImages(images);
    // Without the layout place the bar is still created and appended, only unsized and unplaced,
    // because refresh writes to it unconditionally.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kBarBase)) {
        m_pPerseveranceBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pPerseveranceBar->setPosition(place->getX(), place->getY());
    }
    m_pPerseveranceBar->m_nValTextFontHeight = kCultSmallFont;
    m_pPerseveranceBar->setValTextAlign(VALTEXT_RIGHT);
    m_pPerseveranceBar->setValTextVisible(true);
    m_pPerseveranceBar->setValTextColor(kCultWhite);
    append(m_pPerseveranceBar);
    addToRecycleList(m_pPerseveranceBar);

    label(kResetBase, "每日0点清零", false, kCultSmallFont, kCultHintColour, 1);
    label(kHintBase, "感悟值越高修炼成功率越高", false, kCultSmallFont, kCultHintColour, 1);
    // The label is made first because pillIcon reads its width to put the icon behind the text.
    // The result is null when the icon cannot be copied from the project.
    m_pCostIcon = pillIcon(label(kCostKeyBase, "单次修炼消耗感悟丹", true, 0, 0, 0), kCostKeyBase);
    m_pCostText = label(kCostBase, "", false, 0, 0, 1);
    m_pOwnIcon = pillIcon(label(kOwnKeyBase, "持有", true, 0, 0, 0), kOwnKeyBase);
    m_pOwnText = label(kOwnBase, "", false, 0, 0, 0);
    label(kRateKeyBase, "修炼成功率", true, kCultRateFont, 0, 0);
    m_pRateText = label(kRateBase, "", false, kCultRateFont, 0, 1);
    m_pYuanBaoText = label(kYuanBaoBase, "", false, 0, 0, 0);
    m_pPriceText = label(kPriceBase, "", false, 0, 0, 0);

    // Null when the sprite is not found or is not a CSprite, so refresh checks it before use.
    m_pCultivateSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTagCultivate));

    // The panel is put on the recycle list but not appended here; the reply methods bring it up
    // with show, and notifyPopComponentRemoved recognises it by this pointer.
    m_pResultPanel = new UpgradeResultPanel(this);
    addToRecycleList(m_pResultPanel);
}

BookUpgradeScene::~BookUpgradeScene() {
    // The story player goes first: pop-ups taken off below must not run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
}

// A fontHeight or colour of 0 keeps what the chosen style sets. The name base takes the big style
// whatever key says.
StringItem* BookUpgradeScene::label(int base, const std::string& text, bool key, int fontHeight, uint32_t colour,
                                    int align) {
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
    StringItem* item = base == kNameBase ? newBigKeyString(area, text)
                       : key             ? newNormalKeyString(area, text)
                                         : newNormalValueString(area, text);
    if (fontHeight > 0)
        item->setFontHeight(fontHeight);
    if (colour != 0)
        item->setFrontColor(colour);
    item->setString(text.c_str());
    item->setAlign(align);
    append(item);
    addToRecycleList(item);
    return item;
}

// The pill icon right after the label, scaled to kPillIconWidth points wide.
CAction* BookUpgradeScene::pillIcon(StringItem* after, int base) {
    CAction* icon = copyProjectAction(getProject(), kPillObject, kPillAction);
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
    if (icon == nullptr)
        return nullptr;
    if (area != nullptr)
        icon->setPosition(area->getX() + after->getWidth(), area->getY());
    // An icon of width 0 is left unscaled, which avoids a division by zero.
    if (icon->getWidth() > 0)
        icon->setScale(static_cast<float>(kPillIconWidth) / static_cast<float>(icon->getWidth()));
    icon->setFocusable(false);
    append(icon);
    addToRecycleList(icon);
    return icon;
}

void BookUpgradeScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Has to run before showNotify, which acts on the guide mode set here. With a null para the
// previous mode and subject stay and are drawn again, but the guide mode still falls back to 0.
// Only book mode can turn the guide on.
void BookUpgradeScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    m_nGuideMode = 0;
    if (para != nullptr) {
        // Any argument other than kModeSkill means book mode.
        m_nMode = para->arg == kModeSkill ? kModeSkill : kModeBook;
        if (m_nMode == kModeSkill) {
            m_nSkillId = para->arg2;
        } else {
            if (para->extra != nullptr)
                m_stBook = *static_cast<const ORVL::TEscotericaLvl*>(para->extra);
            else
                appLog("BookUpgradeScene: opened without a book; book %d stays\n", m_stBook.bookId);
            m_pCommData->m_nPendingEscotericaId = m_stBook.bookId;
            m_nGuideMode = para->mode;
            if (m_nGuideMode == kGuideTypeEscoterica) {
                m_nGuideStoryId = para->arg2;
                m_nGuideStoryStep = 1;
            }
        }
    }
    refresh();
}

void BookUpgradeScene::showNotify() {
    SceneBase::showNotify();
    // The player is rebuilt on each showing, so nothing of an earlier visit's story carries over.
    delete m_pStoryPlay;
    m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_BOOK_UPGRADE);
    m_pStoryPlay->m_nGuideType = kGuideTypeUpgrade;
    if (m_nGuideMode != kGuideTypeEscoterica)
        return;
    m_pStoryPlay->m_nGuideType = kGuideTypeEscoterica;
    if (m_nGuideStoryId != 0) {
        // This replaces the step 1 set in showMap: the story is started with the scene id as its
        // step, and notifyPopComponentRemoved counts on from there.
        m_nGuideStoryStep = SCENE_BOOK_UPGRADE;
        m_pStoryPlay->doStory(m_nGuideStoryId, SCENE_BOOK_UPGRADE);
    }
}

void BookUpgradeScene::hideNotify() {
    SceneBase::hideNotify();
}

bool BookUpgradeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kTagNotOpen:
        showOkDialog(kCultNotOpenText, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        break;
    case kTagCultivate:
        if (m_nMode == kModeSkill)
            onRequestOrgSkill();
        else
            onRequestXiuLian();
        break;
    case kTagBack:
        SceneManager::getInstance()->backScene(nullptr);
        break;
    // Sprites with other tags do nothing here but still count as handled.
    default:
        break;
    }
    return true;
}

bool BookUpgradeScene::execute(int event, void* data) {
    if (SceneBase::execute(event, data))
        return true;
    if (event != EVENT_NET_REPLY || data == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(data);
    if (notify->cmd == CMD_UPGRADE_ESCOTERICA_LVL)
        replyXiuLian(*notify);
    else if (notify->cmd == CMD_SKILL_LV_UP)
        replyOrgSkill(*notify);
    // False is returned even for the two replies handled above, so the caller sees them as not
    // consumed.
    return false;
}

// The type is ignored: in the guide mode steps 1 to 3 may trigger a story, and outside it none
// may.
bool BookUpgradeScene::isStoryTrig(int, int step) {
    return m_nGuideMode == kGuideTypeEscoterica && step >= 1 && step <= 3;
}

void BookUpgradeScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (m_nGuideMode != kGuideTypeEscoterica)
        return;
    if (group.triggerType == kStoryOpensRoad) {
        TScenePara para;
        para.arg = kRoadArg;
        para.mode = kRoadMode;
        SceneManager::getInstance()->showScene(SCENE_POINTS, &para, true);
    } else if (group.triggerType == kStoryCultivates) {
        // Starts the cultivation without a tap. The book request is the right one because the
        // guide mode is only ever set together with book mode.
        onRequestXiuLian();
    }
}

void BookUpgradeScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c == nullptr || m_pStoryPlay == nullptr)
        return;
    // Closing a dialogue panel moves the guide story on by one step, while closing the result
    // panel starts a story of its own. Both need the story player, hence the null check above.
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        ++m_nGuideStoryStep;
        m_pStoryPlay->doStory(m_nGuideStoryId, m_nGuideStoryStep);
    } else if (c == m_pResultPanel) {
        m_nGuideStoryStep = SCENE_BOOK_UPGRADE;
        m_pStoryPlay->doStory(kStoryAfterResult, SCENE_BOOK_UPGRADE);
    }
}

// ---- drawing ----------------------------------------------------------------

int32_t BookUpgradeScene::shownInsight(int32_t stored) {
    if (!m_bPerseveranceReset)
        return stored;
    m_bPerseveranceReset = false;
    return 0;
}

int32_t BookUpgradeScene::bookInsight(int32_t bookId) const {
    const auto& stored = m_pCommData->m_stProfile.perseverances;
    auto it = stored.find(bookId);
    return it != stored.end() ? it->second.insight : 0;
}

// The team slot counts from 1, so slot 3 reads team[2]; slot 0 or one past the team size is
// refused. On false generalId is not written, and the callers give up: skillInsight answers 0 and
// onRequestOrgSkill sends nothing.
bool BookUpgradeScene::selectedGeneral(int16_t& generalId) const {
    const int32_t slot = m_pCommData->m_nPendingTeamPos;
    const auto& team = m_pCommData->m_stLoginData.team;
    if (slot < 1 || static_cast<size_t>(slot) > team.size()) {
        appLog("BookUpgradeScene: team slot %d lies outside the battle team of %zu\n", slot, team.size());
        return false;
    }
    generalId = team[static_cast<size_t>(slot) - 1].generalId;
    return true;
}

// Insight is kept per general and then per skill, so the same skill can stand at different values
// for two generals. A missing entry at either step counts as 0.
int32_t BookUpgradeScene::skillInsight(int32_t skillId) const {
    int16_t general = 0;
    if (!selectedGeneral(general))
        return 0;
    const auto& byGeneral = m_pCommData->m_stProfile.generalPerseverances;
    auto skills = byGeneral.find(general);
    if (skills == byGeneral.end())
        return 0;
    auto it = skills->second.find(skillId);
    return it != skills->second.end() ? it->second.insight : 0;
}

void BookUpgradeScene::showRate(int level, int insight, bool skill) {
    std::string word;
    uint32_t colour = 0;
    getLvlText(level, insight, word, colour);
    // Only skill mode replaces an empty word. At level 1 the last bound is 50, so a skill with
    // insight 51 gets the high word and its own colour.
    if (word.empty() && skill) {
        word = kCultHighWord;
        colour = kHighColour;
    }
    m_pRateText->setFrontColor(colour);
    m_pRateText->setString(word.c_str());
}

void BookUpgradeScene::refreshBookSkill() {
    ORVL::TEscotericaLvlCF level;
    ORVL::TEscotericaCF book;
    ORVL::TSkillCF skill;
    ORVL::TSkillLvlCF cult;
    // The level row comes first because its skillId is the key for the two skill lookups below.
    // The name shown is the book's, while its colour comes from the quality of that skill.
    m_pCommData->getEscotericaLvlCF(m_stBook.bookId, m_stBook.level, level);
    m_pCommData->getEscotericaCF(m_stBook.bookId, book);
    m_pConfigManager->getSkillCF(level.skillId, skill);
    m_pConfigManager->getSkillLvlCF(level.skillId, cult);

    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(skill.quality)));
    m_pNameText->setString(book.name.c_str());
    m_pLevelText->setString((std::to_string(m_stBook.level) + "重").c_str());
    m_pDesc1Text->setString(cult.text1.c_str());
    m_pDesc2Text->setString(cult.text2.c_str());
    const int32_t insight = shownInsight(bookInsight(m_stBook.bookId));
    m_pPerseveranceBar->setMaxAndCurVal(cult.insightMax, insight);
    m_pCostText->setString(std::to_string(level.cost).c_str());
    showRate(m_stBook.level, insight, false);
}

void BookUpgradeScene::refreshOrgSkill() {
    ORVL::TSkillCF skill;
    ORVL::TSkillLvlCF cult;
    m_pConfigManager->getSkillCF(m_nSkillId, skill);
    m_pConfigManager->getSkillLvlCF(m_nSkillId, cult);

    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(skill.quality)));
    m_pNameText->setString(skill.name.c_str());
    // The level shown is the layer of the skill's own row, so it changes when replyOrgSkill
    // switches m_nSkillId to another row.
    m_pLevelText->setString((std::to_string(skill.layer) + "重").c_str());
    m_pDesc1Text->setString(cult.text1.c_str());
    m_pDesc2Text->setString(cult.text2.c_str());
    const int32_t insight = shownInsight(skillInsight(m_nSkillId));
    m_pPerseveranceBar->setMaxAndCurVal(cult.insightMax, insight);
    m_pCostText->setString(std::to_string(cult.pillCost).c_str());
    showRate(skill.layer, insight, true);
}

int32_t BookUpgradeScene::getGnosisDanMoney() {
    return m_pCommData->getSalePrice(m_pCommData->getSaleId(kPillItem, 1), 1);
}

// Draws the subject first and then the parts both modes share, which depend on the pill count. It
// also uses up the one-shot reset in shownInsight.
void BookUpgradeScene::refresh() {
    if (m_nMode == kModeSkill)
        refreshOrgSkill();
    else
        refreshBookSkill();
    const int32_t pills = m_pCommData->getItemCount(kPillItem);
    if (m_pCultivateSprite != nullptr) {
        // Only the look and the press effect change without pills. itemAction does not ask for the
        // count, so a tap still sends the request.
        m_pCultivateSprite->SetSubIndex(pills >= 1 ? kLookWithPills : kLookWithoutPills);
        m_pCultivateSprite->m_bPressEffect = pills >= 1;
    }
    m_pPriceText->setVisible(pills < 1);
    if (pills < 1)
        m_pPriceText->setString(std::to_string(getGnosisDanMoney()).c_str());
    m_pYuanBaoText->setString(std::to_string(m_pCommData->getYuanBao(1)).c_str());
    m_pOwnText->setString(("x" + std::to_string(pills)).c_str());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// ---- requests and replies ---------------------------------------------------

void BookUpgradeScene::onRequestXiuLian() {
    ORVL::TEscotericaCF book;
    ORVL::TEscotericaLvlCF level;
    m_pCommData->getEscotericaCF(m_stBook.bookId, book);
    m_pCommData->getEscotericaLvlCF(m_stBook.bookId, m_stBook.level, level);
    const int32_t saleId = m_pCommData->getSaleId(kPillItem, 1);
    // The sale id goes into every request, including one paid with pills already held, so without
    // a sale row nothing is sent.
    if (saleId < 1) {
        appLog("BookUpgradeScene: no sale row for the insight pill; book %d is not cultivated\n", m_stBook.bookId);
        return;
    }
    ORVL::TUpgradeEscotericaLvlParamIn in;
    // The request's escotericaId field carries the sect id of the book; the book's own id goes
    // into bookId.
    in.escotericaId = book.sectId;
    in.bookId = m_stBook.bookId;
    in.saleId = saleId;
    // Pills are bought along only when none is held. With a cost of 3, holding 0 asks for 3, and
    // holding a single pill already asks for 0.
    in.buyCount = m_pCommData->getItemCount(kPillItem) == 0 ? level.cost : 0;
    m_pCommData->m_nPendingEscotericaId = m_stBook.bookId;
    queueSceneRequest(*this, CMD_UPGRADE_ESCOTERICA_LVL, in, true, true);
}

void BookUpgradeScene::onRequestOrgSkill() {
    int16_t general = 0;
    if (!selectedGeneral(general))
        return;
    m_pCommData->m_stPendingSkillUp.perseveranceId = m_nSkillId;
    // Cleared before sending so that replyOrgSkill, which takes any result above 0 as the risen
    // skill's id, does not pick up the one from an earlier request.
    m_pCommData->m_stPendingSkillUp.result = 0;
    ORVL::TUpgradeSkillParamIn in;
    in.generalId = general;
    in.skillId = m_nSkillId;
    queueSceneRequest(*this, CMD_SKILL_LV_UP, in, true, true);
}

// The dialog is opened on the root scene rather than on this one. DLG_EXIT_APP is passed both as
// the dialog's kind and as its event.
void BookUpgradeScene::doGuideRequestError() {
    auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
    if (root == nullptr) {
        appLog("BookUpgradeScene: no scene on show for the network error dialog\n");
        return;
    }
    root->showOkDialog(kCultNetworkError, DLG_EXIT_APP, DLG_EXIT_APP);
}

namespace {
std::string cultFailText(const char* lead, const std::string& word) {
    // A colour tag holds until the next one, so white is written again after the red word to bring
    // the tail back to the lead's colour.
    const std::string white = metaTag(kCultToastFont, unsignedColour(static_cast<int32_t>(kCultWhite)));
    return white + lead + metaTag(kCultToastFont, kCultRed) + word + white + kCultFailTail;
}
} // namespace

void BookUpgradeScene::replyXiuLian(TTransNotify& notify) {
    if (notify.code != 0) {
        // In the guide every error code ends in the same network error dialog; outside it the code
        // itself is shown. Neither path refreshes, so the screen keeps its values.
        if (m_nGuideMode == kGuideTypeEscoterica) {
            doGuideRequestError();
        } else {
            showErrorDialog(notify.code);
        }
        return;
    }
    // The book one level up, as the reply handler stored it.
    const ORVL::TEscotericaLvl* risen = nullptr;
    // With level 4 on show, only a record of the same book at level 5 is taken, and the first
    // match wins. The sum is made in 64 bits so that it cannot overflow. If no record matches,
    // m_stBook stays as it is.
    for (const auto& [sect, info] : m_pCommData->m_stLoginData.prestiges)
        for (const ORVL::TEscotericaLvl& learnt : info.books)
            if (risen == nullptr && learnt.bookId == m_stBook.bookId &&
                static_cast<int64_t>(learnt.level) == m_stBook.level + 1LL)
                risen = &learnt;
    if (risen != nullptr)
        m_stBook = *risen;
    ORVL::TUpgradeEscotericaLvlParamOut out;
    try {
        // A missing reply packet is decoded as an empty string. A decoding error is caught here,
        // so it ends in the failure toast instead of leaving execute as an exception.
        decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
    } catch (const std::exception& e) {
        appLog("BookUpgradeScene: the cultivation reply does not decode (%s); taken as no level-up\n", e.what());
        out.levelFlag = 0;
    }
    if (out.levelFlag != 0) {
        // Set before the refresh at the end, which then draws the bar and the rate word at insight
        // 0 for the new level.
        m_bPerseveranceReset = true;
        m_pResultPanel->show(m_stBook);
    } else {
        std::string word;
        uint32_t colour = 0;
        // Reads the stored insight directly rather than through shownInsight, which would use up
        // the one-shot flag.
        getLvlText(m_stBook.level, bookInsight(m_stBook.bookId), word, colour);
        Toast::show(cultFailText(kCultBookLead, word), true, kCultToastSeconds, 0.0f);
    }
    refresh();
}

void BookUpgradeScene::replyOrgSkill(TTransNotify& notify) {
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return;
    }
    const TPendingSkillUp& pending = m_pCommData->m_stPendingSkillUp;
    if (pending.done) {
        // A level-up whose returned general lacks the risen skill keeps the id shown.
        if (pending.result > 0)
            m_nSkillId = pending.result;
        else
            appLog("BookUpgradeScene: the risen skill of %d is not in the reply; the id stays\n", m_nSkillId);
        m_bPerseveranceReset = true;
        m_pResultPanel->show(m_nSkillId);
    } else {
        ORVL::TSkillCF skill;
        m_pConfigManager->getSkillCF(m_nSkillId, skill);
        std::string word;
        uint32_t colour = 0;
        getLvlText(skill.layer, skillInsight(m_nSkillId), word, colour);
        Toast::show(cultFailText(kCultSkillLead, word), true, kCultToastSeconds, 0.0f);
    }
    // Runs after a level-up and after a failure alike, as both can change the pill count, the
    // insight and the rate.
    refresh();
}

} // namespace tessel
