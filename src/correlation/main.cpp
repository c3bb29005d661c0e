/*
 * Hands the command line to run_program, with correlation_main as the function to run.
 */
#include "correlation/correlation_main.h"

int main(int argc, char** argv) {
  orv::run_program(argc, argv, orv::correlation::correlation_main);
}
