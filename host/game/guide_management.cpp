/*
 * Looks the guide manager up in the host current at each call.
 */
#include "host/game/guide_management.h"

#include "host/host.h"

GuideManagement* GuideManagement::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<GuideManagement>() : nullptr;
}
