// The rankings and the own participation of the timed-event list: each reply becomes marked-up text
// appended below the event's description in the pane 4302-1-5-1 (text box 5); the mount-level
// rankings go to the event detail's list 9105-4 too. Columns are counted in bytes.
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TagPath kPane{"4302-1-5-1"};
constexpr TagPath kPaneText{"4302-1-5-1-5"};
constexpr TagPath kContainer{"4302-1-5"};
constexpr TagPath kDetailList{"9105-4"};
constexpr uint32_t kRowCap = 20, kCutRows = 10;
constexpr int kTermLabelTag = 999;

// Looked up afresh at each use, since the window may have closed between replies; null means there
// is no pane to write to.
std::shared_ptr<ZUTextBox> paneText() { return uiFind<ZUTextBox>(kPaneText); }

// A count up to 20 is shown whole, but anything above falls to 10 rows, not 20: 20 gives 20, 21
// gives 10.
uint32_t shownRows(uint32_t count) { return count > kRowCap ? kCutRows : count; }

// Gives the mark that the text parser turns into a colour. Places 1 to 3 have their own; all
// others, 0 included, share "*0".
const char* placeColour(uint64_t place) {
    switch (place) {
        case 1: return "*5";
        case 2: return "*6";
        case 3: return "*7";
        default: return "*0";
    }
}

// For headings, placeholders and rows 1 to 9. The first two columns are padded to 10 and 20 bytes;
// a longer text is not cut but pushes the rest to the right.
std::string columnsA(const std::string& a, const std::string& b, const std::string& c) {
    return formatText("%-10s%-20s%s", a, b, c);
}
// For rows from the tenth on, whose place has two digits: widths 8 and 21 instead of 10 and 20.
std::string columnsB(const std::string& a, const std::string& b, const std::string& c) {
    return formatText("%-8s%-21s%s", a, b, c);
}

// The size test comes before the subtraction, which would otherwise wrap to a huge count for names
// over 16 bytes. "Ann" gets 13 blanks, a name of 16 bytes or more none.
std::string padName(const std::string& name) { return name + std::string(name.size() < 16 ? 16 - name.size() : 0, ' '); }

// Colour, three blanks, the place, eight blanks, the name padded to 16 bytes, the value.
std::string spaced(const char* colour, uint64_t place, const std::string& name, const std::string& value) {
    return std::string(colour) + "   " + std::to_string(place) + std::string(8, ' ') + padName(name) + value;
}

// Blanks before the value, fewer for longer names. A 3-byte name gives 12 / 3 = 4 blanks; a 9-byte
// name gives 6 / 3 - 1 = 1, as the correction applies between 3 and 9; from 15 bytes there are
// none. Working in doubles lets the difference go negative without wrapping.
std::string valueIndent(const std::string& name) {
    const double d = 15.0 - static_cast<double>(name.size());
    double c = d / 3.0;
    if (d > 3 && d < 9) c -= 1;
    return c >= 1 ? std::string(static_cast<size_t>(std::floor(c)), ' ') : std::string();
}

std::string spacedHeading() {
    return "*3" + L("str0304") + std::string(8, ' ') + L("str0305") + std::string(8, ' ') + L("str6299") + "_";
}

std::string horseHeading() { return "*3" + columnsA(L("str0304"), L("str0305"), L("str9325")) + "_"; }

// The parser is set before the text is added so that the colour marks and "_" line ends are
// understood. The text joins what the box already holds; without a box it is dropped.
void appendToPane(const std::string& text) {
    if (auto box = paneText()) {
        box->setParserDelegate(getTextParser());
        box->addText(text);
    }
}

// The whole marked-up text becomes a single list item. This is independent of the pane: either can
// be open without the other.
void addToDetailList(const std::string& text) {
    if (auto list = uiFind<ZUListBox>(kDetailList)) list->addItem(getItemTextNode(text, 0, F(15)));
}

struct RankRow {
    uint32_t rank = 0;
    std::string name;
    uint32_t value = 0;
    // The order of the reads is the order in the body. A short stream is not checked here; the
    // caller does so after all rows.
    static RankRow initWithStream(ZUDataTransStream& s) {
        RankRow r;
        r.rank = s.readInt();
        readAbsentText(s, r.name);
        r.value = s.readInt();
        return r;
    }
};

}  // namespace

