// Common utilities of the screens and the player model: text replacement,
// nicknames and width-limited texts, big numbers, calendar and count-down texts,
// a few calculations and byte dumps. Texts are GBK: a byte of 0x80 or more
// starts a two-byte character. Calendar fields use the device time zone; daily
// resets compare days at UTC+8. The forms that read server now from the player
// model of the running game are in the screen layer (CommonUtils.h). Main thread
// for the width functions (they measure through the platform's text engine,
// TextUtil); any thread for the rest.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace tessel {

// ---- Text replacement (CommUtil.cpp). An empty from changes nothing.

// Every occurrence of from replaced by to, searching on after each inserted to.
std::string replaceStr(const std::string& text, const std::string& from, const std::string& to);
void replaceString(std::string& text, const std::string& from, const std::string& to);
// The last occurrence only; false when from is empty or absent.
bool replaceFromEnd(std::string& text, const std::string& from, const std::string& to);
// Each "${key}" replaced by its value, keys taken in descending order.
void replaceStrWithMap(std::string& text, std::map<std::string, std::string> values);

// ---- Player texts (CommUtilWidth.cpp).

// The name, or fallback when it holds only blanks (spaces, full-width spaces, line
// breaks, tabs); line breaks and tabs removed, then cut to maxWidth pixels.
std::string formatNickname(const std::string& name, std::string fallback, unsigned int fontSize, unsigned int maxWidth,
                           bool unused);
// Cuts the text in place to maxWidth pixels at fontSize, ending it with "…"; a text
// that fits (also exactly) is unchanged. A lead byte that ends the text counts as a
// one-byte character.
void subTextBylimitWidth(std::string& text, unsigned int fontSize, unsigned int maxWidth);
// n in decimal while |n| is below 100000, else the sign, |n| / 10000 and "万".
std::string getNumberText(int n);

// ---- Time (CommUtilTime.cpp); times are seconds since the epoch.

// Same calendar day at UTC+8.
bool sameDayAtZone8(int a, int b);
// Same year and day of the year in the device's time zone.
bool isTheSameDay(long a, long b);
// Seconds from now to the local midnight that begins t's day, moved on by days days.
long getLeftTime(int days, long t, long now);
// Device-local fields of t, with tm_year already plus 1900 and tm_mon 1 to 12.
tm timeToStr(long t);
// strftime of the fields with the format, at most 254 characters.
std::string tm2str(const tm& t, const std::string& format);
// How long before now (server seconds) t was, by the local calendar fields: "刚刚",
// minutes, hours, days ("…天前" up to 30) or "一个月前".
void msgTimeToStr(long t, int32_t now, std::string& out);
// The clock text of the seconds from now to endTime ("00:00" and finished when none
// are left); now must be a time, not the screen layer's "server now" marker.
std::string countDownText(int endTime, int now, bool& finished);

// ---- Calculations (CommUtil.cpp).

// x + 0.5 truncated (2.5 gives 3, -1.7 gives -1); clamped to the int range.
int num_round(float x);
// The frame of a grade, star, quality or type counted from 1 (grade 1 is frame first),
// in 64 bits; -1, which a sprite ignores, for a grade below 1 or a frame past INT32_MAX.
int gradeFrame(int32_t grade, int32_t first = 0);
// base + offset into out when the sum fits int32; false, out untouched, otherwise: a
// sum past the int32 ends names no map, scene, item or icon.
bool offsetId(int32_t base, int32_t offset, int32_t& out);

// Health, attack, outer and inner defence.
struct STPetAttr {
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t outerDefence = 0;
    int32_t innerDefence = 0;
};
// Attributes of aptitudes at a level, halved when not full.
void ability2Attr(int level, const STPetAttr& in, STPetAttr& out, bool full);

// Each byte as two lower-case hex digits and sep, with "\n" after every perLine bytes
// (none when perLine is 0); "" for null data or no bytes.
std::string bin2str(const void* data, unsigned long len, const std::string& sep, unsigned long perLine);
std::string bin2str(const std::string& bytes, const std::string& sep, unsigned long perLine);

} // namespace tessel
