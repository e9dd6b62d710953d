/*
 * Edits one of two league texts in a pop-up with an edit box. The caller sets the kind with
 * setType and then calls show, which loads the stored text into the box and keeps a copy of it.
 * Clicks arrive in itemAction, and submit compares the box with that copy to decide whether a
 * request goes out. Closing or submitting removes the panel from its owner scene.
 */
#include "ModifyAdPanel.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LeagueCommon.h"
#include "LeagueMsg.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kModifyAdFont = 18;
// Holds only until setType gives the box the maximum of its kind.
const int kModifyAdFirstMaximum = 18;
} // namespace

ModifyAdPanel::ModifyAdPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    for (int type : {0, 2})
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, type))
            sprite->setFocusable(false);

    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kBoxBase);
    // Without the layout element the box gets size 0 at the origin instead of reading through a
    // null pointer.
    const int w = place != nullptr ? place->getWidth() : 0;
    const int h = place != nullptr ? place->getHeight() : 0;
    m_pEditBox = CCEditBox::create(osize(w, h), 0);
    m_pEditBox->setSize(osize(w, h));
    m_pEditBox->setActionListener(this); // before the position, which the box offsets by its listener's
    m_pEditBox->setPosition(place != nullptr ? place->getX() : 0, place != nullptr ? place->getY() : 0);
    m_pEditBox->setFontSize(kModifyAdFont);
    m_pEditBox->setFontColor(0xFFFFFFFF);
    m_pEditBox->setPlaceholderFontColor(0xFFFFFFFF);
    m_pEditBox->setMaxLength(kModifyAdFirstMaximum);
    m_pEditBox->setInputMode(EDIT_BOX_INPUT_MODE_EMAIL);
    m_pEditBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pEditBox->setDelegate(this);
    m_pEditBox->setShowMultiLine(true);
    append(m_pEditBox);
    addToRecycleList(m_pEditBox);

    m_pLimitText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kLimitBase), "最多输入50个字");
    m_pLimitText->setAlign(1);
    append(m_pLimitText);
    addToRecycleList(m_pLimitText);
}

void ModifyAdPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ModifyAdPanel::execute(int, void*) {
    return false;
}

void ModifyAdPanel::setType(int kind) {
    m_nType = kind;
    if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleTag))) {
        title->m_bPressEffect = false;
        title->SetSubIndex(kind);
    }
    // The box counts bytes: twice the characters the hint states.
    const bool declaration = kind != kKindAnnouncement;
    // Every kind other than the announcement takes the declaration's limits: 50 bytes for 25
    // characters, against 100 bytes for 50.
    m_pLimitText->setString(declaration ? "最多输入25个字" : "最多输入50个字");
    m_pEditBox->setMaxLength(declaration ? 50 : 100);
}

void ModifyAdPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    // Uses the kind, so setType has to run before show; otherwise the box loads the text of the
    // previous kind.
    loadPanelInfo();
    showCentredOn(*this, *m_pOwnerScene);
    // The box places its native field by its listener, the panel, which has moved.
    m_pEditBox->setPosition(m_pEditBox->getX(), m_pEditBox->getY());
}

void ModifyAdPanel::loadPanelInfo() {
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    const bool declaration = m_nType != kKindAnnouncement;
    m_pEditBox->setPlaceHolder(declaration ? "请输入帮派宣言…" : "请输入帮派公告…");
    // Refreshed on each load, so a submit is compared with the text as it stood when the panel was
    // opened.
    m_sOldText = declaration ? data->m_stLeagueData.declaration : data->m_stLeagueData.announcement;
    m_pEditBox->setText(m_sOldText.c_str());
}

void ModifyAdPanel::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

bool ModifyAdPanel::itemAction(Component* source, Component* item) {
    // The base panel gets the click first; what it handles never reaches the buttons below.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pOwnerScene == nullptr)
        return false;
    if (sprite->m_nType == kSubmitTag) {
        submit();
        return true;
    }
    if (sprite->m_nType == kCloseTag) {
        m_pOwnerScene->playClickSound();
        hide();
        return true;
    }
    return false;
}

// Called only from itemAction, after the owner scene has been tested for null.
void ModifyAdPanel::submit() {
    CommData* data = m_pOwnerScene->m_pCommData;
    data->m_nPendingLeagueAd = m_nType;
    int characters = 0;
    const char* typed = m_pEditBox->getText(characters);
    // The typed text is converted before the comparison, so the text compared is also the text
    // sent. A null from the box counts as an empty text.
    const std::string text = leagueBoxText(typed != nullptr ? typed : "");
    if (text != m_sOldText) {
        ORVL::TLeagueAnnoucementParamIn in;
        in.leagueId = std::to_string(data->m_stLeagueData.leagueId);
        in.textKind = m_nType;
        in.text = text;
        queueRequestOn(data, m_pOwnerScene->m_pProtocolTransfer, nullptr, CMD_MODIFY_AD, in, true);
    }
    // Runs whether or not a request was queued: the panel closes at once and doesn't wait for the
    // reply.
    m_pOwnerScene->playClickSound();
    hide();
}

// The delegate's callbacks have nothing to do, because the text is read from the box on submit.
void ModifyAdPanel::editBoxEditingDidBegin(CCEditBox*) {}
void ModifyAdPanel::editBoxEditingDidEnd(CCEditBox*) {}
void ModifyAdPanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void ModifyAdPanel::editBoxReturn(CCEditBox*) {}

} // namespace tessel
