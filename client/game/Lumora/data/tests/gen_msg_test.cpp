// Message templates: placeholders filled from parameters and references, names
// set in brackets, the markup escapes, and the template lookup of ConfigManager.
#include "GenMsg.h"

#include <gtest/gtest.h>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {
namespace {

using Texts = std::map<std::string, std::string>;

struct Filled {
    int result;
    std::string text;
};

Filled fill(const std::string& tmpl, const Texts& params, const Texts& refs = {}) {
    Filled f{99, "unset"};
    f.result = GenMsg(refs, params, tmpl, f.text);
    return f;
}

TEST(GenMsg, NamesAreBracketedUnlessTheyAreTheBeastName) {
    for (const char* key : {"vnm", "lnm", "anm", "pnm"}) {
        std::string tmpl = std::string("${") + key + "}赢了";
        Filled named = fill(tmpl, {{key, "张三"}});
        EXPECT_EQ(named.result, 0);
        EXPECT_EQ(named.text, "『张三』赢了");
        Filled beast = fill(tmpl, {{key, "凶狠"}});
        EXPECT_EQ(beast.result, 0);
        EXPECT_EQ(beast.text, "凶狠赢了");
    }
    Filled other = fill("${who}赢了", {{"who", "张三"}});
    EXPECT_EQ(other.text, "张三赢了");
}

TEST(GenMsg, ReferencesAndValuesAreEncodedForTheMarkup) {
    Filled viaRef = fill("得到${n}", {{"n", "*{x}"}}, {{"x", "a<b"}});
    EXPECT_EQ(viaRef.result, 0);
    EXPECT_EQ(viaRef.text, "得到a&lt;b");
    // A value's own "$" is dropped, so it never opens a placeholder.
    Filled dollar = fill("${a}-${b}", {{"a", "${b}"}, {"b", "x\ty"}});
    EXPECT_EQ(dollar.result, 0);
    EXPECT_EQ(dollar.text, "{b}-x  y");
}

// A player's name or a league's name in a notice: no tag and no typed line break
// starts inside it, its characters shown as typed (after the markup escapes); a
// reference to the configuration's text is left as the escapes make it.
TEST(GenMsg, ValuesOfTheirOwnArePlainTextReferencesAreNot) {
    const std::string red = "[meta fontSize=\"100\" fontColor=\"-65536\" /]";
    Filled name = fill("${pnm}加入了${lnm}", {{"pnm", red + "张\\n三"}, {"lnm", "帮[派"}});
    EXPECT_EQ(name.result, 0);
    EXPECT_EQ(name.text, "『" + plainText(encodeWML(red + "张\\n三")) + "』加入了『" + plainText("帮[派") + "』");
    EXPECT_EQ(withoutPlainTextMarks(name.text), "『" + encodeWML(red) + "张\\n三』加入了『帮[派』");
    EXPECT_FALSE(StringItem::haveMeta(name.text.c_str(), 0));
    Filled ref = fill("得到${n}", {{"n", "*{x}"}}, {{"x", red + "宝"}});
    EXPECT_EQ(ref.text, "得到" + encodeWML(red + "宝"));
}

TEST(GenMsg, AnUnfillablePlaceholderFailsAndKeepsWhatWasFilled) {
    struct Case {
        const char* tmpl;
        Texts params;
        Texts refs;
        const char* out;
    } cases[] = {
        {"$x", {{"x", "1"}}, {}, "$x"},
        {"${y}", {{"x", "1"}}, {}, "${y}"},
        {"${a}和${b}", {{"a", "甲"}}, {}, "甲和${b}"},
        {"${n}", {{"n", "*{x}"}}, {}, "${n}"},
        {"${a", {{"a", "1"}}, {}, "${a"},
    };
    for (const auto& c : cases) {
        Filled f = fill(c.tmpl, c.params, c.refs);
        EXPECT_EQ(f.result, -1) << c.tmpl;
        EXPECT_EQ(f.text, c.out) << c.tmpl;
    }
}

TEST(GenMsg, ALoneDollarAtTheEndStays) {
    Filled f = fill("${a}花了5$", {{"a", "1"}});
    EXPECT_EQ(f.result, 0);
    EXPECT_EQ(f.text, "1花了5$");
}

TEST(EncodeWml, EscapesMarkupAndDropsControlBytes) {
    EXPECT_EQ(encodeWML("\t\n$5"), "  <br/>5");
    EXPECT_EQ(encodeWML("\"&<>"), "&quot;&amp;&lt;&gt;");
    EXPECT_EQ(encodeWML(std::string("a\r\x01\x1f\xff", 5) + "b"), "ab");
    EXPECT_EQ(encodeWML("张三 ~"), "张三 ~");
    EXPECT_EQ(encodeWML(""), "");
}

TEST(ConfigRecords, MessageTemplateIsCopiedFromTheModelsConfiguration) {
    CommData d;
    d.m_stConfData = ConfBuilder().titleTemplate(9001, 3, 2, "${vnm}赢了", 5).build();
    ConfigManager manager(&d, nullptr);
    ORVL::TTitleTemplateCF out;
    out.title = "untouched";
    EXPECT_EQ(manager.getMsgTitleTemplateCF(9002, out), -1);
    EXPECT_EQ(out.title, "untouched");
    ASSERT_EQ(manager.getMsgTitleTemplateCF(9001, out), 0);
    EXPECT_EQ(out.title, "${vnm}赢了");
    EXPECT_EQ(out.kind, 3);
    EXPECT_EQ(out.channel, 5);

    ConfigManager detached(nullptr, nullptr);
    EXPECT_EQ(detached.getMsgTitleTemplateCF(9001, out), -1);
}

} // namespace
} // namespace tessel
