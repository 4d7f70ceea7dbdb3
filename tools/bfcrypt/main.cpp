/*
 * Hands the arguments after the program name to bfcrypt::run.
 */
#include "BfCrypt.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return bfcrypt::run(args, std::cout, std::cerr);
}
