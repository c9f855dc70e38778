/*
 * Hands the process's arguments to OrvaneMain and returns its exit status.
 */
#include "app/Startup.h"

int main(int argc, char** argv, char** envp) { return OrvaneMain(argc, argv, envp); }
