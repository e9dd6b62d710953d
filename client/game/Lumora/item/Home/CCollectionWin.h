// The home's collection window: a small grid of event icons (seven-day tasks,
// login and level gifts, VIP card, timed events) that lists only the icons
// whose feature runs and sizes itself to their number. A rebuild never deletes
// the page that may still be dispatching the touch that caused it (an icon's
// click may rebuild more than once): replaced pages go to the root's deferred
// deletion at the end of the tick. The window owns its icons. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CCollectionWin;
class CSprite;
class Page;

// One icon of the window: a picture and a dot or second picture.
class CCollectionBase : public Component {
public:
    explicit CCollectionBase(CCollectionWin* win) : m_pWin(win) {}
    ~CCollectionBase() override;
    // Refreshes the icon's dot and look.
    virtual void updateItem() = 0;
    void setKey(const std::string& key) { m_sKey = key; }
    const std::string& getKey() const { return m_sKey; }

    CCollectionWin* m_pWin;
    std::string m_sKey;
    Component* m_pBgSprite = nullptr;
    Component* m_pTipSprite = nullptr;

protected:
    // Replaces both children; each may be null.
    void replaceParts(Component* picture, Component* tip);
};

class CCollectionSevenTask : public CCollectionBase {
public:
    using CCollectionBase::CCollectionBase;
    void setBgSprite(CSprite* picture, CSprite* dot);
    void updateItem() override;
    // Seven-day window open and a task in state 1.
    static bool checkSevenDayTaskTip();
    // Seven-day window open and a task not yet taken (state other than 2).
    static bool checkIconShow();
};

class CCollectionLoginAward : public CCollectionBase {
public:
    using CCollectionBase::CCollectionBase;
    void setBgSprite(CSprite* picture, CSprite* dot);
    void updateItem() override;
    static bool checkLoginGiftNeedTip();
};

class CCollectionCard : public CCollectionBase {
public:
    using CCollectionBase::CCollectionBase;
    // Picture: the take-money look; second: the buy-card look.
    void setBgSprite(CSprite* picture, CSprite* second);
    void updateItem() override;
    // Now within the card's days and money not yet taken on today's UTC+8 calendar day.
    static bool checkSuperCardNeedTip();
    int32_t getIconStatus() const { return m_nIconStatus; }
    int32_t m_nIconStatus = 1;
};

class CCollectionWonderActive : public CCollectionBase {
public:
    using CCollectionBase::CCollectionBase;
    void setBgSprite(CSprite* picture, CAction* dot);
    void updateItem() override;
    static bool checkWonderActiveNeedTip();
    static bool checkWonderActiveOpen();
};

class CCollectionWin : public Component {
public:
    CCollectionWin(osize cell, osize gap);
    ~CCollectionWin() override;

    // Takes a copy of the sprite as the background, whose frame shows the icon count.
    void setBgSprite(CSprite* sprite);
    // Takes the icons over; merge keeps the others, else the map replaces them.
    void addIcons(const std::map<std::string, CCollectionBase*>& icons, bool merge);
    void showOrHideCollectionIcon(const std::string& key, bool show);
    // 1 when it opened, 0 when it was already open.
    int openWin();
    void closeWin();
    int32_t getCollectionNums() const { return m_nCollectionNums; }
    void reBuildPage();
    void clearPage();

    CCollectionBase* getIcon(const std::string& key) const;

    Page* m_pPage = nullptr;
    int32_t m_nCollectionNums = 0;
    int32_t m_nGapW, m_nGapH;
    int32_t m_nCellW, m_nCellH;
    CSprite* m_pBgSprite = nullptr;
    std::map<std::string, CCollectionBase*> m_mapIcons;
    int32_t m_nColumns = 0;
    int32_t m_nRows = 0;
};

} // namespace tessel
