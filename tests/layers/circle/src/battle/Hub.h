#include "combat/Hit.h"
