// Map figures: a character drawn from its look face (MapObject::newMapObject), and the role node
// that shows one.
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/role.h"

std::shared_ptr<MapObject> MapObject::newMapObject(uint32_t lookFace) {
    auto figure = std::make_shared<MapObject>();
    figure->m_lookFace = lookFace;
    return figure;
}

std::shared_ptr<ZURoleNode> ZURoleNode::nodeWithRole(const std::shared_ptr<MapObject>& figure) {
    if (!figure) return nullptr;
    auto n = node();
    n->m_figure = figure;
    n->setContentSize(kFigureSize);
    if (LookfaceParser* parser = LookfaceParser::getSingleton())
        n->setRole(ZURole::roleWithAnimation(
            parser->getAnimationByLookfaceAndIndex(static_cast<int>(figure->getLookFace()), dirAction_Stand)));
    return n;
}