// Twenty levels make a tier up to the sixth, which has no upper end: 100 is tier 5 level 20, 101
// is tier 6 level 1, 125 is tier 6 level 25. No rank gives an empty text.
std::string getHorseRankStr(std::optional<int64_t> rank) {
    if (!rank) return "";
    const int64_t v = *rank;
    int64_t tier = 1, level = v;
    // Goes from the highest threshold down and stops at the first one passed. Going upwards,
    // everything above 20 would stop at tier 2.
    for (int64_t t = 5; t >= 1; --t)
        if (v > t * 20) {
            tier = t + 1;
            level = v - t * 20;
            break;
        }
    return formatTextKey("str9326", tier, level);
}

// Reads only the rows it will show; with a count of 30 it takes ten and leaves the rest of the
// stream unread. Nothing is appended until those rows are complete.
void NewActivityWnd_recvRankWingData(ZUDataTransStream& dt) {
    const uint32_t count = dt.readByte();
    if (dt.isShort()) return;
    const uint32_t n = shownRows(count);
    struct Wing {
        std::string name;
        uint32_t type = 0, level = 0;
    };
    std::vector<Wing> rows;
    for (uint32_t i = 0; i < n; ++i) {
        Wing w;
        readAbsentText(dt, w.name);
        w.type = dt.readInt();
        w.level = dt.readShort();
        if (dt.isShort()) return;
        rows.push_back(std::move(w));
    }
    std::string text = n ? spacedHeading() : "";
    TableParser* items = TableParser::getSingleton();
    for (uint32_t i = 1; i <= rows.size(); ++i) {
        const Wing& w = rows[i - 1];
        std::string value;
        // With no item table or an unknown type the value stays empty, and the row still shows
        // place and name.
        if (const auto* item = items ? items->getItemInfoByKey(w.type) : nullptr) value = item->name + "+" + std::to_string(w.level);
        // A two-digit place is followed by seven blanks instead of eight, so names begin in the
        // same column: 3 + 1 + 8 = 3 + 2 + 7 = 12.
        if (i < 10) text += spaced(placeColour(i), i, w.name, value) + "_";
        else text += "*0   " + std::to_string(i) + std::string(7, ' ') + padName(w.name) + value + "_";
    }
    appendToPane(text);
}

void NewActivityWnd_recvRankRechargeData(ZUDataTransStream& dt, int action) {
    const uint32_t count = dt.readByte();
    if (dt.isShort()) return;
    std::vector<RankRow> all;
    // All rows are read, even those that will not be shown, because the player's own value follows
    // the last one.
    if (!readAllRecords(dt, count, all) || dt.isShort()) return;
    const bool withOwn = action == ACT_SEND_RANK_RECHARGE || action == ACT_SEND_RANK_SPENDEMONEY;
    std::optional<uint32_t> own;
    if (withOwn) {
        own = dt.readInt();
        if (dt.isShort()) return;
    }
    const uint32_t n = shownRows(count);
    const bool horse = action == ACT_SEND_HORSE_RANK;
    std::string rows;
    // The mount ranking's heading is left out here; it is put in front where the rows go to the
    // pane and to the detail list.
    if (!horse && n)
        rows += "*3" + columnsA(L("str0304"), L("str0305"), L(action == ACT_SEND_RANK_CURRENCY8 ? "str9310" : "str6311")) + "_";
    bool placeholdersDone = !withOwn;
    for (uint32_t i = 1; i <= n; ++i) {
        const RankRow& r = all[i - 1];
        // Fills missing top places once, before the first row whose rank is beyond its position. A
        // first row of rank 4 gets lines for 1, 2 and 3; rank 3 in the second row gets one for 2.
        // As rank > i >= 1, rank - 1 cannot wrap.
        if (!placeholdersDone && i <= 3 && r.rank > i) {
            for (uint32_t p = i; p <= std::min<uint32_t>(r.rank - 1, 3); ++p)
                rows += "*2" + columnsA(std::to_string(p), L("str3183"), "") + "_";
            placeholdersDone = true;
        }
        const std::string value = horse ? valueIndent(r.name) + getHorseRankStr(r.value) : std::to_string(r.value);
        // The first nine rows take number and colour from the rank field; from the tenth on the
        // position counts and the colour is plain.
        if (i < 10) rows += placeColour(r.rank) + columnsA(std::to_string(r.rank), r.name, value) + "_";
        else rows += "*0" + columnsB(std::to_string(i), r.name, value) + "_";
    }
    NodePtr pane = uiFind(kPane);
    if (pane && paneText()) appendToPane((horse ? horseHeading() : "") + rows);
    if (pane && own) {
        auto label = newLabel(formatTextKey(action == ACT_SEND_RANK_RECHARGE ? "str6293" : "str6294", *own), 12);
        label->setColor(getColorGreen());
        label->setPosition(SX(20), SY(30));
        pane->addChild(label, 1);
    }
    if (horse) addToDetailList(horseHeading() + rows);
}

