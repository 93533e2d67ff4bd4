// Stand-ins until the mount screens are built (layer/PENDING.md).
#include "layer/mount/mount.h"

#include "layer/pending.h"

void Mounts::reqWndMsg() { pending::called("Mounts.reqWndMsg"); }
