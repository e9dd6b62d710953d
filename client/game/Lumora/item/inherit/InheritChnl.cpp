/*
 * Draws up to ten attribute kinds with their present sum and the sum after the inheritance. The
 * present sums come from CommData for the shown general, while getOptChnlValue works out from the
 * giver's channel points what passes on. Both are maps by kind, and a kind missing from either
 * reads as 0.
 */
#include "InheritChnl.h"

#include <algorithm>

#include "CommData.h"
#include "ORVLDef.h"
#include "PanelLayout.h"

namespace tessel {

namespace {
// Adding in 64 bits keeps the sum exact until it is clamped, so repeated additions stop at the
// int32_t ends instead of overflowing.
int32_t sumClamped(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, INT32_MIN, INT32_MAX));
}
} // namespace

std::string InheritChnl::getChnlTypeName(int kind) {
    static const char* const kNames[kKinds] = {"气血", "攻击", "外防", "内防", "猛击",
                                               "韧性", "身法", "命中", "异攻", "抗力"};
    return kind >= 1 && kind <= kKinds ? kNames[kind - 1] : "-";
}

void InheritChnl::getOptChnlValue(const std::vector<ORVL::TGeneralChannel>& lines, std::map<int, int>& out) {
    out.clear();
    CommData* data = panelCommData();
    int64_t n = 0;
    for (const ORVL::TGeneralChannel& line : lines)
        n += static_cast<int64_t>(line.points.size());
    // The share is taken from the number of points, not from their values, and the division drops
    // the fraction: 25 points at an offset of 3000 keep 25 - 7 = 18.
    const int64_t keep = n - static_cast<int64_t>(inheritConfInt(ORVLDef::INHERIT_CHANNEL_OFFSET)) * n / 10000;
    int64_t taken = 0;
    for (const ORVL::TGeneralChannel& line : lines) {
        for (const ORVL::TGeneralChannelInfo& point : line.points) {
            if (taken >= keep)
                return;
            // A point counts toward the limit before its type is looked up, so one without a type
            // row still uses up a place. Its value goes to kind 0, which refresh does not draw.
            ++taken;
            int kind = 0;
            if (data != nullptr) {
                auto type = data->m_stConfData.generalChannelTypes.find(point.attrType);
                if (type != data->m_stConfData.generalChannelTypes.end())
                    kind = type->second.attrType;
            }
            out[kind] = sumClamped(out[kind], point.attrValue);
        }
    }
}

void InheritChnl::refresh() {
    clearDrawn();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    picture(kTitleObject, 0, 0);
    const ORVL::TGeneralInfo giver = inheritGeneral(m_nMainPetId);
    const ORVL::TGeneralInfo shown = m_bMain ? giver : inheritGeneral(m_nPassivePetId);
    std::map<int32_t, int32_t> present;
    data->getPetChnlAddValue(shown.general.channels, present);
    std::map<int, int> passed;
    getOptChnlValue(giver.general.channels, passed);
    for (int c = 1; c <= kKinds; ++c) {
        const int b = kindBase(c);
        // A scene without the kind's label place ends the list there.
        if (getBaseInLayout(0, b) == nullptr)
            break;
        const int64_t now = present.count(c) ? present[c] : 0;
        const int64_t after = m_bMain ? 0 : (passed.count(c) ? passed[c] : 0);
        label(b, getChnlTypeName(c), kInheritLabelColour, kInheritFont, false, true);
        label(b + 1, "+" + std::to_string(now), 0, kInheritFont, true);
        arrow(b + 2);
        label(b + 3, "+" + std::to_string(after), compareColour(now, after), kInheritFont, true);
        mark(b + 4, now, after);
    }
}

} // namespace tessel
