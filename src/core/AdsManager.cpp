#include "core/AdsManager.h"

void AdsManager::show() { gameObject().setActive(true); }
