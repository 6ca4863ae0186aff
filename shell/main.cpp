/*
 * Hands the command line to runTervalo() and returns its exit code.
 */
#include "shell/UTervalo.h"

int main(int argc, char **argv)
{
    return shell::runTervalo(argc, argv);
}
