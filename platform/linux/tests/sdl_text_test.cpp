// The window driver routes typed text and the prompt's editing keys into the
// text queue only while a prompt is open.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app_native.h"
#include "display.h"

namespace {

SDL_Event textEvent(const char* utf8) {
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    // Copying at most one byte less than the array leaves the zeroed last byte as the terminator,
    // so longer text is cut short.
    strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event keyDown(SDL_Keycode sym) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

TEST(SdlTextInput, TextAndEditingKeysReachAnOpenPrompt) {
    SdlInputState state;
    AppTextEvent e;
    EXPECT_TRUE(sdlHandleEvent(textEvent("a"), state));
    EXPECT_FALSE(appPopTextInput(&e)) << "no prompt: typed text is not kept";

    appBeginTextInput();
    // Six events go in and five entries come out: the three UTF-8 bytes travel as one text entry,
    // and Up adds none.
    for (const SDL_Event& ev : {textEvent("\xe5\xa5\xbd"), keyDown(SDLK_BACKSPACE), keyDown(SDLK_RETURN),
                                keyDown(SDLK_KP_ENTER), keyDown(SDLK_ESCAPE), keyDown(SDLK_UP)}) {
        // True does not mean the event was queued: Up gets it too, as did the text typed before
        // the prompt opened.
        EXPECT_TRUE(sdlHandleEvent(ev, state));
    }
    ASSERT_TRUE(appPopTextInput(&e));
    EXPECT_EQ("\xe5\xa5\xbd", e.utf8);
    // Return is listed twice because keypad Enter arrives as the same key.
    const int keys[] = {APP_TEXT_KEY_BACKSPACE, APP_TEXT_KEY_RETURN, APP_TEXT_KEY_RETURN, APP_TEXT_KEY_ESCAPE};
    for (int key : keys) {
        ASSERT_TRUE(appPopTextInput(&e));
        EXPECT_EQ(key, e.key);
        // The same event object is reused, so text left from the first pop would show here.
        EXPECT_TRUE(e.utf8.empty());
    }
    EXPECT_FALSE(appPopTextInput(&e)) << "other keys stay with the key queue";
    appEndTextInput();
}

} // namespace
