// Hand-written hook of the remembered-account record.
#include "LocalRecords.h"

namespace ORVL {

// Runs before every read, so a record read over another account does not keep
// its texts or switches. The digest and the map are left alone: a file that
// lacks them fails to decode at that field anyway.
void TUserLocal::resetDefautlt() {
    account.clear();
    auxText1.clear();
    auxText2.clear();
    auxText7.clear();
    rememberPassword = true;
    autoLogin = false;
    auxFlag6 = true;
}

} // namespace ORVL
