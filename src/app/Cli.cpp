#include "app/Cli.h"

int RunArena(int, char**) { return 0; }
