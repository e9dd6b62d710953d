/*
 * Rewrites one line of text when the server second changes. While a report is pending, handle
 * counts down the time left, then sends the match request once through the player model, then
 * shows a waiting text. m_nLastSecond and m_bQueried carry that progress between frames.
 */
#include "LFCdItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "CommData.h"
#include "LFCommGame.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace lfcditem {

constexpr uint32_t kCountDownColour = 0xFFFFFFFFu;
constexpr int kCountDownFont = 18;

// The sum is made in 64 bits and clamped, so the narrowing cast cannot wrap.
int32_t serverSecond(const CommData& data) {
    const int64_t second = data.m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    return static_cast<int32_t>(
        std::clamp<int64_t>(second, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace lfcditem

LFCdItem::LFCdItem(int cityId, int type) : m_nCityId(cityId), m_nType(type) {
    setSize(kWidth, kHeight);
    setFocusable(false);
    m_pText = new StringItem();
    m_pText->setFocusable(false);
    m_pText->setFontHeight(lfcditem::kCountDownFont);
    m_pText->setFrontColor(lfcditem::kCountDownColour);
    m_pText->setAlign(1);
    m_pText->setPosition(0, 0);
    m_pText->setSize(kWidth, kHeight);
    append(m_pText);
    addToRecycleList(m_pText);
}

LFCdItem::~LFCdItem() = default;

void LFCdItem::handle(float dt) {
    Component::handle(dt);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const int32_t second = lfcditem::serverSecond(*data);
    // Frames within the same second stop here, which also delays the waiting text to the second
    // after the request.
    if (second == m_nLastSecond)
        return;
    m_nLastSecond = second;
    std::string name;
    const int32_t left = getRequestPkReportLeftTime(getCurrLFStatus(), name);
    // An empty name means no countdown: the line is blanked and no request goes out, whatever the
    // time left.
    if (name.empty()) {
        m_pText->setString("");
    } else if (left > 1) {
        m_pText->setString((name + "正在进行中，" + std::to_string(left) + "秒后查看结果").c_str());
    } else if (!m_bQueried) {
        // Asked once; the text stays until the next second.
        data->doQueryCityPreliminariesLeagueRequest(m_nType, m_nCityId);
        m_bQueried = true;
    } else {
        m_pText->setString("正在查询战报，请稍候...");
    }
}

} // namespace tessel
