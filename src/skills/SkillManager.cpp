#include "skills/SkillManager.h"

void SkillManager::show() { gameObject().setActive(true); }
