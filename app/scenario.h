#pragma once
int layerhostMain(int argc, char** argv);
