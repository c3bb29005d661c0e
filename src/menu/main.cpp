#include "menu/menu.h"

int main(int argc, char** argv) {
  orv::run_program(argc, argv, orv::menu::menu_main);
}
