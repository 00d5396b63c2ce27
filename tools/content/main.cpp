/*
 * Runs the subcommand asked for, and turns an exception into a message and a failing status.
 */
#include <iostream>

#include "tools/content/Subcommand.h"

int main(int argumentCount, char** arguments) {
    try {
        return Velmor::Subcommand::Main(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
