#include "combat/Efx.h"

void Efx::init() {}
void Efx::EventHandler(const std::string&) {}
