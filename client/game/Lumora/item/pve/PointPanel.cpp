/*
 * Builds a road point in two steps. The constructor makes the parts that must exist from the
 * start, and setRoadPointInfo() then rebuilds figure, shadow and name plate for the stage and,
 * except for a chest, ends in setStar(). The panel owns its parts and takes a part off before
 * deleting it. Marker, figure, name text, badge and stars are never null after construction, while
 * shadow and plate stay null until a stage is set, hence the checks on those two alone.
 */
#include "PointPanel.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PointsScene.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {

const float kPointFigureScale = 0.8f;
const float kPointMarkerScale = 0.9f;
const int kPointMarkerDx = -5;
const int kPointMarkerDy = -30;
const int kPointNameBase = 1;
const int kPointFigureBase = 2;
const int kPointMarkerBase = 3;
const int kPointBadgeBase = 4;
const int kPointPlateBase = 0;
const int kPointChestKind = 2;
const int kPointPlainKind = 1;

} // namespace

// A scene of another class leaves m_pOwnerScene null; setStar() then counts no earned stars.
PointPanel::PointPanel(SceneBase* scene) : m_pOwnerScene(dynamic_cast<PointsScene*>(scene)) {
    CProject* project = scene != nullptr ? scene->getProject() : nullptr;
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pMarker = copyProjectAction(project, kMarkerSprite, 0);
    // An empty action replaces a missing picture, so later code can use the marker without a null
    // check. The badge and the stars follow the same rule.
    if (m_pMarker == nullptr)
        m_pMarker = new CAction(project);
    m_pMarker->setScale(kPointMarkerScale);
    if (CABase* b = base(kPointMarkerBase))
        m_pMarker->setPosition(b->getX() + kPointMarkerDx, b->getY() + kPointMarkerDy);
    m_pMarker->StartAnim(true);
    m_pFigure = new CAction(project);
    m_pFigure->setFocusable(false);
    m_pNameText = new StringItem(false);
    m_pNameText->setFontHeight(kNameFont);
    m_pNameText->setFrontColor(kNameColour);
    m_pNameText->setFocusable(false);
    if (CABase* b = base(kPointNameBase))
        m_pNameText->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    m_pBadge = copyProjectSprite(project, kBadgeSprite);
    if (m_pBadge == nullptr)
        m_pBadge = new CSprite(nullptr);
    m_pBadge->setFocusable(false);
    if (CABase* b = base(kPointBadgeBase))
        m_pBadge->setPosition(b->getX(), b->getY());
    for (CSprite*& star : m_pStars) {
        star = copyProjectSprite(project, kStarSprite);
        if (star == nullptr)
            star = new CSprite(nullptr);
        star->setFocusable(false);
    }
    // The name text and the stars are not added here: setRoadPointInfo() and setStar() append them
    // once the stage is known.
    for (Component* c :
         {static_cast<Component*>(m_pMarker), static_cast<Component*>(m_pFigure), static_cast<Component*>(m_pBadge)})
        append(c);
}

// Children are detached first, so the component list holds no pointer to a deleted part. Shadow
// and plate may still be null, which delete accepts.
PointPanel::~PointPanel() {
    removeAll();
    delete m_pMarker;
    delete m_pFigure;
    delete m_pShadow;
    delete m_pNamePlate;
    delete m_pNameText;
    delete m_pBadge;
    for (CSprite* star : m_pStars)
        delete star;
}

CABase* PointPanel::base(int id) {
    return getBaseInLayout(0, id);
}

template <class T> void PointPanel::drop(T*& c) {
    if (c == nullptr)
        return;
    remove(c);
    delete c;
    c = nullptr;
}

// Half of the spare room goes on each side: a part 40 wide in an area at x 10 and 100 wide lands
// at 10 + 30 = 40. A part larger than the area sticks out evenly.
void PointPanel::centreOn(Component* c, CABase* area) {
    if (c == nullptr || area == nullptr)
        return;
    c->setPosition(area->getX() + (area->getWidth() - c->getWidth()) / 2,
                   area->getY() + (area->getHeight() - c->getHeight()) / 2);
}

