/*
 * Hands the command line to RunArena, whose result is the exit status.
 */
#include "app/Cli.h"

int main(int argc, char** argv) { return RunArena(argc, argv); }
