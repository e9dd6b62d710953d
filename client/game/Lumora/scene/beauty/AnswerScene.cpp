/*
 * Runs a quiz with one beauty: each showing asks the server for a question, refresh draws it, and
 * a tap on an answer sends the choice. The reply starts an outcome picture, whose end reports the
 * favour gained and names the right answer, and a countdown in handle then calls refresh for the
 * next question. The question, the beauty's id and the favours live in the shared CommData, so
 * refresh draws whatever is there when it runs. The favour is remembered before an answer is sent,
 * because the gain is worked out from it afterwards.
 */
#include "AnswerScene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "AwardIcons.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "CCActions.h"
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
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kAnswerWidth = 800;
const int kAnswerHeight = 480;
const int kAnswerAlignCentre = 1;
const int kAnswerBarFont = 14;
const int kAnswerTextFont = 20;
const uint32_t kAnswerWhite = 0xFFFFFFFFu;
// The right answer named in a comment: 0xFFC12FDB.
const uint32_t kAnswerRightColour = 0xFFC12FDBu;
// The answer reply's code that opens the add-energy panel in place of the error text.
const int kAnswerOutOfEnergy = 171;
const int kAnswerVoice = 8;

// Builds the tag that sets font and colour for the text after it, up to the next tag. The cast
// from unsigned keeps white as 4294967295; through a signed 32-bit value it would become -1.
std::string answerTag(uint32_t colour) {
    return metaTag(kAnswerTextFont, static_cast<int64_t>(colour));
}

} // namespace

// initScene reads the project back through getProject and lays its parts out by kStudioScene, so
// both are set up before it runs.
AnswerScene::AnswerScene(CProject* project) : BeautyGameScene(project) {
    setProject(project);
    setSize(kAnswerWidth, kAnswerHeight);
    loadMapScene(kStudioScene, true);
    initScene();
}

// Running actions go first, since the sequence from showResultAc calls back into this scene. Pop
// components are taken off before the two panels are deleted, so the scene does not hold a deleted
// panel.
AnswerScene::~AnswerScene() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    removeAllPopComponent();
    clearResource();
    delete m_pAddEnergyPanel;
    delete m_pFullFavourPanel;
}

void AnswerScene::initScene() {
    CProject* project = getProject();
    // Puts a label on the scene's recycle list and hands it back, so it can be made and stored in
    // one expression. The destructor therefore deletes no label itself.
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    // The two names are appended by refresh, once there is a question.
    m_pBeautyNameText = keep(panelKeyLabel(*this, kStudioScene, kBeautyNameBase, "", 0, kFactory));
    m_pBeautyNameText->setAlign(kAnswerAlignCentre);
    remove(m_pBeautyNameText);
    m_pGeneralNameText = keep(panelKeyLabel(*this, kStudioScene, kGeneralNameBase, "", 0, kFactory));
    m_pGeneralNameText->setAlign(kAnswerAlignCentre);
    m_pGeneralNameText->setSupportRichTxt(true);
    remove(m_pGeneralNameText);
    m_pQuestionText = keep(panelValueLabel(*this, kStudioScene, kQuestionBase, "", 0, kFactory));
    // refresh and showAnswer write colour tags into this text, so it has to be read as rich text.
    m_pQuestionText->setSupportRichTxt(true);

    for (int k = 0; k < 4; ++k) {
        const int base = kFirstAnswerBase + k;
        m_pAnswerTexts[k] = keep(panelValueLabel(*this, kStudioScene, base, "", 0, kFactory));
        m_pAnswerTexts[k]->setAlign(kAnswerAlignCentre);
        CSprite* button = copyProjectSprite(project, kFirstAnswerObject + k);
        // A sprite that cannot be copied leaves its slot unfilled, which is why the later loops
        // test the buttons for null.
        if (button == nullptr)
            continue;
        // The button is placed from the base of its answer's text, less the insets, so the two
        // stay together if the layout moves.
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, base))
            button->setPosition(at->getX() - kButtonInsetX, at->getY() - kButtonInsetY);
        button->setActionListener(this);
        button->Component::m_bClickable = true;
        addToRecycleList(button);
        m_pAnswerButtons[k] = button;
    }

    keep(panelKeyLabel(*this, kStudioScene, kEnergyLabelBase, "精力", 0, kFactory));
    m_pEnergyText = keep(panelValueLabel(*this, kStudioScene, kEnergyBase, "", 0, kFactory));
    keep(panelKeyLabel(*this, kStudioScene, kCostPerQuestionBase, "每题消耗精力1", 0, kFactory))
        ->setAlign(kAnswerAlignCentre);
    keep(panelKeyLabel(*this, kStudioScene, kCostBase, "消耗 1精力/题", 0, kFactory));

    m_pFavourBar = makeFavourBar(kStudioScene, kFavourBarBase, kAnswerBarFont);

    // Copies, not the project's own objects: the project's are shared by every screen.
    auto ornament = [&](int object, int base) -> CABase* {
        CSprite* o = copyProjectSprite(project, object);
        if (o == nullptr)
            return nullptr;
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, base))
            o->setPosition(at->getX(), at->getY());
        // Focus is off so that an ornament does not take a tap meant for what lies near it.
        o->setFocusable(false);
        addToRecycleList(o);
        return o;
    };
    m_pOrnamentA = ornament(kOrnamentAObject, kOrnamentABase);
    m_pOrnamentB = ornament(kOrnamentBObject, kOrnamentBBase);
}

