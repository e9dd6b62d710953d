// The shell's life-cycle sequences, independent of the window system: each
// display driver turns its window events into these calls, so the order of the
// platform calls and status codes is the same whatever draws the frames.
// Main thread only.
#pragma once

class EventFace;

// The logical height for the first window shape: 530 for 3:2, 580 for 4:3,
// else 480 (the width stays at the factory's 800).
int appChooseLogicalHeight(int windowWidth, int windowHeight);

// The first layout: the logical height from the window shape, appInit,
// appStart, the backing size, then status 0 (launched).
void appShellStart(EventFace* instance, int windowWidth, int windowHeight, int backingWidth, int backingHeight);
// The same in two halves, for a shell that opens its display while the instance
// starts: the first makes no GL call, the second needs the context current.
void appShellStartInstance(EventFace* instance, int windowWidth, int windowHeight);
void appShellStartDisplay(int backingWidth, int backingHeight);
// Minimised: pause, status 7 (resign active), pause again, status 2 (background).
void appShellMinimise();
// Restored: resume, status 6 (foreground), resume again, status 1 (active).
void appShellRestore();
// Window closed: status 3 (terminate), then appFinish as the view's destruction does.
void appShellClose();
