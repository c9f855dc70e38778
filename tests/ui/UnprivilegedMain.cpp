// Runs the tests as an ordinary user: started as root, it becomes "nobody" first, since root may
// write where these tests need the system to refuse.
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    if (geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
            std::perror("cannot become an ordinary user");
            return 1;
        }
        setenv("HOME", "/tmp", 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    return RunQtTests(argc, argv);
}
