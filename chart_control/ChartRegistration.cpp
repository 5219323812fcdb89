// Enters the chart control into the framework's table of in-process controls, so that a dialog
// template item of class {3A2B370C-BA0A-11D1-B137-0000F8753F5D} is created by ChartControl_Create.
// Built as an object library: a program links it whole, and the registration runs during static
// initialisation without any code of the program's naming it.
#include "ChartControl.h"
#include "COleControlContainer.h"

namespace {
struct ChartRegistration {
    ChartRegistration() { AfxRegisterOleControl(CLSID_ChartControl, &ChartControl_Create); }
} g_chartRegistration;
}
