#include "SdkText.h"

#include <vector>

#include "CCEditBoxImplLinux.h"
#include "G_CodeConverter.h"

std::string sdkTextToGame(const std::string& utf8) {
    GEngine::G_CodeConverter* converter = GEngine::G_CodeConverter::getInstance();
    const int length = converter->utf82gbk(utf8.c_str(), nullptr);
    if (length <= 0)
        return std::string();
    std::vector<char> out(static_cast<size_t>(length) + 1, '\0');
    converter->utf82gbk(utf8.c_str(), out.data());
    // The tables write a character they lack as two zero bytes, which would end
    // the text for every reader in the game; it becomes one "?" instead.
    std::string gbk;
    gbk.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        if (out[i] == '\0' && i + 1 < length && out[i + 1] == '\0') {
            gbk += '?';
            ++i;
        } else if (out[i] != '\0') {
            gbk += out[i];
        }
    }
    return gbk;
}

std::string sdkTextFromGame(const std::string& gb18030) {
    return tessel::CCEditBoxImplLinux::gb18030ToUtf8(gb18030);
}