void PointPanel::setRoadPointInfo(const ORVL::TPveMapDb& record, const ORVL::TPveLvlCF& stage, int progress) {
    m_stLvlCF = stage;
    m_nProgress = progress;
    CProject* project = getProject();
    // The chest branch returns early: it sizes the panel to the picture and sets no figure from a
    // monster, no name and no stars. Its name plate is an empty action that is never appended.
    if (stage.lvlType == kPointChestKind) {
        m_pMarker->setVisible(false);
        remove(m_pFigure);
        delete m_pFigure;
        m_pFigure = copyProjectAction(project, kChestSprite, 0);
        if (m_pFigure == nullptr)
            m_pFigure = new CAction(project);
        m_pFigure->setFocusable(false);
        m_pFigure->setPosition(0, 0);
        append(m_pFigure);
        setSize(m_pFigure->getWidth(), m_pFigure->getHeight());
        drop(m_pNamePlate);
        m_pNamePlate = new CAction(project);
        m_pBadge->setVisible(false);
        return;
    }
    // Picture 0 remains when there is no config or the boss monster is not found.
    int picture = 0;
    if (ConfigManager* config = panelConfig()) {
        ORVL::TMonsterInfoCF monster;
        if (config->getMonsterInfoCF(TextUtil::strToInt(stage.bossMonsterId), monster) == 0)
            picture = TextUtil::strToInt(monster.bossPicId);
    }
    drop(m_pShadow);
    m_pShadow = copyProjectAction(project, kHeadSprite, picture);
    if (m_pShadow == nullptr)
        m_pShadow = new CAction(project);
    // Shadow and figure use the same picture and the same order of centring and scaling, so the
    // silhouette lies exactly where the figure will appear.
    centreOn(m_pShadow, base(kPointFigureBase));
    m_pShadow->setScale(kPointFigureScale);
    m_pShadow->m_nTintColor = kShadowColour;
    m_pShadow->setFocusable(false);
    m_pShadow->setVisible(false);
    append(m_pShadow);

    remove(m_pFigure);
    delete m_pFigure;
    m_pFigure = copyProjectAction(project, kHeadSprite, picture);
    if (m_pFigure == nullptr)
        m_pFigure = new CAction(project);
    m_pFigure->setFocusable(false);
    centreOn(m_pFigure, base(kPointFigureBase));
    m_pFigure->setScale(kPointFigureScale);
    append(m_pFigure);

    drop(m_pNamePlate);
    remove(m_pNameText);
    // A plain stage shows no name: its plate is an empty action left off the panel, and the name
    // text was removed just above.
    if (stage.lvlType == kPointPlainKind) {
        m_pNamePlate = new CAction(project);
        m_pNameText->setString("");
    } else {
        m_pNamePlate = copyProjectAction(project, kPlateSprite, 0);
        if (m_pNamePlate == nullptr)
            m_pNamePlate = new CAction(project);
        centreOn(m_pNamePlate, base(kPointPlateBase));
        m_pNamePlate->setFocusable(false);
        append(m_pNamePlate);
        CABase* nameBase = base(kPointNameBase);
        if (nameBase != nullptr) {
            m_pNameText->setMultiLine(true);
            m_pNameText->setString(stage.name.c_str(), nameBase->getWidth(), false);
            m_pNameText->initBound(nameBase->getX(), nameBase->getY(), nameBase->getWidth(), nameBase->getHeight());
            // Counts two bytes of the name as one character, each taking a row of 21. An 8-byte
            // name makes 4 rows, 84 high; in a base 100 high it starts (100 - 84) / 2 + 5 = 13
            // below the top. This must follow initBound(), which sets the base's own y.
            const int chars = static_cast<int>(stage.name.size()) / 2;
            m_pNameText->setPosition(nameBase->getX(),
                                     nameBase->getY() + (nameBase->getHeight() - chars * kCharHeight) / 2 + 5);
        } else {
            m_pNameText->setString(stage.name.c_str());
        }
        append(m_pNameText);
    }
    // Must come after m_stLvlCF is stored, because the star layout is read from that copy.
    setStar(record, true);
}

void PointPanel::setStar(const ORVL::TPveMapDb& record, bool relayout) {
    m_stMapDb = record;
    if (relayout) {
        for (CSprite* star : m_pStars)
            remove(star);
        // The number of monster groups decides the places: one star at base 6 if the first or
        // second group is empty, two at 5 and 6 if only the third is, otherwise three. That never
        // exceeds the three entries of m_pStars.
        std::vector<int> bases;
        if (m_stLvlCF.monsterIds.empty() || m_stLvlCF.monsterIds2.empty())
            bases = {6};
        else if (m_stLvlCF.monsterIds3.empty())
            bases = {5, 6};
        else
            bases = {5, 6, 7};
        m_nPlacedStars = static_cast<int>(bases.size());
        for (size_t i = 0; i < bases.size(); ++i) {
            if (CABase* b = base(bases[i]))
                m_pStars[i]->setPosition(b->getX(), b->getY());
            append(m_pStars[i]);
        }
    }
    int32_t earned = 0;
    CommData* data = panelCommData();
    if (data != nullptr && m_pOwnerScene != nullptr)
        earned = data->getPveLvlStarCount(m_pOwnerScene->m_nMapId, m_stLvlCF.id);
    // Sets all three stars, placed or not. Two earned stars give frames 0, 0 and 1, so 0 is the
    // earned look.
    for (int i = 0; i < 3; ++i)
        m_pStars[i]->SetSubIndex(earned >= i + 1 ? 0 : 1);
}

// Swaps the figure, plate and name for the silhouette; the marker stays visible in both looks, and
// the stars are not touched. hideShadow() swaps them back.
void PointPanel::showShadow() {
    setVisible(true);
    if (m_pShadow != nullptr)
        m_pShadow->setVisible(true);
    m_pMarker->setVisible(true);
    m_pFigure->setVisible(false);
    if (m_pNamePlate != nullptr)
        m_pNamePlate->setVisible(false);
    m_pNameText->setVisible(false);
}

void PointPanel::hideShadow() {
    setVisible(true);
    m_pMarker->setVisible(true);
    if (m_pShadow != nullptr)
        m_pShadow->setVisible(false);
    m_pFigure->setVisible(true);
    if (m_pNamePlate != nullptr)
        m_pNamePlate->setVisible(true);
    m_pNameText->setVisible(true);
}

bool PointPanel::itemAction(Component* source, Component* item) {
    return StudioWindow::itemAction(source, item);
}

} // namespace tessel
