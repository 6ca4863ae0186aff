#include "shell/UTervalo.h"

int main(int argc, char **argv)
{
    return RunTervalo(argc, argv);
}
