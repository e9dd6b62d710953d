// FightDialog: the story lines a battle report may carry between attacks. Two
// strips slide in from the top and bottom edges, the speaker's figure from
// the left or right, then the speaker's name and the line show and the line's
// voice plays. The battle waits while the dialog shows; a tap on the battle
// scene closes it. Built on studio scene 240 of the scene's project; created
// once by the battle scene and deleted with it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "BattleReport.h"
#include "CommonPopPanel.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class FightDialog : public CommonPopPanel {
public:
    static const int kStudioScene = 240;
    static constexpr uint32_t kPopupMask = 0xA0000000;

    explicit FightDialog(SceneBase* scene);
    ~FightDialog() override;

    void show(const ORVL::TPkUserProfile& speaker, const ORVL::TAttackData& entry, bool asPopup);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;

    void loadPanelInfo();
    void hideAllItems();
    void playToShow();
    void showAllItems();
    void clearResource();
    // The line of a message id, or "..." for an id without one.
    std::string getMsgContentById(int id);
    // The voice file of a message id, or "".
    std::string getMsgSoundById(int id);

    bool isShowing() const { return m_bShowing; }
    bool isAsPopup() const { return m_bAsPopup; }
    CAction* getFigure() { return m_pFigure; }
    StringItem* getNameLabel() { return m_pNameLabel; }
    StringItem* getTextLabel() { return m_pTextLabel; }
    Component* getPlate() { return m_pPlate; }
    const orect& figureRect() const { return m_rcFigure; }
    const orect& nameRect() const { return m_rcName; }
    const orect& textRect() const { return m_rcText; }
    const orect& plateRect() const { return m_rcPlate; }

private:
    orect baseRect(int layer, int index);
    bool speakerOnLeft() const { return m_stEntry.attackerIsSelf; }

    SceneBase* m_pScene = nullptr;
    bool m_bShowing = false;
    bool m_bAsPopup = false;
    CAction* m_pFigure = nullptr;
    orect m_rcFigure, m_rcName, m_rcText, m_rcPlate;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pTextLabel = nullptr;
    ORVL::TPkUserProfile m_stSpeaker;
    ORVL::TAttackData m_stEntry;
    std::map<int32_t, std::string> m_mapMsgContent;
    std::map<int32_t, std::string> m_mapMsgSound;
    Component* m_pTopStrip = nullptr;
    Component* m_pBottomStrip = nullptr;
    Component* m_pPlate = nullptr;
};

} // namespace tessel
