// The fixture of the attack tests: a held fight whose factory builds attacks
// on demand, a completion counter, and a watcher that notes what appears in
// the window and in the card images while an attack plays (when, where, which
// effect frame, which number), since most of it is gone when the attack ends.
#pragma once

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "CAction.h"
#include "CActionFactory.h"
#include "CCActions.h"
#include "CFightCardImages.h"
#include "CFightIcons.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "FightNumbers.h"
#include "FightUtil.h"
#include "StringItem.h"
#include "fight_fixture.h"
#include "sound_recorder.h"

namespace fighttest {

// Counts the completion calls it receives.
class Completion : public tessel::XAPPobject {
public:
    void done() { ++calls; }
    int calls = 0;
};

// One component seen while an attack played.
struct Sighting {
    uint64_t at = 0;             // test milliseconds since the attack started (a number: since it began to show)
    const void* frame = nullptr; // the first frame of a studio object, or null
    tessel::opoint pos;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int parent = 0; // 0 the window (1 its pop-up layer), 2 the own card image, 3 the opponent's
    // A number: each digit sprite (9, 10, 11) its glyphs decode with, and the value
    // read in it. The fixture's digit sprites share frames, so a number may read in
    // more than one.
    bool isNumber = false;
    std::map<int, int> readings;
    std::string text; // a banner's name
    bool shown = false;
    const void* object = nullptr; // for identity only: it may be gone
    const void* owner = nullptr;  // the shaking card a number floats over (parent 4)
    int rolledTo = -1;            // a roll: the largest value it showed
    bool shakeCard = false;
};

class FightAttacksTest : public FightTest {
protected:
    tessel::CActionFactory* factory() { return tessel::CActionFactory::sharedInstance(manager()); }
    tessel::CSprite* effectSprite(int id) { return tessel::fightutil::projectSprite(manager()->getEffectPrj(), id); }
    // The first frame of an effect of the effect project.
    const void* effectFrame(int sprite, int action) {
        tessel::CSprite* s = effectSprite(sprite);
        tessel::CABase* a = s != nullptr ? s->GetAction(action) : nullptr;
        return a != nullptr ? a->GetAction(0) : nullptr;
    }