// Runs before each rebuild in refresh, at each showing and in the destructor, so it has to work
// with no figure there, as on the first showing.
void AnswerScene::clearResource() {
    dropFigure(m_pBeautyFigure);
    dropFigure(m_pGeneralFigure);
}

// Draws the whole screen from CommData, both on the question's reply and at the end of the
// countdown. It also undoes what showAnswer left: the question text is replaced and the buttons
// take taps again.
void AnswerScene::refresh() {
    const ORVL::TAnswerPoolCF& question = m_pCommData->m_stAnswerPool;
    m_pQuestionText->setString((answerTag(kAnswerWhite) + question.question).c_str());
    const std::string* answers[4] = {&question.choice1, &question.choice2, &question.choice3, &question.choice4};
    for (int k = 0; k < 4; ++k)
        m_pAnswerTexts[k]->setString(answers[k]->c_str());
    // A value outside 1 to 3 counts as 4, so the index stays within 0 to 3: 2 gives choice2, while
    // 0 or 9 gives choice4.
    const int right = question.rightChoice >= 1 && question.rightChoice <= 3 ? question.rightChoice : 4;
    // A copy, not a reference: showAnswer needs the text of this question even if the pool has
    // been filled again by then.
    m_sCorrectAnswer = *answers[right - 1];
    // Every button is shown first, because the question before may have hidden some.
    for (CSprite* button : m_pAnswerButtons) {
        if (button == nullptr)
            continue;
        button->setVisible(true);
        button->setFocusable(true);
    }
    // Two answers hide answers 3 and 4, three only answer 4.
    const int shown = question.choiceCount == 2 ? 2 : question.choiceCount == 3 ? 3 : 4;
    for (int k = shown; k < 4; ++k) {
        m_pAnswerTexts[k]->setString("");
        if (m_pAnswerButtons[k] != nullptr)
            m_pAnswerButtons[k]->setVisible(false);
    }
    m_pEnergyText->setString(std::to_string(m_pCommData->m_stProfile.energy).c_str());

    // The old figures have to go before the pointers are set again below.
    clearResource();
    const int32_t beautyId = m_pCommData->m_nPendingBeautyId;
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(beautyId, row);
    const int32_t most = row.favourNeeded;
    auto favour = m_pCommData->m_stProfile.beautyFavors.find(beautyId);
    const int32_t held = favour != m_pCommData->m_stProfile.beautyFavors.end() ? favour->second : 0;
    // Favour above the need is cut to a full bar: 120 held of 100 shows as 100 of 100.
    m_pFavourBar->setMaxAndCurVal(most, std::min(most, held));

    CProject* project = getProject();
    // The action's index is the id less 1000, so beauty 1003 takes action 3.
    m_pBeautyFigure = copyProjectAction(project, m_pConfigManager->getPetFemaleSpriteId(1, true), beautyId - 1000);
    placeFigure(m_pBeautyFigure, kStudioScene, kBeautyFigureBase);
    m_pBeautyNameText->setString(row.name.c_str());

    const int32_t hero = m_pCommData->m_stProfile.visualId;
    ORVL::TGeneralInfo general;
    m_pCommData->getGeneralInfo(hero, general);
    m_pGeneralNameText->setString((metaTag(kAnswerTextFont, m_pConfigManager->getPetNameColor(hero, general.star)) +
                                   m_pConfigManager->getSpecName(hero) + " ")
                                      .c_str());
    // Without a picture the general simply has no figure. Otherwise the scene makes a copy of its
    // own, which it can place and drop without touching the one it was given.
    if (CAction* picture = getPetAction(*m_pConfigManager, hero, 0, false, general.star)) {
        m_pGeneralFigure = new CAction(nullptr);
        m_pGeneralFigure->CopyFrom(picture);
        placeFigure(m_pGeneralFigure, kStudioScene, kGeneralFigureBase);
    }

    // The order sets what covers what, the last call lying on top. The figures have just been
    // placed, so the rest is raised over them, and the answers come after the buttons so that
    // their text is not covered.
    toTop(m_pOrnamentB);
    toTop(m_pOrnamentA);
    for (CSprite* button : m_pAnswerButtons)
        toTop(button);
    toTop(m_pBeautyNameText);
    toTop(m_pGeneralNameText);
    toTop(m_pQuestionText);
    for (StringItem* answer : m_pAnswerTexts)
        toTop(answer);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void AnswerScene::handle(float dt) {
    SceneBase::handle(dt);
    // Counts calls, not dt. With a delay of 3 the third call reaches 0 and refreshes; after that
    // the first test fails, so the count rests at 0 and nothing repeats.
    if (m_nNextQuestionDelay > 0 && --m_nNextQuestionDelay == 0)
        refresh();
}

void AnswerScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Shown without parameters, the scene goes on with the beauty chosen before.
    if (para != nullptr)
        m_pCommData->m_nPendingBeautyId = para->arg;
}

