// Calendar and count-down texts of the common utilities. Local fields come from
// localtime_r in the device's time zone; the daily reset day is UTC+8.
#include "CommUtil.h"

namespace tessel {

namespace {

tm localFields(long t) {
    time_t tt = static_cast<time_t>(t);
    tm fields{};
    localtime_r(&tt, &fields);
    return fields;
}

} // namespace

bool sameDayAtZone8(int a, int b) {
    // + 28800 in 64 bits: stamps near the int32 limit must not wrap.
    return (static_cast<int64_t>(a) + 28800) / 86400 == (static_cast<int64_t>(b) + 28800) / 86400;
}

bool isTheSameDay(long a, long b) {
    tm x = localFields(a);
    tm y = localFields(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

long getLeftTime(int days, long t, long now) {
    tm f = localFields(t);
    return static_cast<long>(days) * 86400 + t - now - (f.tm_hour * 3600L + f.tm_min * 60L + f.tm_sec);
}

tm timeToStr(long t) {
    tm f = localFields(t);
    f.tm_year += 1900;
    f.tm_mon += 1;
    return f;
}

std::string tm2str(const tm& t, const std::string& format) {
    char buffer[255];
    size_t n = strftime(buffer, sizeof buffer, format.c_str(), &t);
    return std::string(buffer, n);
}

void msgTimeToStr(long t, int32_t now, std::string& out) {
    if (now < t) {
        out = "刚刚";
        return;
    }
    tm then = localFields(t);
    tm cur = localFields(now);
    if (cur.tm_year != then.tm_year) {
        out = "一个月前";
    } else if (cur.tm_mon != then.tm_mon || cur.tm_mday != then.tm_mday) {
        int days = cur.tm_yday - then.tm_yday;
        out = days > 30 ? "一个月前" : std::to_string(days) + "天前";
    } else if (cur.tm_hour != then.tm_hour) {
        out = std::to_string(cur.tm_hour - then.tm_hour) + "小时前";
    } else if (cur.tm_min != then.tm_min) {
        out = std::to_string(cur.tm_min - then.tm_min) + "分钟前";
    } else {
        out = "刚刚";
    }
}

std::string countDownText(int endTime, int now, bool& finished) {
    finished = false;
    int64_t s = static_cast<int64_t>(endTime) - now;
    if (s <= 0) {
        finished = true;
        return "00:00";
    }
    // Each boundary stays on the larger unit's side: 60 s show 00:60, 3600 s 60:00.
    std::string out;
    if (s > 86400) {
        out += std::to_string(s / 86400) + "天 ";
        s %= 86400;
    }
    if (s > 3600) {
        if (s <= 35999)
            out += "0";
        out += std::to_string(s / 3600) + ":";
        s %= 3600;
    }
    if (s <= 60) {
        out += "00:";
    } else {
        if (s < 600)
            out += "0";
        out += std::to_string(s / 60) + ":";
        s %= 60;
    }
    if (s <= 9)
        out += "0";
    out += std::to_string(s);
    return out;
}

} // namespace tessel