    // An attack record of the own side's first fighter on the opponent's (or back).
    ORVL::TAttackData& record(int type, bool ownAttacks = true, int skillId = 0, int damage = -10) {
        m_attack = ORVL::TAttackData();
        m_attack.attackType = type;
        m_attack.attackerIsSelf = ownAttacks;
        m_attack.defenderIsSelf = !ownAttacks;
        m_attack.skillId = skillId;
        m_attack.damage = damage;
        return m_attack;
    }
    // Builds and runs the attack of m_attack.
    tessel::CCAction* start(tessel::CXHeroCard* attacker, tessel::CXHeroCard* defender) {
        begin();
        return factory()->createCompleteAttackHurtAction(attacker, defender, &m_attack, &done,
                                                         static_cast<tessel::SEL_CallFunc>(&Completion::done));
    }
    // Forgets what was seen; from now on what appears is noted.
    void begin() {
        done.calls = 0;
        m_tracked = nullptr;
        m_numbers.clear();
        m_rolls.clear();
        m_sounds.clear();
        m_sightings.clear();
        m_seen.clear();
        m_start = runner.harness().now();
        snapshot(true);
    }
    // Ticks, noting what appears, until the completion ran; the ticks taken, or -1 past the limit.
    int untilDone(int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done.calls > 0) {
                return i;
            }
            tick();
            snapshot(false);
            if (done.calls > 0) {
                m_doneAt = runner.harness().now() - m_start;
            }
        }
        return done.calls > 0 ? limit : -1;
    }
    // Ticks n times, noting what appears.
    void watch(int n) {
        for (int i = 0; i < n; ++i) {
            tick();
            snapshot(false);
        }
    }
    // One tick drawn with pixels, noting what appears, then its frame kept as
    // screenshots/fight/<name>.png.
    screentest::ScreenHarness::Shot shoot(const std::string& name) {
        runner.harness().setPixels(true);
        watch(1);
        runner.harness().setPixels(false);
        return runner.harness().shoot(name, "fight");
    }
    // The sightings of an effect (sprite, action).
    std::vector<Sighting> effects(int sprite, int action) {
        std::vector<Sighting> out;
        const void* frame = effectFrame(sprite, action);
        for (const Sighting& s : m_sightings) {
            if (frame != nullptr && s.frame == frame) {
                out.push_back(s);
            }
        }
        return out;
    }
    // The numbers, in the order they began to show.
    std::vector<Sighting> numbers() {
        std::vector<Sighting> out;
        for (const Sighting& s : m_sightings) {
            if (s.isNumber) {
                out.push_back(s);
            }
        }
        std::stable_sort(out.begin(), out.end(), [](const Sighting& a, const Sighting& b) { return a.at < b.at; });
        return out;
    }
    // The sightings of one component.
    std::vector<Sighting> sightingsOf(const void* object) {
        std::vector<Sighting> out;
        for (const Sighting& s : m_sightings) {
            if (s.object == object) {
                out.push_back(s);
            }
        }
        return out;
    }
    // The values of the numbers that read in a digit sprite, in the order they showed.
    std::vector<int> valuesIn(int sprite) {
        std::vector<int> out;
        for (const Sighting& s : numbers()) {
            auto it = s.readings.find(sprite);
            if (it != s.readings.end()) {
                out.push_back(it->second);
            }
        }
        return out;
    }
    std::vector<std::string> banners() {
        std::vector<std::string> out;
        for (const Sighting& s : m_sightings) {
            if (!s.text.empty()) {
                out.push_back(s.text);
            }
        }
        return out;
    }

    // The value a number shows in a digit sprite's glyphs; INT_MIN when a glyph is
    // not of that sprite.
    int decode(tessel::ImageNumber* number, int sprite) {
        tessel::CSprite* digits = effectSprite(sprite);
        std::vector<std::pair<int, int>> byX;
        for (int i = 0; i < number->getComponentsCount(); ++i) {
            auto* glyph = dynamic_cast<tessel::CABase*>(number->getComponent(i));
            int found = -1;
            for (int d = 0; glyph != nullptr && digits != nullptr && d < digits->GetActionCount(); ++d) {
                if (glyph->GetAction(0) != nullptr && glyph->GetAction(0) == digits->GetAction(d)->GetAction(0)) {
                    found = d;
                }
            }
            if (found < 0) {
                return INT_MIN;
            }
            byX.push_back({glyph->getX(), found});
        }
        std::sort(byX.begin(), byX.end());
        int64_t value = 0;
        int sign = 1;
        for (size_t i = 0; i < byX.size(); ++i) {
            const int d = byX[i].second;
            if (i == 0 && (d == 10 || d == 11)) {
                sign = d == 11 ? -1 : 1;
            } else if (d <= 9) {
                value = value * 10 + d;
            } else {
                return INT_MIN;
            }
        }
        return byX.empty() ? INT_MIN : static_cast<int>(sign * value);
    }

    // Follows a component's x while the attack plays: when it first moved and how far.
    void track(tessel::Component* c) {
        m_tracked = c;
        m_homeX = c != nullptr ? c->getX() : 0;
        m_firstMove = 0;
        m_minX = m_maxX = m_homeX;
    }

    Completion done;
    ORVL::TAttackData m_attack;
    std::vector<Sighting> m_sightings;
    // Sounds played while the attack played (with a SoundRecorder alive), and when.
    std::vector<std::pair<std::string, uint64_t>> m_sounds;
    uint64_t m_firstMove = 0; // 0: never
    uint64_t m_doneAt = 0;
    int m_minX = 0;
    int m_maxX = 0;

