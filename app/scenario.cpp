#include "app/scenario.h"
int layerhostMain(int, char**) { return 0; }
