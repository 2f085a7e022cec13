// zor-calc: calculates a project without a window (development and batch tool).
#include <cstring>
#include <iostream>

#include "platform/services.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << zor::ProgramTitle() << '\n';
    return 0;
  }
  std::cerr << "usage: zor-calc --version\n";
  return 2;
}
