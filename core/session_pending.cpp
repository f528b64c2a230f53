// Bodies that do nothing for the core modules that the session calls and
// that are not built yet: the customizer pages. No stand-in logic: each
// goes when its module brings the real one.
#include "core/cust_pages.h"

void CustRunDialog() {}
