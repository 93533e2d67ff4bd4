/*
 * Counts texture purges on an object held by the current host, so each host has its own count.
 */
#include "host/kit/texture_cache.h"

#include "host/host.h"

ZUTextureCache* ZUTextureCache::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<ZUTextureCache>() : nullptr;
}

void ZUTextureCache::removeUnusedTextures() {
    ++m_purges;
    hostTrace("textures purged");
}