void AnswerScene::showNotify() {
    SceneBase::showNotify();
    // The figures of the last visit are dropped at once, so they do not stand there while the new
    // question is on its way.
    clearResource();
    sendGetQuestionRequest(static_cast<short>(m_pCommData->m_nPendingBeautyId));
    m_pCommData->playBeautySound(kAnswerVoice, m_pCommData->m_nPendingBeautyId);
}

void AnswerScene::hideNotify() {
    SceneBase::hideNotify();
}

bool AnswerScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is compared, so a tap on a class derived from this one passes by this branch.
    if (item == this && typeid(*this) == typeid(AnswerScene) && getScene() != nullptr && sprite != nullptr) {
        if (sprite->m_nType == kBackSprite)
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    // The null test on item matters: answer taps come with a null item, and while the panel does
    // not exist they would otherwise match its null pointer.
    if (item != nullptr && item == m_pFullFavourPanel && sprite != nullptr)
        return fullFavourTap(sprite->m_nType);
    if (item == nullptr && sprite != nullptr) {
        // The buttons' types run on from kFirstAnswerObject, so the first gives 1 and the fourth
        // 4. Other sprites arriving with a null item do nothing but still count as handled.
        const int k = sprite->m_nType - kFirstAnswerObject + 1;
        if (k >= 1 && k <= 4)
            selAnswer(static_cast<short>(k));
        return true;
    }
    return false;
}

// Once the favour is full no answer is sent and the panel opens instead: with 100 needed, 99 held
// still sends and 100 does not. A need of 0 counts as full from the start.
void AnswerScene::selAnswer(short k) {
    const int32_t beautyId = m_pCommData->m_nPendingBeautyId;
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(beautyId, row);
    const int32_t most = row.favourNeeded;
    auto favour = m_pCommData->m_stProfile.beautyFavors.find(beautyId);
    const int32_t held = favour != m_pCommData->m_stProfile.beautyFavors.end() ? std::min(most, favour->second) : 0;
    if (held < most)
        sendAnswerRequest(static_cast<short>(beautyId), m_pCommData->m_stAnswerPool.id, k);
    else
        showAnswerDialog();
}

void AnswerScene::sendGetQuestionRequest(short beautyId) {
    ORVL::TComposeBeautyParamIn in;
    in.beautyId = beautyId;
    queueSceneRequest(*this, CMD_GET_QUESTION, in, true, false);
}

void AnswerScene::sendAnswerRequest(short beautyId, short questionId, short answer) {
    // Without an entry her favour is 0, never what an earlier beauty had.
    auto favour = m_pCommData->m_stProfile.beautyFavors.find(m_pCommData->m_nPendingBeautyId);
    // Taken before the request goes out, as the profile may hold the new favour by the time the
    // reply is shown. NotifyAnswerResultActionEnd compares the two.
    m_nFavour = favour != m_pCommData->m_stProfile.beautyFavors.end() ? favour->second : 0;
    ORVL::TAnswerBeautyQuestionParamIn in;
    in.beautyId = beautyId;
    in.questionId = questionId;
    in.answer = answer;
    queueSceneRequest(*this, CMD_ANSWER, in, true, false);
}

