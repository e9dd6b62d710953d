// ChainActivePage: one chain activity page of the events hub, for one chain
// kind: the award of the kind's open step as cells, its target and progress,
// a count-down to the step's end, the claim button by the claim window and the
// player's record, and a second button. The three kinds (FengLiuScene,
// GetGeneralScene, EquipActiveScene) differ only by the table they pass. The
// page shows what the server sent; a claim tells the hub the step first, then
// sends 280. The hub makes, shows and forwards events to it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfActivities.h"
#include "SceneBase.h"

namespace ORVL {
struct TChainActiveDb;
}

namespace tessel {

class BeautyActiveItem;
class CSprite;
class StringItem;
class XAPPNode;

// What differs between the kinds. Bases are layout 0 tags unless named layer 1.
struct ChainPageLook {
    int32_t kind;
    int studioScene;
    // A fixed text (empty for none), its base, style and font (0: the factory's).
    const char* fixedText;
    int fixedBase;
    bool fixedKeyStyle;
    int fixedFont;
    int countdownBase;
    int countdownFont;
    // Target: a digits object (0: a key-style label of font 16, right-aligned).
    int targetDigitsObject;
    int targetBase;
    int targetDx, targetDy;
    const char* targetPrefix; // for the label form: prefix + count + suffix
    const char* targetSuffix;
    const char* targetInitial;
    int progressBase;
    bool progressKeyStyle;
    int progressFont;
    uint32_t progressColour; // 0: the style's
    const char* progressInitial;
    const char* progressPrefix;
    bool progressOverTarget; // "progress/target次"
    const char* progressSuffix;
    int packetNameBase; // -1: none
    int firstCellBase;
    int maxCells;
    int claimSprite;  // layer 1
    int secondSprite; // layer 1
    int secondScene;  // 0: the buy button of the offers
    bool refreshOn280;
    bool hidesButtons; // the claim or the second button by the record
};

class ChainActivePage : public SceneBase {
public:
    static constexpr int kClaimActive = 0, kClaimTaken = 2, kClaimNotYet = 3;
    static constexpr uint32_t kGreen = 0xFF00FF00;

    ChainActivePage(CProject* project, SceneBase* hub, const ChainPageLook& look);
    ~ChainActivePage() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara*) override {}

    virtual void refresh();
    void clear();
    bool goGetItemAction(XAPPNode* clicked, XAPPNode* target);
    bool goBoxingItemAction(XAPPNode* clicked, XAPPNode* target);

    // "%02d天%02d时%02d分%02d秒" of seconds left (0 below 0).
    static std::string countdownText(int64_t left);

    const ChainPageLook& m_look;
    SceneBase* m_pParentScene = nullptr;
    StringItem* m_pTimeLabel = nullptr;
    StringItem* m_pProgressLabel = nullptr;
    StringItem* m_pTargetLabel = nullptr;
    StringItem* m_pGiftNameLabel = nullptr;
    StringItem* m_pFixedLabel = nullptr;
    std::vector<BeautyActiveItem*> m_vAwardItems;
    float m_fElapsed = 0.0f;
    ORVL::TChainActiveCF m_stChainActive;

protected:
    // The player's record of the shown step (inserted when missing).
    ORVL::TChainActiveDb& record();
    // A step time resolved: plus the profile's base when the step is relative.
    int64_t resolved(int32_t value) const;
    int64_t serverNow() const;
    CSprite* sprite(int type);
    void updateCountdown();

private:
    void buildLabels();
    void setClaimState(bool inWindow, const ORVL::TChainActiveDb& db);
};

} // namespace tessel
