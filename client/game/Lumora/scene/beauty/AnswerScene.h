// AnswerScene (20027): the quiz with one of the player's beauties, drawn from
// studio scene 184. Every show asks the server for a question (38); the reply
// handler stores it in the model and the scene draws it with two to four answer
// buttons. A tap on an answer sends it (39) while her favour is below the
// maximum; the server judges it and sends the next question with the outcome.
// The scene plays the right-or-wrong animation under the input lock, toasts the
// favour rise, comments the answer in the question box (naming the right answer
// after a wrong one), takes no answer for 50 frames and then shows the next
// question. Once her favour is full it offers to leave. The beauty is the
// model's pending one; the scene keeps none of its own. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "BeautyGameScene.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class EnergyBar;
class StringItem;

class AnswerScene : public BeautyGameScene {
public:
    static constexpr int kStudioScene = 184;
    // Layer 0 elements; answers 1 to 4 are elements 4 to 7.
    static constexpr int kBeautyFigureBase = 0;
    static constexpr int kBeautyNameBase = 2;
    static constexpr int kQuestionBase = 3;
    static constexpr int kFirstAnswerBase = 4;
    static constexpr int kEnergyLabelBase = 9;
    static constexpr int kEnergyBase = 10;
    static constexpr int kFavourBarBase = 12;
    static constexpr int kCostBase = 14;
    static constexpr int kGeneralFigureBase = 15;
    static constexpr int kGeneralNameBase = 16;
    static constexpr int kCostPerQuestionBase = 17;
    static constexpr int kOrnamentABase = 18;
    static constexpr int kOrnamentBBase = 19;
    static constexpr int kBackSprite = 0;
    // Project objects: the answer buttons are 393 to 396.
    static constexpr int kFirstAnswerObject = 393;
    static constexpr int kOrnamentAObject = 324;
    static constexpr int kOrnamentBObject = 325;
    static constexpr int kOutcomeObject = 1008;
    // Where the right-or-wrong animation plays.
    static constexpr int kOutcomeX = -60;
    static constexpr int kOutcomeY = 100;
    // Frames between the comment on an answer and the next question.
    static constexpr int32_t kNextQuestionFrames = 50;
    // An answer button stands this far left of and above its text.
    static constexpr int kButtonInsetX = 10;
    static constexpr int kButtonInsetY = 15;

    explicit AnswerScene(CProject* project);
    ~AnswerScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void initScene();
    void clearResource();
    void refresh() override;
    // Answer k (1 to 4) of the question shown.
    void selAnswer(short k);
    void sendGetQuestionRequest(short beautyId);
    void sendAnswerRequest(short beautyId, short questionId, short answer);
    void showResultAc(bool correct);
    void NotifyAnswerResultActionEnd();
    void showAnswer();
    void showAnswerDialog();

    CAction* m_pBeautyFigure = nullptr;
    CAction* m_pGeneralFigure = nullptr;
    CSprite* m_pAnswerButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    CABase* m_pOrnamentA = nullptr;
    CABase* m_pOrnamentB = nullptr;
    StringItem* m_pBeautyNameText = nullptr;
    StringItem* m_pGeneralNameText = nullptr;
    StringItem* m_pQuestionText = nullptr;
    StringItem* m_pAnswerTexts[4] = {nullptr, nullptr, nullptr, nullptr};
    StringItem* m_pEnergyText = nullptr;
    int32_t m_nFavour = 0;
    EnergyBar* m_pFavourBar = nullptr;
    bool m_bCorrect = true;
    std::string m_sCorrectAnswer;
    int32_t m_nNextQuestionDelay = 0;
};

} // namespace tessel