bool AnswerScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_GET_QUESTION:
        if (notify.code != 0)
            showReplyError(notify.code);
        else
            refresh();
        return true;
    case CMD_ANSWER: {
        // Tested before the general error case, which would otherwise take this code too.
        if (notify.code == kAnswerOutOfEnergy) {
            showAddEneryPanel();
            return true;
        }
        if (notify.code != 0) {
            showReplyError(notify.code);
            return true;
        }
        ORVL::TAnswerBeautyQuestionParamOut out;
        try {
            // A reply without a body is decoded as empty data, so the null pointer is never
            // followed.
            decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
        } catch (const std::exception& e) {
            // The reply handler took it; the question on screen stays answerable.
            appLog("AnswerScene: the answer reply does not decode (%s)\n", e.what());
            return true;
        }
        // Kept in a member because showAnswer needs it after the outcome picture has ended.
        m_bCorrect = out.result;
        showResultAc(m_bCorrect);
        return true;
    }
    default:
        return sharedReply(notify, payload);
    }
}

void AnswerScene::showResultAc(bool correct) {
    // NotifyAnswerResultActionEnd takes this lock off again, so every way out of this method has
    // to lead there.
    ++m_nInputLockCount;
    CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(AnswerScene::NotifyAnswerResultActionEnd));
    CAction* outcome = copyProjectAction(getProject(), kOutcomeObject, correct ? 0 : 1);
    if (outcome == nullptr) {
        // With no picture to play, the end callback still runs as an action; a plain return would
        // leave the input locked and the next question would not come.
        runAction(CCSequence::create(end, nullptr));
        return;
    }
    outcome->setFocusable(false);
    // Set back to the start and played once without looping, to match the timed action below,
    // which lasts for the picture's total time.
    outcome->m_bLoop = false;
    outcome->resetAction();
    outcome->SetSubIndex(0);
    outcome->StartAnim(false);
    opoint at(kOutcomeX, kOutcomeY);
    runAction(CCSequence::create(TimeAction::create(outcome->GetActionTotalTimeOfSecond(), this, outcome, &at, true),
                                 end, nullptr));
}

void AnswerScene::NotifyAnswerResultActionEnd() {
    const int32_t beautyId = m_pCommData->m_nPendingBeautyId;
    auto found = m_pCommData->m_stProfile.beautyFavors.find(beautyId);
    // With no entry the remembered favour is used, so the comparison below finds no gain.
    const int32_t favour = found != m_pCommData->m_stProfile.beautyFavors.end() ? found->second : m_nFavour;
    ORVL::TBeautyCF row;
    bool rose = false;
    // The row is filled by the second test, which runs only if the favour went up; rose therefore
    // also tells that row can be used further down.
    if (m_nFavour < favour && m_pCommData->getBeautyCF(beautyId, row) == 1) {
        rose = true;
        // From 40 to 43 the toast says 3. Widening first keeps the subtraction from overflowing at
        // the ends of the int32 range.
        Toast::show(row.name + "对你的好感度增加" + std::to_string(static_cast<int64_t>(favour) - m_nFavour), false,
                    2.0f, 0.0f);
        m_nFavour = favour;
    }
    // Opens only on the answer that brought a gain up to the need, such as 98 to 100 of 100. A
    // need below 1 does not open it here.
    if (rose && row.favourNeeded >= 1 && favour >= row.favourNeeded)
        showAnswerDialog();
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
    showAnswer();
}

void AnswerScene::showAnswer() {
    // Answers take no taps while the result is read; refresh turns them on again.
    for (CSprite* button : m_pAnswerButtons)
        if (button != nullptr)
            button->setFocusable(false);
    const std::string white = answerTag(kAnswerWhite);
    if (m_bCorrect)
        m_pQuestionText->setString((white + "英雄真棒！继续下一题吧！").c_str());
    else
        m_pQuestionText->setString((white + "英雄真笨！正确答案是" + answerTag(kAnswerRightColour) + m_sCorrectAnswer +
                                    white + "啦~记住了哦！")
                                       .c_str());
    // Starts the countdown in handle that brings the next question.
    m_nNextQuestionDelay = kNextQuestionFrames;
}

// Reached in two ways: a tap when the favour is already full, and an answer that has just filled
// it.
void AnswerScene::showAnswerDialog() {
    showFullFavourPanel("可前往与其缠绵");
}

} // namespace tessel
