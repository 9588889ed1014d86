// Built only by the test beside it, which expects it not to build: what every window takes from
// Qt does not link the main window's form machinery, so it may not include its headers.
#include "form/TForm.h"
