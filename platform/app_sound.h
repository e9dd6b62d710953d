// Sound entry points the platform and the game call. Handles are opaque ids.
#pragma once

void initAudioEnv();
void releaseAudioEnv();
void soundPause();
void soundResume();
void soundStop();
