#pragma once
// A run of the program, from main to the exit status.

#include <exception>
#include <memory>

class RuntimeException;

// The body of main: prepares the run-time, registers the classes, runs _Main, shuts down and
// returns the exit status. The arguments and the environment are not used.
int OrvaneMain(int argc, char** argv, char** envp);

void _Main();
void _EarlyStartup();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();
void _UnhandledException(std::exception_ptr exception);

// The exception guard handed to the framework: runs routine(argument) and returns a
// RuntimeException that escapes it instead of letting it go on; anything else goes on.
std::unique_ptr<RuntimeException> _CallFunctionWithExceptionHandling(void (*routine)(void*),
                                                                     void* argument);
