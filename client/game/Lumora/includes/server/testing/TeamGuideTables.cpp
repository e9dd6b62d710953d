#include "TeamGuideTables.h"

#include <string>

#include "ConfDefs.h"

namespace tessel {
namespace teamguide {

namespace {

constexpr int32_t kAction = 0;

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

} // namespace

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

std::vector<int32_t> actionSteps(int32_t familyType) {
    std::vector<int32_t> out;
    if (const GuideFamily* f = family(familyType))
        for (const GuideStep& s : f->steps)
            if (s.scene == kAction)
                out.push_back(s.step);
    return out;
}

int32_t lineScene(int32_t familyType, int32_t step) {
    if (const GuideFamily* f = family(familyType))
        for (const GuideStep& s : f->steps)
            if (s.step == step)
                return s.scene;
    return 0;
}

ConfBuilder& addTeamGuideTables(ConfBuilder& builder) {
    for (const GuideFamily& f : families()) {
        for (const GuideStep& s : f.steps) {
            if (s.scene == kAction)
                continue;
            const int32_t id = lineId(f.family, s.step);
            const ORVL::TDialogCF line =
                confDialog(id, kSpeaker, kFrame, {"引导" + std::to_string(f.family) + "-" + std::to_string(s.step)});
            builder.dialog(line).dialog(line, true).storyGroup(id, s.scene, {{2, id}}).guideStory(f.family, s.step, id);
        }
    }
    return builder;
}

void addTeamGuideTables(ORVL::TConfData& conf) {
    ConfBuilder builder(std::move(conf));
    addTeamGuideTables(builder);
    conf = builder.build();
}

} // namespace teamguide
} // namespace tessel
