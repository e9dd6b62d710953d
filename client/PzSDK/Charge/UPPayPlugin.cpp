#include "UPPayPlugin.h"

namespace UPPayPlugin_cpp {

UPPayPlugin*& installed() {
    static UPPayPlugin* plugin = nullptr;
    return plugin;
}

} // namespace UPPayPlugin_cpp

UPPayPluginDelegate::~UPPayPluginDelegate() = default;

UPPayPlugin::~UPPayPlugin() = default;

UPPayPlugin* UPPayPlugin::installed() {
    return UPPayPlugin_cpp::installed();
}

void UPPayPlugin::install(UPPayPlugin* plugin) {
    UPPayPlugin_cpp::installed() = plugin;
}
