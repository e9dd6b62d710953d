/*
 * Holds a fixed table of guide steps per family and turns it into configuration rows. The table is
 * built once and shared by the lookups and by addTeamGuideTables, so what a test asks about a step
 * agrees with what was configured. Action steps get no rows; a line step gets a dialogue, a story
 * group and a guide entry tied by one id. The text comes from guideLine, chosen by scene and by
 * how often the family has met that scene.
 */
#include "TeamGuideTables.h"

#include <map>
#include <string>

#include "ConfDefs.h"

namespace tessel {
namespace teamguide {

namespace {

// The same 0 is what lineScene returns for an unknown step, so no real scene may use it.
constexpr int32_t kAction = 0;

// Step numbers must stay below 100 and be unique within a family, or lineId would give two lines
// the same id.
std::vector<GuideFamily> makeFamilies() {
    return {
        {ORVL::GUIDE_TYPE_EQUIPMENT,
         {{1, kHub},           {2, kAction},  {3, kEquipSelect},   {4, kAction},       {5, kHub},
          {6, kAction},        {7, kHub},     {8, kAction},        {9, kHub},          {10, kAction},
          {11, kHub},          {12, kAction}, {13, kEquipUpgrade}, {14, kAction},      {15, kEquipUpgrade},
          {16, kAction},       {17, kEquipUpgrade}, {18, kAction}, {19, kHub},         {20, kAction}}},
        {ORVL::GUIDE_TYPE_SOUL,
         {{1, kHub},           {2, kAction},  {3, kSoulManage},    {4, kAction},       {5, kSoulManage},
          {6, kAction},        {7, kSoulManage}, {8, kAction},     {9, kSoulManage},   {10, kAction},
          {11, kSoulManage},   {12, kAction}, {13, kSoulManage},   {14, kAction},      {15, kSoulManage},
          {16, kAction},       {17, kSoulManage}, {18, kAction},   {19, kSoulManage},  {20, kAction}}},
        {ORVL::GUIDE_TYPE_UPGRADE,
         {{1, kHub},           {2, kAction},  {3, kPetOpt},        {4, kAction},       {5, kHub},
          {6, kAction},        {7, kHub},     {8, kAction},        {9, kSoulManage},   {10, kAction},
          {11, kSoulManage},   {12, kAction}, {13, kSoulManage},   {14, kAction},      {15, kSoulManage},
          {16, kAction},       {17, kHub},    {18, kAction},       {19, kPetManage},   {20, kAction},
          {21, kPetManage},    {22, kAction}, {23, kHub},          {24, kHub},         {25, kHub},
          {26, kHub},          {27, kHub},    {28, kHub},          {29, kHub},         {30, kHub},
          {31, kHub},          {32, kAction}}},
        {ORVL::GUIDE_TYPE_BEAUTYCHANGE,
         {{1, kHub},           {2, kAction},  {3, kBeautyChange},  {4, kAction},       {5, kHub},
          {6, kHub},           {7, kHub},     {8, kAction},        {9, kBeautyChange}, {10, kAction},
          {11, kHub}}},
        {ORVL::GUIDE_TYPE_ESCOTERICA,
         {{1, kHub},           {2, kAction},  {3, kBookSkill},     {4, kAction},       {5, kHub},
          {6, kAction},        {7, kHub},     {8, kAction},        {9, kBookSkill},    {10, kAction},
          {11, kHub},          {12, kAction}, {13, kHub},          {14, kAction},      {15, kHub},
          {16, kAction}}},
    };
}

// What the guide says on each scene, in turn: a family meeting one scene again
// hears its next line there rather than the same one.
const char* guideLine(int32_t scene, int nth) {
    // Static storage keeps the returned text pointers valid after the call.
    static const struct {
        int32_t scene;
        const char* lines[3];
    } kLines[] = {
        {kHub, {"少镖头，点击亮起的按钮，随我来。", "做得好！点击亮起的按钮，接着往下走。", "再点一下亮起的按钮就好。"}},
        {kEquipSelect, {"挑一件装备给镖师穿上。", "选中它，看看它的属性。", "装备穿好，镖师更耐打了。"}},
        {kEquipUpgrade, {"强化能让装备更厉害，点击强化。", "再强化一次，属性又涨了。", "强化到这里就够用了。"}},
        {kSoulManage, {"这里是信物，集齐信物就能招募镖师。", "点击信物，看看它能招募谁。", "信物越多，能招的镖师越强。"}},
        {kPetOpt, {"给镖师升一级，战力立刻提升。", "点击升级，再来一次。", "升级完毕，去试试身手吧。"}},
        {kPetManage, {"在这里调整出战的镖师。", "把他放上阵，点击确定。", "阵容排好了，出发吧。"}},
        {kBeautyChange, {"为红颜换一身新装扮。", "选中这件，点击更换。", "换好了，红颜更添风采。"}},
        {kBookSkill, {"秘籍能让镖师习得武功，点击秘籍。", "选一本秘籍，点击学习。", "学会了！武功在战斗中自会施展。"}},
    };
    // The lines cycle: nth 0, 1 and 2 take them in order and nth 3 starts over. nth must not be
    // negative, as the remainder would then index before the array.
    for (const auto& row : kLines)
        if (row.scene == scene)
            return row.lines[nth % 3];
    // Reached for a scene without a row above; the scenes in the present families all have one.
    return "点击亮起的地方继续。";
}

} // namespace

// Built on the first call and kept until the program ends, so the pointers that family returns
// into it stay valid.
const std::vector<GuideFamily>& families() {
    static const std::vector<GuideFamily> all = makeFamilies();
    return all;
}

const GuideFamily* family(int32_t familyType) {
    for (const GuideFamily& f : families())
        if (f.family == familyType)
            return &f;
    return nullptr;
}

// Steps come out in table order: the upgrade family gives the even steps 2 to 22 and then 32. An
// unknown family gives an empty list.
std::vector<int32_t> actionSteps(int32_t familyType) {
    std::vector<int32_t> out;
    if (const GuideFamily* f = family(familyType))
        for (const GuideStep& s : f->steps)
            if (s.scene == kAction)
                out.push_back(s.step);
    return out;
}

// The result 0 does not tell an action step from a missing one; actionSteps does.
int32_t lineScene(int32_t familyType, int32_t step) {
    if (const GuideFamily* f = family(familyType))
        for (const GuideStep& s : f->steps)
            if (s.step == step)
                return s.scene;
    return 0;
}

ConfBuilder& addTeamGuideTables(ConfBuilder& builder) {
    for (const GuideFamily& f : families()) {
        // The count starts anew for each family, so its first hub step opens with the first hub
        // line whatever families came before.
        std::map<int32_t, int> heard; // lines said so far on each scene
        for (const GuideStep& s : f.steps) {
            // Without this skip an action step would get a group and a fallback line.
            if (s.scene == kAction)
                continue;
            // Equipment (6) step 3 gives 70000 + 600 + 3 = 70603.
            const int32_t id = lineId(f.family, s.step);
            // The increment comes after the read, so a first visit passes 0. Equipment meets the
            // hub at steps 1, 5, 7 and 9; step 9 passes 3 and hears the first line again.
            const ORVL::TDialogCF line = confDialog(id, kSpeaker, kFrame, {guideLine(s.scene, heard[s.scene]++)});
            builder.dialog(line).dialog(line, true).storyGroup(id, s.scene, {{2, id}}).guideStory(f.family, s.step, id);
        }
    }
    return builder;
}

// conf is moved into the builder and holds its contents again only after the last assignment, so
// it must not be read in between. An exception on the way could leave it without them.
void addTeamGuideTables(ORVL::TConfData& conf) {
    ConfBuilder builder(std::move(conf));
    addTeamGuideTables(builder);
    conf = builder.build();
}

} // namespace teamguide
} // namespace tessel
