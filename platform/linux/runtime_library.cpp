/*
 * Libraries are opened in the order given and searched in that same order, so the first one that
 * has a symbol supplies it.
 */
#include "runtime_library.h"

#include <dlfcn.h>

bool RuntimeLibraries::open(const std::vector<std::string>& sonames, std::string& error) {
    for (const std::string& name : sonames) {
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            // dlerror() forgets its message once read, so it is called once and kept.
            const char* why = dlerror();
            error = "cannot load " + name + (why != nullptr ? std::string(": ") + why : std::string());
            return false;
        }
        m_vHandles.push_back(handle);
    }
    return true;
}

void* RuntimeLibraries::find(const char* symbol) const {
    for (void* handle : m_vHandles)
        if (void* p = dlsym(handle, symbol))
            return p;
    return nullptr;
}
