// Loading the text renderer's font ahead of the first text (gl_text.cpp).
#pragma once

// Loads the text font now (fontconfig's answer, FreeType), as the first text
// would: the shell calls it on a thread of its own while the game starts, so the
// first frame does not wait for it. Any thread; a text call meanwhile waits for it.
void glTextLoadFont();
