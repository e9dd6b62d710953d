// Native views over the GL view. Linux has no on-screen keyboard, so there is
// never one to hide.
#include "app_native.h"

bool appHideKeyboard() {
    return false;
}
