// Native views over the GL view: on-screen keyboard and text fields.
#pragma once

// Hides the on-screen keyboard; answers whether one was shown. Linux has none.
bool appHideKeyboard();
