#include "GenMsg.h"

#include "CommUtil.h"
#include "PlainText.h"
#include "TextUtil.h"

namespace tessel {

namespace {

bool isNameKey(const std::string& key) {
    return key == "vnm" || key == "lnm" || key == "anm" || key == "pnm";
}

// The filling of both template kinds; with leagueNow the key "t" is a time shown
// relative to that server second.
int fillTemplate(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
                 const std::string& tmpl, std::string& out, const int32_t* leagueNow) {
    static const std::string kPlainName = encodeWML("凶狠");
    std::string text = tmpl;
    int result = 0;
    std::string::size_type pos = text.find('$');
    while (pos != std::string::npos) {
        if (pos + 1 == text.size())
            break;
        if (text[pos + 1] != '{') {
            result = -1;
            break;
        }
        // Without a closing brace there is no placeholder to fill.
        std::string::size_type close = text.find('}', pos + 2);
        if (close == std::string::npos) {
            result = -1;
            break;
        }
        const std::string key = text.substr(pos + 2, close - pos - 2);
        auto param = params.find(key);
        if (param == params.end()) {
            result = -1;
            break;
        }
        std::string value = param->second;
        const bool reference = value.size() >= 3 && value[0] == '*' && value[1] == '{';
        if (reference) {
            auto ref = refs.find(value.substr(2, value.size() - 3));
            if (ref == refs.end()) {
                result = -1;
                break;
            }
            value = ref->second;
        }
        value = encodeWML(value);
        if (isNameKey(key) && value != kPlainName)
            value = "『" + value + "』";
        if (leagueNow != nullptr && key == "t")
            msgTimeToStr(static_cast<long>(TextUtil::strToLong(value)), *leagueNow, value);
        // A value of its own is the server's copy of what players wrote (names, league
        // names): shown as typed. A reference is the configuration's text.
        if (!reference)
            value = plainText(value);
        text.replace(pos, key.size() + 3, value);
        // The inserted value is never searched again.
        pos = text.find('$', pos + value.size());
    }
    out = text;
    return result;
}

} // namespace

int GenMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
           const std::string& tmpl, std::string& out) {
    return fillTemplate(refs, params, tmpl, out, nullptr);
}

int GenLeagueMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
                 const std::string& tmpl, std::string& out, int32_t serverNow) {
    return fillTemplate(refs, params, tmpl, out, &serverNow);
}

std::string encodeWML(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        switch (c) {
        case '\t':
            out += "  ";
            break;
        case '\n':
            out += "<br/>";
            break;
        case '"':
            out += "&quot;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '$':
        case 0xFF:
            break;
        default:
            if (c >= 0x20)
                out += static_cast<char>(c);
            break;
        }
    }
    return out;
}

} // namespace tessel
