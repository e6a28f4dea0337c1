// The main window ends runs through TerminateApp, so these tests run on the
// program's own application object.
#include "platform/ui/Application.h"
#include "support/TestApplication.h"

namespace {
const UseTestApplication<Application> useOurApplication;
}
