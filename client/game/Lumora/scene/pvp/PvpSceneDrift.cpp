// The hub's moving decoration: sprites that drift left over the road, grow and
// fade in where they appear, fade out near the left end and go; and three clouds
// that move right and come back faded from the left edge. Placement, sizes,
// speeds and durations come from the seeded randomNum. Both run on the shared
// scheduler; the drifting sprites are owned by the hub.
#include "PvpScene.h"

#include "CCActions.h"
#include "CSprite.h"
#include "GameRandom.h"
#include "PanelLayout.h"

namespace tessel {

namespace {
// A drifting sprite's int values: its speed (points a step) and whether it fades.
const int kDriftSpeedValue = 0;
const int kDriftFadingValue = 1;
const float kDriftFadeOut = 2.0f;
const float kCloudFadeIn = 2.0f;
const float kCloudAlpha = 0.2f;
} // namespace

void PvpScene::dropRollSprite(size_t index) {
    CSprite* sprite = m_vRollSprites[index];
    remove(sprite);
    delete sprite;
    m_vRollSprites.erase(m_vRollSprites.begin() + static_cast<std::ptrdiff_t>(index));
}

void PvpScene::updataAnmaition(float) {
    while (m_vRollSprites.size() < kMaxDrifting) {
        CSprite* sprite = copyProjectSprite(getProject(), kDriftObject);
        if (sprite == nullptr)
            break;
        const int x = randomNum(200, 800);
        const int y = randomNum(55, 70);
        sprite->setPosition(x, y);
        append(sprite);
        m_vRollSprites.push_back(sprite);
        sprite->setFocusable(false);
        sprite->setScale(0.0f);
        sprite->setIntValue(kDriftSpeedValue, randomNum(1, 2));
        sprite->setIntValue(kDriftFadingValue, 0);
        const float scale = static_cast<float>(randomNum(5, 11)) / 10.0f;
        const float duration = static_cast<float>(randomNum(5, 10));
        sprite->runAction(
            CCSpawn::createWithTwoActions(CCScaleTo::create(duration, scale, scale), CCFadeIn::create(duration)));
    }
    for (size_t i = 0; i < m_vRollSprites.size();) {
        CSprite* sprite = m_vRollSprites[i];
        if (sprite->getX() <= kDriftFadeX && sprite->getIntValue(kDriftFadingValue) == 0) {
            sprite->runAction(CCFadeOut::create(kDriftFadeOut));
            sprite->setIntValue(kDriftFadingValue, 1);
        }
        if (sprite->getX() <= kDriftGoneX) {
            dropRollSprite(i);
            continue;
        }
        sprite->setX(sprite->getX() - sprite->getIntValue(kDriftSpeedValue));
        ++i;
    }
}

void PvpScene::moveCloud(float) {
    for (int i = 0; i < 3; ++i) {
        CSprite* cloud = m_pCloud[i];
        if (int64_t{cloud->getX()} + m_nCloudSpeed[i] > getWidth()) {
            cloud->setAlpha(0.0f);
            cloud->runAction(CCFadeTo::create(kCloudFadeIn, kCloudAlpha));
            cloud->setX(0);
        } else {
            cloud->setX(cloud->getX() + m_nCloudSpeed[i]);
        }
    }
}

} // namespace tessel
