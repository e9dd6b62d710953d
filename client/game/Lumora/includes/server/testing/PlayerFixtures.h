// Test fixtures of the player state: the profile (TProfileDb), the rest of the
// player state (TLoginDataOut) and the enter-game reply that carries both.
// Builders set what a test is about on top of a default record; the full
// fixtures set every field of these records, carried ones included, to a
// value other than its default (nested records of other features hold their
// main values), so that a decode and re-encode must reproduce every byte.
// For tests only; link records_testing.
#pragma once

#include "LoginMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
namespace fixtures {

// A general of the roster; teamPos 0 = not in the battle team.
TGeneralInfo generalInfo(int32_t generalId, int16_t level, int32_t teamPos = 0, int32_t fightPower = 1000);
// A beauty in state 1 (not met), 2 (met) or 3 (won).
TBeautyInfo beautyInfo(int16_t beautyId, int16_t state);
// An award of that beauty (AWARD_BEAUTY): its text is the body of her record.
TAwardCF beautyAward(int16_t beautyId, int16_t state);

class ProfileDbBuilder {
public:
    ProfileDbBuilder& roleName(const std::string& name);
    // Agency level (tag 62) and experience toward the next level (tag 61).
    ProfileDbBuilder& level(int16_t avatarLvl, int32_t exp = 0);
    // Stamina, its maximum and the time the next point counts from (tags 5, 15, 9).
    ProfileDbBuilder& strength(int32_t value, int32_t max, int32_t resumeTime = 0);
    // Energy and the time the next point counts from (tags 46, 123).
    ProfileDbBuilder& energy(int32_t value, int32_t resumeTime = 0);
    ProfileDbBuilder& charm(int32_t lvl, int32_t exp = 0);
    ProfileDbBuilder& guide(int32_t guideId, int32_t masterId = 0);
    // The daily reset stamps: tag 3 (local-zone day test) and tag 88 (UTC+8).
    ProfileDbBuilder& dayStamps(int32_t dayStamp, int32_t dailyResetTime);
    ProfileDbBuilder& createTime(int32_t time);
    ProfileDbBuilder& vip(int32_t vipLvl, int32_t chargeTotal = 0);
    ProfileDbBuilder& beautyFavor(int32_t beautyId, int32_t favor);
    ProfileDbBuilder& tokens(int32_t count);
    ProfileDbBuilder& offline(int32_t seconds, int32_t strength);
    ProfileDbBuilder& league(const TLeagueSelfDataDb& self);
    ProfileDbBuilder& cityActions(int32_t cityId, int32_t destroys, int32_t repairs);
    ProfileDbBuilder& mysticShopItem(int32_t slot, const TMysticShopItemDB& item);
    ProfileDbBuilder& charge(const TChargeDb& charge);

    const TProfileDb& build() const { return m_profile; }

private:
    TProfileDb m_profile;
};

class LoginDataBuilder {
public:
    LoginDataBuilder& item(int32_t itemId, int32_t count);
    LoginDataBuilder& soul(int32_t soulId, int32_t count);
    // Adds the general to the roster, and to the battle team when its teamPos is not 0.
    LoginDataBuilder& general(const TGeneralInfo& general);
    LoginDataBuilder& beauty(const TBeautyInfo& beauty);
    LoginDataBuilder& teamBeauty(int32_t teamSlot, int16_t beautyId);
    LoginDataBuilder& yuanBao(int32_t first, int32_t extra = 0);
    LoginDataBuilder& firstCharge(int32_t time);
    LoginDataBuilder& firstChargeGift(int32_t giftIndex, int32_t claimed);
    LoginDataBuilder& vipCard(int32_t beginTime, int32_t endTime, int32_t lastDrawTime = 0);
    LoginDataBuilder& beautyStunt(int32_t battlefieldId);
    LoginDataBuilder& storedEquipment(int32_t kind, int32_t equipId, int32_t level);
    LoginDataBuilder& prestige(int32_t sectId, int32_t prestige);

    const TLoginDataOut& build() const { return m_data; }

private:
    TLoginDataOut m_data;
};

class EnterGameBuilder {
public:
    EnterGameBuilder& profile(const TProfileDb& profile, int32_t expNeeded = 100, int32_t charmNeeded = 0);
    EnterGameBuilder& loginData(const TLoginDataOut& data);
    EnterGameBuilder& configData(const std::string& blob);
    EnterGameBuilder& serverTime(int32_t time);
    EnterGameBuilder& randomNames(std::vector<std::string> names);

    const TEnterGameParamOut& build() const { return m_reply; }

private:
    TEnterGameParamOut m_reply;
};

TProfileDb fullProfileDb();
TProfile fullProfile();
TLoginDataOut fullLoginDataOut();
TEnterGameParamOut fullEnterGameParamOut();

} // namespace fixtures
} // namespace ORVL
