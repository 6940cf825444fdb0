// SPDX-License-Identifier: GPL-3.0-or-later
// quillara [--data-dir DIR] [--seed N] [--headless] [--script FILE] [--screenshots DIR]
#include <iostream>

#include "GameApplication.h"

int main(int argc, char** argv) {
    return Quillara::GameApplication::Main(argc, argv, std::cout, std::cerr);
}