void NewActivityWnd_recvArmyGroupData(ZUDataTransStream& dt) {
    const uint32_t ownRank = dt.readShort();
    const uint32_t ownStrength = dt.readInt();
    const uint32_t count = dt.readByte();
    if (dt.isShort()) return;
    const uint32_t n = shownRows(count);
    struct Group {
        std::string name;
        uint32_t strength = 0;
    };
    std::vector<Group> rows;
    for (uint32_t i = 0; i < n; ++i) {
        Group g;
        readAbsentText(dt, g.name);
        g.strength = dt.readInt();
        if (dt.isShort()) return;
        rows.push_back(std::move(g));
    }
    const Hero* hero = Hero::getSingleton();
    std::string text;
    // A guild member sees one text for rank 0 and another, with rank and strength, for a real
    // rank; everyone else, or a missing hero, gets the third. The leading "_" starts a new line
    // below the description.
    if (hero && hero->isSocietymember())
        text = ownRank == 0 ? "_*6" + L("str3166") + "_" : "_*6" + formatTextKey("str3368", ownRank, ownStrength) + "_";
    else text = "_*6" + L("str3165") + "_";
    if (n) text += "*3" + columnsA(L("str0304"), L("str8085"), L("str3369")) + "_";
    for (uint32_t i = 1; i <= rows.size(); ++i) {
        const Group& g = rows[i - 1];
        const std::string value = valueIndent(g.name) + std::to_string(g.strength);
        if (i < 10) text += placeColour(i) + columnsA(std::to_string(i), g.name, value) + "_";
        else text += "*0" + columnsB(std::to_string(i), g.name, value) + "_";
    }
    appendToPane(text);
}

// Takes parsed rows and shows all of them, without the cap of the other rankings.
void NewActivityWnd_recvHorseRankData(uint32_t, const std::vector<MSG_oneHorseRankInfo>& rows) {
    std::string text = spacedHeading();
    for (const MSG_oneHorseRankInfo& r : rows) {
        const int64_t level = r.ucLevel;
        // Here tiers go on past the sixth, unlike in getHorseRankStr: level 45 gives 44 / 20 + 1 =
        // 3 and level 5, level 125 gives tier 7 level 5.
        const int64_t tier = level >= 1 ? (level - 1) / 20 + 1 : 0;
        const std::string value = formatTextKey("str30284", tier, level - (tier - 1) * 20);
        text += spaced(placeColour(r.ucIndex), r.ucIndex, r.szUser, value) + "_";
    }
    appendToPane(text);
    addToDetailList(text);
}

// Most handled kinds append one line built from both numbers. The recharge term instead becomes a
// green label on the container, uses nUserData alone and returns early. An unknown kind changes
// nothing.
void NewActivityWnd_recvQueryDataUserInfo(uint32_t nEventType, uint32_t nUserData, uint32_t nData) {
    const char* key = nullptr;
    switch (nEventType) {
        case S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3: key = "str9307"; break;
        case S_WONDERFULEVENT_TYPE_SOUL_EMONEY: key = "str9306"; break;
        case S_WONDERFULEVENT_TYPE_HUNT_GIFT: key = "str9356"; break;
        case S_WONDERFULEVENT_TYPE_GRASS_LEV1: key = "str9357"; break;
        case S_WONDERFULEVENT_TYPE_GRASS_LEV2: key = "str9358"; break;
        case S_WONDERFULEVENT_TYPE_RECHARGE_TERM:
            if (NodePtr container = uiFind(kContainer)) {
                auto label = newLabel(formatTextKey("strdov00007", nUserData), 15);
                label->setColor(getColorGreen());
                label->setPosition(SX(20), SY(20));
                container->addChild(label, 1, kTermLabelTag);
            }
            return;
        default: return;
    }
    appendToPane("_" + formatTextKey(key, nUserData, nData));
}
