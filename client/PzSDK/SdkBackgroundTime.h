// Background task time and remote-notification registration as the SDK sees
// them. Linux never suspends the game, so a background task only measures: the
// remaining time is the background allowance setting minus the time since the
// oldest task still held began, on the platform's replaceable clock. When a
// reading finds it run out, each held task's expiration handler is posted to
// the main thread once. Any thread may read the time; tasks begin and end on
// the main thread.
#pragma once

#include <functional>

// The id of no task.
constexpr int kSdkInvalidBackgroundTask = 0;

// A new task (ids from 1 up); the handler runs on the main thread if the time
// runs out while the task is held.
int sdkBeginBackgroundTask(std::function<void()> expirationHandler);
// Ends a held task; an unknown or invalid id is ignored.
void sdkEndBackgroundTask(int taskId);
// Seconds left of the allowance (never below 0); the whole allowance while no
// task is held.
double sdkBackgroundTimeRemaining();
// The tasks begun and not yet ended.
int sdkHeldBackgroundTasks();
// Remote notifications have no source here; the types are accepted and dropped.
void sdkRegisterForRemoteNotifications(int types);
