// What the cultivation scene, the my-books scene and the sect event panels read,
// added on top of a player's model: two sects, kSectA with four prestige rows
// and kSectB without any; four learnt books across them (one in use, one of the
// top grade, the cultivation book with three levels, one without level rows);
// their skills and cultivation rows with insight bounds and texts; an innate
// skill of the second team general and the skill it rises to; the insight pill
// (item 13) with its sale row; two pending sect events of kSectA with two and
// three options (one without cost, a prestige award, an item award, full-prestige
// awards) and an option of a third event between them in table order; the
// tutorial stories of the cultivation and my-books scenes. The player's prestige
// records become the fixture's two sects. addConf and
// addPlayer work on any model whose configuration and player they are given.
// Tests only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct TConfData;
struct TUpgradeEscotericaLvlParamOut;
struct TUpgradeSkillParamOut;
struct TTriggerEventParamOut;
} // namespace ORVL

namespace tessel {

class CommData;

struct SectBooksPlayer {
    // Sects: kSectA with rows needing kRowNeeds, kSectB without rows.
    static constexpr int32_t kSectA = 105;
    static constexpr int32_t kSectB = 102;
    static constexpr const char* kSectAName = "少林派";
    static constexpr const char* kSectBName = "武当派";
    static constexpr int32_t kRowNeeds[4] = {100, 150, 600, 700};
    static constexpr int32_t kPrestigeA = 300;

    // Books learnt: kBookUsed of kSectB in use by kUser (grade 2), kBookTop of
    // kSectA (grade 5), kBookCult of kSectA (levels 1 to 3, grades 2, 2 and 3),
    // kBookBare of kSectB without level rows. Stored order: B's then A's.
    static constexpr int32_t kBookUsed = 21;
    static constexpr int32_t kBookBare = 22;
    static constexpr int32_t kBookCult = 5;
    static constexpr int32_t kBookTop = 6;
    static constexpr int16_t kUser = 1002;
    static constexpr const char* kBookCultName = "易筋经";
    // The cultivation book's level L gives skill kCultSkills[L - 1]; its pill cost
    // is kCultCost[L - 1], its insight bound kCultMax[L - 1].
    static constexpr int32_t kCultSkills[3] = {151, 251, 351};
    static constexpr int32_t kCultGrades[3] = {2, 2, 3};
    static constexpr int32_t kCultCost[3] = {2, 3, 4};
    static constexpr int32_t kCultMax[3] = {100, 200, 300};
    static constexpr int32_t kUsedSkill = 161;
    static constexpr int32_t kTopSkill = 171;
    static constexpr int32_t kCultInsight = 10;
    // The level description of each level L: cultDesc(L).
    static const char* cultDesc(int32_t level);

    // The innate skill of the general on team slot kTeamSlot (kUser): kOrgSkill
    // (layer 2, grade 3) rises to kOrgSkillUp (layer 3, grade 4); cost kOrgCost,
    // bound kOrgMax, insight kOrgInsight.
    static constexpr int32_t kTeamSlot = 2;
    static constexpr int32_t kOrgSkill = 205;
    static constexpr int32_t kOrgSkillUp = 305;
    static constexpr int32_t kOrgCost = 5;
    static constexpr int32_t kOrgMax = 250;
    static constexpr int32_t kOrgInsight = 30;
    static constexpr const char* kOrgSkillName = "天罡拳";

    // The insight pill: held kPills, sold under kPillSale for kPillPrice yuanbao.
    static constexpr int32_t kPill = 13;
    static constexpr int32_t kPills = 3;
    static constexpr int32_t kPillSale = 2501;
    static constexpr int32_t kPillPrice = 20;

    // Events of kSectA, pending kEventFirst then kEventSecond: the first with two
    // options (kind 0 with a cost row that must not show, kind 1 with a prestige
    // award of kSectA), the second with three (item awards); full-prestige awards
    // pay kFullItem. kEventOther's option sits between them in the table.
    static constexpr int32_t kEventFirst = 9001;
    static constexpr int32_t kEventSecond = 9002;
    static constexpr int32_t kEventOther = 9003;
    static constexpr int32_t kFirstPicture = 1;
    static constexpr int32_t kSecondPicture = 2;
    static constexpr int32_t kPrestigeAward = 30;
    static constexpr int32_t kItemAward = 13;
    static constexpr int32_t kFullItem = 47;
    static constexpr const char* kFullItemName = "推荐信";

    // Tutorial stories (guide type 11), one line each: on the cultivation scene
    // kCultStory under (kCultStory, 20048) of trigger type 1 (its end cultivates)
    // and the result story under (2, 20048) of type 2 (its end opens the stage
    // road); on my books kMyBookStory under (kMyBookStory, 20016) of type 2.
    static constexpr int32_t kCultStory = 7;
    static constexpr int32_t kResultStory = 2;
    static constexpr int32_t kMyBookStory = 3;

    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    static void addPlayer(CommData& data);

    // Replies: 22 at level, with the insight and the success flag; 87 for the
    // general kUser with its skills, success and insight; 136 with the pending list.
    static ORVL::TUpgradeEscotericaLvlParamOut cultivateReply(int32_t level, int32_t insight, bool success);
    static ORVL::TUpgradeSkillParamOut skillReply(CommData& data, bool success, int32_t insight);
    static ORVL::TTriggerEventParamOut eventReply(const std::vector<int32_t>& pending);
};

} // namespace tessel
