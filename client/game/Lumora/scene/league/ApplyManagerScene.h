// ApplyManagerScene (20088): the players who applied to the own league, one row
// each where the applicant's summary is cached, with the member count against the
// level's limit. An officer views an applicant's team, agrees or refuses (178);
// the applicants' summaries are asked again once they are stale. Main thread only.
#pragma once

#include <string>

#include "SceneBase.h"

namespace tessel {

class CSprite;
class ScrollList;
class StringItem;

class ApplyManagerScene : public SceneBase {
public:
    static constexpr int kStudioScene = 416;
    // Layout 0: the count's label and value, the list's area.
    static constexpr int kCountLabelBase = 1;
    static constexpr int kCountBase = 2;
    static constexpr int kListBase = 3;
    // Layout 1.
    static constexpr int kBackTag = 0;

    explicit ApplyManagerScene(CProject* project);
    ~ApplyManagerScene() override;

    void initData();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void onRequestApplyList();
    void refresh();
    void clear();

    ScrollList* m_pApplyList = nullptr;
    StringItem* m_pMemberCountText = nullptr;
    CSprite* m_pBackButton = nullptr;
    bool m_bAgreed = false;
    std::string m_sHandledUid;

private:
    void decide(const std::string& uid, bool agree);
};

} // namespace tessel
