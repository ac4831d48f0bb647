// The airlock module's entry points; it exports no InitModule or ExitModule.
#include "sulm.h"

KYR2_VESSEL_MODULE(sulm)
