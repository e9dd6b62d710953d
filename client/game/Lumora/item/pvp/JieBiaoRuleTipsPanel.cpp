/*
 * Builds the rules pop-up once in its constructor: a text list and a picture list, each placed by
 * a layout base of the studio scene. After that the content stays as it is; show() and hide() only
 * stack the panel on its owner scene and take it off again. A tap on the close sprite arrives
 * through itemAction, which plays the click sound and hides the panel.
 */
#include "JieBiaoRuleTipsPanel.h"

#include "BaseList.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

// Works from local literals alone, so the static string below can be built from it without
// depending on the initialisation order of other files.
std::string robberyRulesText() {
    // Line 4 ends with an ASCII semicolon, the others with full-width punctuation.
    const char* const lines[] = {
        "1.击败炸弹银镖车可100%炸毁路障镖车、50%炸毁铜车、10%炸毁金镖车；",
        "2.击败金镖车可触发金宝箱奖励；",
        "3.截取一行镖车后的宝箱则算一次成功劫镖；",
        "4.截取每行镖车后的宝箱则算完美劫镖;",
        "5.劫镖分赛季，赛季切换时会根据战绩发放奖励，重置战绩。",
    };
    std::string text;
    for (const char* line : lines)
        text += std::string("    ") + line + "\n";
    return text;
}

} // namespace

const std::string JieBiaoRuleTipsPanel::sm_sRulesText = robberyRulesText();

JieBiaoRuleTipsPanel::JieBiaoRuleTipsPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);

    // The area may be null. The list is then left without bounds from the scene, and the text gets
    // width 0 instead of the area's width.
    CABase* textArea = panelLayoutBase(*this, kStudioScene, 0, kTextBase);
    m_pTextList = new BaseList();
    if (textArea != nullptr)
        m_pTextList->initBound(textArea->getX(), textArea->getY(), textArea->getWidth(), textArea->getHeight());
    append(m_pTextList);
    addToRecycleList(m_pTextList);
    m_pText = new StringItem();
    m_pText->setFontHeight(kTextFontHeight);
    m_pText->setFrontColor(kTextColour);
    m_pText->setFocusable(false);
    m_pText->setString(sm_sRulesText.c_str(), textArea != nullptr ? textArea->getWidth() : 0, false);
    // The list's present size is the insert position, so the text goes at the end.
    m_pTextList->insertListItem(m_pText, static_cast<int>(m_pTextList->getList().size()));
    addToRecycleList(m_pText);

    m_pPictureList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPictureBase))
        m_pPictureList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pPictureList);
    addToRecycleList(m_pPictureList);
    if (CABase* pictures = panelProjectSprite(getProject(), kPictureObject)) {
        // One list entry is made per action of the object, each from its own copy; an action that
        // can't be copied is skipped.
        for (int i = 0; i < pictures->GetActionCount(); ++i) {
            CAction* picture = copyProjectAction(getProject(), kPictureObject, i);
            if (picture == nullptr)
                continue;
            picture->setFocusable(false);
            m_pPictureList->insertListItem(picture, i);
            addToRecycleList(picture);
        }
    }
}

JieBiaoRuleTipsPanel::~JieBiaoRuleTipsPanel() {
    // The recycle list deletes the lists and their items after the children list is gone.
    removeAll();
}

void JieBiaoRuleTipsPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
}

void JieBiaoRuleTipsPanel::hide() {
    // The scene is asked to remove the panel only while it has pop-ups stacked.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void JieBiaoRuleTipsPanel::handle(float dt) {
    // The qualified call goes straight to StudioWindow's handle, whatever CommonPopPanel does in
    // its own.
    StudioWindow::handle(dt);
}

bool JieBiaoRuleTipsPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool JieBiaoRuleTipsPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
