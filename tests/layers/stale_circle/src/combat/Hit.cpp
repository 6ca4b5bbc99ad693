#include "battle/Hub.h"