private:
    void note(tessel::Component* c, int parent, bool quiet, const void* owner = nullptr) {
        const int32_t id = c->XAPPobject::m_nId;
        if (m_seen.count(id) != 0) {
            return;
        }
        m_seen[id] = true;
        if (quiet) {
            return;
        }
        Sighting s;
        s.at = runner.harness().now() - m_start;
        s.pos = tessel::opoint(c->getX(), c->getY());
        s.scaleX = c->getScaleX();
        s.scaleY = c->getScaleY();
        s.parent = parent;
        s.object = c;
        s.owner = owner;
        if (auto* object = dynamic_cast<tessel::CABase*>(c)) {
            s.frame = object->GetAction(0);
        }
        if (auto* number = dynamic_cast<tessel::ImageNumber*>(c)) {
            // Numbers are attached when the attack is built and grow from scale 0 when their step plays.
            m_numbers.push_back({number, id, m_sightings.size()});
            s.isNumber = true;
            for (int sprite : {9, 10, 11}) {
                const int v = decode(number, sprite);
                if (v != INT_MIN) {
                    s.readings[sprite] = v;
                }
            }
        }
        s.shakeCard = dynamic_cast<tessel::HeroShakeCard*>(c) != nullptr;
        if (auto* roll = dynamic_cast<tessel::NumRoll*>(c)) {
            m_rolls.push_back({roll, id, m_sightings.size()});
        }
        if (auto* banner = dynamic_cast<tessel::CSkillNameItem*>(c)) {
            s.text = banner->getNameLabel() != nullptr ? banner->getNameLabel()->getString() : "";
        }
        if (auto* banner = dynamic_cast<tessel::CBattleSkillNameItem*>(c)) {
            s.text = banner->getLabel() != nullptr ? banner->getLabel()->getString() : "";
        }
        m_sightings.push_back(s);
    }
    void snapshot(bool quiet) {
        tessel::CXFightScene* scene = runner.scene();
        if (scene == nullptr) {
            return;
        }
        for (const PendingNumber& n : m_numbers) {
            if (!quiet && tessel::XAPPobject::isLiveObject(n.number, n.id) && n.number->getScaleX() != 0.0f &&
                !m_sightings[n.sighting].shown) {
                m_sightings[n.sighting].shown = true;
                m_sightings[n.sighting].at = runner.harness().now() - m_start;
            }
        }
        const auto& calls = lumora_test::SoundRecorder::recorded();
        for (size_t i = m_soundsSeen; i < calls.size(); ++i) {
            if (!quiet && calls[i].kind == lumora_test::SoundRecorder::Call::Play) {
                m_sounds.push_back({calls[i].path, runner.harness().now() - m_start});
            }
        }
        m_soundsSeen = calls.size();
        for (const PendingRoll& r : m_rolls) {
            if (tessel::XAPPobject::isLiveObject(r.roll, r.id)) {
                m_sightings[r.sighting].rolledTo = std::max(m_sightings[r.sighting].rolledTo, r.roll->shownValue());
            }
        }
        if (m_tracked != nullptr && !quiet) {
            const int x = m_tracked->getX();
            if (x != m_homeX && m_firstMove == 0) {
                m_firstMove = runner.harness().now() - m_start;
            }
            m_minX = std::min(m_minX, x);
            m_maxX = std::max(m_maxX, x);
        }
        for (int i = 0; i < scene->getComponentsCount(); ++i) {
            tessel::Component* child = scene->getComponent(i);
            note(child, 0, quiet);
            if (auto* shaking = dynamic_cast<tessel::HeroShakeCard*>(child)) {
                for (int k = 0; k < shaking->getComponentsCount(); ++k) {
                    note(shaking->getComponent(k), 4, quiet, shaking);
                }
            }
        }
        for (int i = 0; i < scene->getPopComponentsCount(); ++i) {
            note(scene->getPopComponent(i), 1, quiet);
        }
        for (bool isMe : {true, false}) {
            tessel::CXHeroCard* fighter = manager()->getCurrFightingHero(isMe);
            for (tessel::CXHeroCard* c : {fighter, card(isMe, 0)}) {
                tessel::Component* image = c != nullptr ? c->getCardImage() : nullptr;
                for (int i = 0; image != nullptr && i < image->getComponentsCount(); ++i) {
                    note(image->getComponent(i), isMe ? 2 : 3, quiet);
                }
            }
        }
    }

    struct PendingNumber {
        tessel::ImageNumber* number;
        int32_t id;
        size_t sighting;
    };
    std::vector<PendingNumber> m_numbers;
    struct PendingRoll {
        tessel::NumRoll* roll;
        int32_t id;
        size_t sighting;
    };
    std::vector<PendingRoll> m_rolls;
    size_t m_soundsSeen = 0;
    std::map<int32_t, bool> m_seen;
    uint64_t m_start = 0;
    tessel::Component* m_tracked = nullptr;
    int m_homeX = 0;
};

} // namespace fighttest
