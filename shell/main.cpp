#include "shell/UTervalo.h"

int main(int argc, char **argv)
{
    return shell::RunTervalo(argc, argv);
}
