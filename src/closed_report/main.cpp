/*
 * Starts the report program by giving its entry function to the common runner.
 */
#include "closed_report/report_main.h"

int main(int argc, char** argv) {
  orv::run_program(argc, argv, orv::closed_report::report_main);
}
