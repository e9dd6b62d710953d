/*
 * Turns a batch of strings into wrapped rich-text rows of a list inside a pop-up. setMsg builds
 * the rows and sets the scroll position, and show puts the panel on its owner's pop-ups. An OK tap
 * comes in through itemAction and ends in hide, which clears no rows itself: they stay until the
 * next setMsg or the destructor.
 */
#include "ShopOpenBoxRetPanel.h"

#include <cstdint>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

ShopOpenBoxRetPanel::ShopOpenBoxRetPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pMsgList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListElement))
        m_pMsgList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pMsgList);
}

ShopOpenBoxRetPanel::~ShopOpenBoxRetPanel() {
    // The children are detached before anything is deleted, and the rows go before the list,
    // because clearLines still works on it.
    removeAll();
    clearLines();
    delete m_pMsgList;
}

void ShopOpenBoxRetPanel::clearLines() {
    deleteAllListItem(*m_pMsgList);
}

void ShopOpenBoxRetPanel::setMsg(const std::vector<std::string>& lines) {
    m_pMsgList->setViewPortY(0);
    clearLines();
    const int width = m_pMsgList->getWidth();
    std::vector<StringItem*> items;
    int64_t total = 0;
    for (const std::string& line : lines) {
        auto* item = new StringItem();
        item->setFontHeight(kLineFontHeight);
        item->setSupportRichTxt(true);
        item->setString(line.c_str(), width, true);
        total += item->getHeight();
        items.push_back(item);
    }
    // Walking the vector backwards while inserting at the current end reverses the order: lines A,
    // B, C become rows C, B, A.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        m_pMsgList->insertListItem(*it, static_cast<int>(m_pMsgList->getList().size()));
    m_pMsgList->updateView();
    const int64_t height = m_pMsgList->getHeight();
    // Rows totalling 120 in a list 100 high give 20, so the last row ends at the bottom edge.
    // Shorter content stays at 0. The sum is 64-bit and capped before the cast to int.
    const int64_t to = total < height ? 0 : total - height;
    m_pMsgList->setViewPortY(static_cast<int>(to > INT32_MAX ? INT32_MAX : to));
}

void ShopOpenBoxRetPanel::show() {
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
}

void ShopOpenBoxRetPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ShopOpenBoxRetPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kOkSprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

bool ShopOpenBoxRetPanel::execute(int, void*) {
    return false;
}

void ShopOpenBoxRetPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

} // namespace tessel
