// The process's entry into the platform: parses the shell options, opens the
// chosen display driver, builds the application instance with the factory and
// runs the frame loop until the window closes or the frame count is reached.
#pragma once

class EventFace;

// Options: --display=egl|sdl2, --frames N, --screenshot FILE, --res DIR,
// --data DIR, --size WxH (the window, 800x480 by default). Returns the exit status.
int appMain(int argc, char** argv, EventFace* (*factory)());
