/*
 * Runs a timed loading panel. show resets the count and calls fill, which swaps the picture,
 * restacks the layers above it and starts the timer; countDown then moves the bar and indicator on
 * each tick until the count reaches the maximum, when hide stops the timer and removes the panel.
 * The count follows the ticks alone and does not measure any loading work. The picture is owned
 * through m_pPicture, the other layers through the recycle list.
 */
#include "PreTurntabPanle.h"

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace preturntabpanle {

const int kCentre = 1;
const int kLabelFont = 16;
const int kLabelDy = -4;
const int kBarDy = -3;

} // namespace preturntabpanle

PreTurntabPanle::PreTurntabPanle(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    CABase* at = anchor();

    m_pProgressBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBar = panelProjectSprite(getProject(), kBarObject);
    m_pProgressBar->setImages(images);
    if (at != nullptr) {
        m_pProgressBar->setBarSize(at->getWidth(), at->getHeight(), 0, preturntabpanle::kBarDy, 0);
        m_pProgressBar->setPosition(at->getX(), at->getY());
    }
    m_pProgressBar->setValTextVisible(false);
    m_pProgressBar->setFocusable(false);
    append(m_pProgressBar);
    addToRecycleList(m_pProgressBar);

    m_pLoadingLabel = turntableparts::keyLabel(*this, kStudioScene, kBarElement, "正在加载中...",
                                               preturntabpanle::kLabelFont, preturntabpanle::kCentre);
    // Only y is replaced; x stays as keyLabel laid it. An element at y 100 puts the text at 96.
    if (at != nullptr)
        m_pLoadingLabel->setPosition(m_pLoadingLabel->getX(), at->getY() + preturntabpanle::kLabelDy);

    m_pIndicator = copyProjectSprite(getProject(), kIndicatorObject);
    if (m_pIndicator != nullptr) {
        m_pIndicator->setFocusable(false);
        append(m_pIndicator);
        addToRecycleList(m_pIndicator);
    }
}

PreTurntabPanle::~PreTurntabPanle() {
    // The timer must not call into a destroyed panel, even when it is deleted while still
    // counting.
    unschedule(schedule_selector(PreTurntabPanle::countDown));
    dropPicture();
}

CABase* PreTurntabPanle::anchor() {
    return panelLayoutBase(*this, kStudioScene, 0, kBarElement);
}

void PreTurntabPanle::dropPicture() {
    if (m_pPicture == nullptr)
        return;
    remove(m_pPicture);
    delete m_pPicture;
    m_pPicture = nullptr;
}

void PreTurntabPanle::show(int index) {
    if (m_pScene == nullptr)
        return;
    m_nProgress = 1;
    m_nPictureIndex = index;
    fill();
    showCentredOn(*this, *m_pScene);
}

void PreTurntabPanle::fill() {
    dropPicture();
    m_pPicture = copyProjectAction(getProject(), kPictureObject, m_nPictureIndex);
    if (m_pPicture != nullptr) {
        m_pPicture->setFocusable(false);
        m_pPicture->setPosition(0, 0);
        append(m_pPicture);
    }
    // The bar, its text and the indicator draw above the picture.
    for (Component* c : {static_cast<Component*>(m_pProgressBar), static_cast<Component*>(m_pLoadingLabel),
                         static_cast<Component*>(m_pIndicator)}) {
        if (c == nullptr)
            continue;
        remove(c);
        append(c);
    }
    // Stops a count left running by an earlier show before the new one starts.
    unschedule(schedule_selector(PreTurntabPanle::countDown));
    schedule(schedule_selector(PreTurntabPanle::countDown), kStepSeconds);
}

void PreTurntabPanle::countDown(float) {
    m_pProgressBar->setMaxAndCurVal(kMaxProgress, m_nProgress);
    if (CABase* at = anchor(); at != nullptr && m_pIndicator != nullptr) {
        // With an element 400 wide, a count of 50 gives a share of 0.25 and an offset of 100. The
        // casts matter: integer division would give 0 for every count below 200.
        const float share = static_cast<float>(m_nProgress) / static_cast<float>(kMaxProgress);
        m_pIndicator->setPosition(at->getX() + static_cast<int>(static_cast<float>(at->getWidth()) * share),
                                  at->getY());
    }
    // The test is >= because the count steps over the limit: 196 is followed by 196 + 6 + 1 = 203.
    if (m_nProgress >= kMaxProgress)
        hide();
    // The step grows by one for each 30 reached: 29 goes to 30, 30 to 32, 60 to 63.
    m_nProgress = m_nProgress + m_nProgress / 30 + 1;
}

void PreTurntabPanle::hide() {
    unschedule(schedule_selector(PreTurntabPanle::countDown));
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void PreTurntabPanle::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool PreTurntabPanle::itemAction(Component* source, Component* item) {
    CommonPopPanel::itemAction(source, item);
    // Actions count as handled whatever the base returns.
    return true;
}

bool PreTurntabPanle::execute(int, void*) {
    return false;
}

} // namespace tessel
