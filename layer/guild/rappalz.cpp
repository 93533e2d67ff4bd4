// The guild rally (module `Rappalz`, window 1013 from layout 1013): six places for the members who
// gather to seal a demon, who is still missing, a description, and the join, call and summon
// buttons. Only the host opens it, by name, with a rally record (u16 n, u8 in-party flag, n x (u8
// kind 0 joined 1 assists, u32 face, str name), str missing, str description). The hub's reply 38
// (str text) plays the success effect over an open window, then closes it and shows the text.
//
// Requests (_MSG_TRIBE, the busy indicator shown): 31 summon (u8 0), 32 join, 33 call the members;
// 39 the window closed after the effect (without it).
//
// Below window 1013: 1 the background, 1-2 the upper part (23 the description, 24 call, 25 summon,
// 27 who is missing), 1-3 the row of places 1 to 6 (each: 10 join, 1 its picture, 2 the name,
// 3 the assist mark, 20 the face's holder).
#include "host/game/lookface.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/face_image.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/fields.h"
#include "layer/framework/global_define.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/society.h"

#include <algorithm>

namespace {

constexpr int kRallyWndTag = 1013;
constexpr int kPlaces = 6;
constexpr int kPlaceNode = 101;
constexpr int kSuccessEffect = 1160;
constexpr TagPath kBackground{"1"}, kUpper{"1-2"}, kDescription{"1-2-23"}, kCall{"1-2-24"}, kSummon{"1-2-25"},
    kMissing{"1-2-27"}, kRow{"1-3"};
constexpr int kJoinTag = 10, kPictureTag = 1, kNameTag = 2, kAssistTag = 3, kFaceTag = 20;

struct stJoinInfo {
    uint8_t byType = 0;
    uint32_t nFaceLook = 0;
    std::string szName;
};

class Rappalz : public Module {
public:
    void load() override {
        if (Host* host = Host::current()) host->registerEntry("Rappalz_processRappelzOpen", entry<&Rappalz::processOpen>());
    }

    void processOpen(ZUDataTransStream* body) {
        if (!body) return;
        ZUDataTransStream& dt = *body;
        // The whole record first.
        const uint32_t n = dt.readShort();
        dt.readByte();
        if (dt.isShort()) return;
        std::vector<stJoinInfo> joined;
        readRecords(dt, n, joined, [](ZUDataTransStream& s) {
            stJoinInfo j;
            j.byType = static_cast<uint8_t>(s.readByte());
            j.nFaceLook = s.readInt();
            s.readText(j.szName, " ");
            return j;
        });
        std::string missing, description;
        dt.readText(missing, " ");
        dt.readText(description, " ");
        if (!m_screen.isOpen() && !m_screen.open<&Rappalz::build>()) return;
        fill(joined, missing, description);
    }

