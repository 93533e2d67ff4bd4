/*
 * Hands the command line to layerhostMain and returns its exit status.
 */
#include "app/scenario.h"

int main(int argc, char** argv) { return layerhostMain(argc, argv); }
