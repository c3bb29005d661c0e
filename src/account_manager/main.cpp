/*
 * Hands the command line and the account manager's main function to run_program.
 */
#include "account_manager/program.h"

int main(int argc, char** argv) {
  orv::run_program(argc, argv, orv::account_manager::account_manager_main);
}
