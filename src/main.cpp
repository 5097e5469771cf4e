/*
 * Hands the command line to application::runProcess and returns its result as the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv)
{
    return application::runProcess(argc, argv);
}
