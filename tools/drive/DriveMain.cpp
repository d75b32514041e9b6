// ravolt-drive: plays the real game from a script, without a window.

#include <iostream>

#include "drive/Program.h"

int main(int argc, char** argv) {
    return drive::RunProgram(argc, argv, std::cin, std::cout, std::cerr);
}
