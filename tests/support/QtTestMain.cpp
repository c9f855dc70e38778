// The main of every in-process test binary: real Qt widgets on the offscreen platform.
#include "tests/support/TestSupport.h"

int main(int argc, char** argv) { return RunQtTests(argc, argv); }
