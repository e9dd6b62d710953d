// CNewSelectRoleScene: the role-creation panel, studio scene 262, a pop-up
// that the tutorial scene (its owner) builds once and shows at its role step.
// The player picks one of six role heads (CSelectRolePanel), sees the role's
// pictures fade in and its two descriptions unroll, takes a suggested name or
// types one into the nickname box, and OK checks the name and sends command 5.
// Once the role exists, OK only repeats the module-configuration request
// (command 6) until it succeeds, which closes the panel. Requests name no
// scene: their replies go to the current screen, and whoever receives them
// hands them to execute(). Nicknames are UTF-8 on the wire (the suggestions
// too) and GB 18030 in the edit box. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CCEditBox.h"
#include "LoginMsg.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CSelectRolePanel;
class CSprite;

// One offered role.
struct tag_RoleData {
    int32_t m_nRoleId;          // sent in the request
    int32_t m_nFirstIconFrame;  // frame of sprite 6
    int32_t m_nSecondIconFrame; // frame of sprites 5 and 7
    int32_t m_nDescObjectId;    // the object whose actions 0 and 1 describe the role
};

class CNewSelectRoleScene : public SceneBase, public CCEditBoxDelegate {
public:
    static const int kStudioScene = 262;
    static const int kMaxNickLength = 8; // UTF-16 units the box takes

    CNewSelectRoleScene(SceneBase* owner, CProject* project);
    // Stops the head panel's and its own actions; deletes the box, the head
    // panel and the description animations.
    ~CNewSelectRoleScene() override;

    // The tutorial's step number plays no part. Puts the panel on the owner's
    // pop-up layer, centred, over the owner's mask; the heads then move in.
    void show(int step);
    // Off the owner's pop-up layer.
    void hide();
    // The heads move in once per show(): a dialog closing over the panel shows
    // it again without undoing the player's choice.
    void showNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    // The replies of commands 5 and 6, when handed over; a network failure of
    // command 5 (event 13000 of its task) counts as a refused create.
    bool execute(int event, void* payload) override;

    // Called by the head panel on a selection; the same head again changes nothing.
    void updateRoleAttribute(int index);
    // The suggested names in order, wrapping; empty without any.
    std::string getRandomGenName();
    // False when the UTF-8 text holds a white-space character.
    static bool isNickLegal(const std::string& utf8);
    // Command 6 with the module versions the client holds.
    void requestConfig();
    void initRoleData();

    SceneBase* m_pOwner;
    int m_nSelectedRole = -1;
    ORVL::TCreateRoleParamIn m_stParam;
    std::vector<tag_RoleData> m_vRoles;
    CCEditBox* m_pEditBox = nullptr;
    CSelectRolePanel* m_pHeadPanel = nullptr;
    size_t m_nNameCursor = 0;
    bool m_bConfigPending = false;
    int m_nDescHeightA = 0;
    int m_nDescHeightB = 0;
    CAction* m_pDescAnimA = nullptr;
    CAction* m_pDescAnimB = nullptr;
    bool m_bEntrancePending = false;

private:
    // The sprite of that number in the panel's scene, or null.
    CSprite* sprite(int number);
    // Layer-0 base's rectangle; empty, with a log line, when the scene lacks it.
    orect baseRect(int index);
    void startEntrance();
    void entranceEnded();
    void checkAndCreateRole();
    void setNickText(const std::string& utf8);
    void notice(const char* text);
    void dropDescriptions();
    // A copy of the object's action, clipped to the base, unrolled from height 0.
    CAction* makeDescription(int objectId, int action, int base);
};

} // namespace tessel
