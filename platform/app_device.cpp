// Location, motion and vibration receivers. Linux has no location, motion or
// vibration source: no driver of this platform feeds the receivers, and
// vibrate does nothing. Main thread.
#include "app_device.h"

#include "app_render.h"

void NSLocation::onLocation(double latitude, double longitude) {
    if (callback != nullptr) {
        callback(latitude, longitude, 0, userdata);
    }
}

void NSLocation::onLocationFailed() {
    if (callback != nullptr) {
        callback(0.0, 0.0, 1, userdata);
    }
}

void NSAccelerometer::onReading(double x, double y, double z, double timestamp) {
    appOnAccelerometer(x * 10.0, y * 10.0, z * 10.0, timestamp);
}

void NSObjectExtends::vibrate() {}
