#include "battle/ImgMap.h"

void ImgMap::init() {}
