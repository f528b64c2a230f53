// Bodies that do nothing for the core modules that the session calls and
// that are not built yet: the message bar and the customizer pages. No
// stand-in logic: each goes when its module brings the real one.
#include "core/cust_pages.h"
#include "core/msgbar.h"


void CustRunDialog() {}
