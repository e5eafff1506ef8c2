// The arena program: parses the command line, picks the backends and drives the frame loop.
#pragma once

int RunArena(int argc, char** argv);
