// pack_index PACK: writes the index of the resource pack PACK beside it (PACK.index), so that a
// host loading the pack takes its folders' listings from the index instead of listing each folder
// (host/sys/resources.h). The build runs it on the default pack. The index's head line gives its
// body's length and checksum, so that a host refuses an index changed since it was written (an
// index of the version before included). A pack without its index, or with one that no longer
// matches it, loads the same, only more slowly: so an index that cannot be written is said on
// standard error and the exit status is still 0. Exit status 2 on bad usage.
#include "host/sys/resources.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pack_index PACK\n";
        return 2;
    }
    std::string error;
    if (!Resources::writeIndex(argv[1], error)) std::cerr << "pack_index: " << error << "; the pack loads without its index\n";
    return 0;
}
