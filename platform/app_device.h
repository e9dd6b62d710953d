// Location, motion and vibration: receivers a platform driver hands its
// readings to. The platform set has no function that starts location or
// accelerometer updates, and this platform has no location, motion or
// vibration source, so nothing here feeds them; a driver that gets a source
// calls them from the main thread.
#pragma once

// Latitude and longitude in degrees; failed is 1 (and both 0) when the
// location could not be found, else 0.
typedef void (*LocationCallback)(double latitude, double longitude, int failed, void* userdata);

// Passes location updates and failures to its callback, when one is set.
class NSLocation {
public:
    NSLocation() = default;

    // callback(latitude, longitude, 0, userdata).
    void onLocation(double latitude, double longitude);
    // callback(0, 0, 1, userdata).
    void onLocationFailed();

    LocationCallback callback = nullptr;
    void* userdata = nullptr;
};

// Passes each accelerometer reading on to the application: appOnAccelerometer
// with the three axes (in g) scaled by 10 and the reading's timestamp (seconds).
class NSAccelerometer {
public:
    static void onReading(double x, double y, double z, double timestamp);
};

class NSObjectExtends {
public:
    // The device's vibration; this platform has no vibrator, so nothing happens.
    static void vibrate();
};
