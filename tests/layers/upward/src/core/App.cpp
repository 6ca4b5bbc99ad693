#include "engine/Clock.h"
#include "screens/UI_Main.h"