    void processSucceed(ZUDataTransStream& dt) {
        std::optional<std::string> text;
        dt.readText(text);
        if (text) m_successMsg = text;
        auto wnd = m_screen.window();
        if (!wnd) return;
        LookfaceParser* looks = LookfaceParser::getSingleton();
        auto effect = looks ? looks->getAnimationByIndex(kSuccessEffect, kSuccessEffect) : nullptr;
        if (!effect) {
            effectEnded();
            return;
        }
        const auto [sx, sy] = looks->getEffectScaleValue(kSuccessEffect * 10000 + kSuccessEffect);
        effect->setScaleX(sx);
        effect->setScaleY(sy);
        effect->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
        effect->setAutoremoveOnComplete(true);
        effect->luaSetSelectorOnComplete(on<&Rappalz::effectEnded>());
        wnd->addChild(effect, 10, 0);
    }

private:
    // The window from its layout, its buttons bound and its six places made; null when the layout
    // lacks a part.
    std::shared_ptr<ZUWindow> build() {
        auto wnd = ZUFunction::getUiById(kRallyWndTag);
        if (!wnd) return nullptr;
        wnd->setTag(kRallyWndTag);
        wnd->setBackgroundColor(color_window_red_bg);
        if (const std::string& title = RES("img/titile11.png"); !title.empty()) wnd->setTitleWithImage(title);
        auto summon = ::find<ZUButton>(wnd, kSummon);
        auto call = ::find<ZUButton>(wnd, kCall);
        auto background = ::find<ZUDragNode>(wnd, kBackground);
        auto upper = ::find<ZUDragNode>(wnd, kUpper);
        auto text = ::find<ZUTextBox>(wnd, kDescription);
        NodePtr row = ::find(wnd, kRow);
        if (!summon || !call || !background || !upper || !text || !row) return nullptr;
        summon->luaSetSelectorOnClicked([](int) { Request(_MSG_TRIBE, MSG_SOCIATY_SAINT_CALLED_OUT).u8(0).send(); });
        call->luaSetSelectorOnClicked([](int) { Request(_MSG_TRIBE, MSG_GOLDTOUCH_MEMBER_CALLED).send(); });
        background->setFrameType(ZUDragNode::EnumFrameTypeRound);
        upper->setFrameType(ZUDragNode::EnumFrameTypeLine);
        text->setScrollVertical(false);
        double x = 0;
        for (int i = 1; i <= kPlaces; ++i) {
            NodePtr place = ZUFunction::getUiByZipAndId(kRallyWndTag, kPlaceNode);
            if (!place) return nullptr;
            place->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
            place->setPosition(SX(x), 0);
            x += place->getContentSize().width / SX(1) + 4;
            if (auto join = find<ZUButton>(place, kJoinTag))
                join->luaSetSelectorOnClicked([](int) { Request(_MSG_TRIBE, MSG_GOLDTOUCH_JOIN).send(); });
            if (NodePtr picture = find(place, kPictureTag)) picture->setIsVisible(false);
            row->addChild(place, 0, i);
        }
        return wnd;
    }

    void fill(const std::vector<stJoinInfo>& joined, const std::string& missing, const std::string& description) {
        NodePtr row = m_screen.at(kRow);
        if (!row) return;
        if (joined.empty() && !RES("img/Btn0060.png").empty()) {
            for (int i = 1; i <= kPlaces; ++i) {
                NodePtr place = find(row, i);
                if (!place) continue;
                if (NodePtr join = find(place, kJoinTag)) join->setIsVisible(true);
                if (auto picture = find<ZUImage>(place, kPictureTag)) picture->setImage(RES("img/Btn0060.png"));
                setLabel(place, kNameTag, "");
                setLabel(place, kAssistTag, "");
                if (NodePtr face = find(place, kFaceTag)) face->removeAllChildrenWithCleanup(true);
            }
        }
        if (auto label = m_screen.at<ZULabel>(kMissing)) label->setString(missing);
        if (auto text = m_screen.at<ZUTextBox>(kDescription)) text->setText(description);
        const size_t shown = std::min<size_t>(joined.size(), kPlaces);
        for (size_t i = 0; i < shown; ++i) {
            NodePtr place = find(row, static_cast<int>(i) + 1);
            if (!place) continue;
            place->setIsVisible(true);
            if (NodePtr join = find(place, kJoinTag)) join->setIsVisible(false);
            if (NodePtr holder = find(place, kFaceTag)) {
                holder->removeAllChildrenWithCleanup(true);
                if (auto face = getFaceImg(joined[i].nFaceLook)) {
                    face->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
                    holder->addChild(face);
                }
            }
            setLabel(place, kNameTag, joined[i].szName);
            setLabel(place, kAssistTag, joined[i].byType == 1 ? L("str0271") : "");
        }
    }

    void effectEnded() {
        m_screen.close();
        Request(_MSG_TRIBE, MSG_GOLDTOUCH_SUCCESS).send(false);
        if (const std::optional<std::string> text = std::exchange(m_successMsg, std::nullopt)) showMessage(*text);
    }

    Screen m_screen{kRallyWndTag};
    std::optional<std::string> m_successMsg;
};

}  // namespace

void Rappalz_processRappelzSuceed(ZUDataTransStream& dt) {
    if (auto* m = layerModule<Rappalz>()) m->processSucceed(dt);
}

LAYER_MODULE(Rappalz);
