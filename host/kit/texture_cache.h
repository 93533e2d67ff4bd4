// The engine's texture cache. The stand-in keeps no textures: it counts the purges of the textures
// that no node uses and writes each to the host trace ("textures purged").
#pragma once

class ZUTextureCache {
public:
    // Null without a host.
    static ZUTextureCache* getSingleton();
    void removeUnusedTextures();
    int purges() const { return m_purges; }

private:
    int m_purges = 0;
};
