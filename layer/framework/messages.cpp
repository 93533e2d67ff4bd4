/*
 * Reads the flower feature's reply records from a stream, field by field in wire order. A list
 * reader takes the 8-bit count and hands the elements to readRecords, and the pointer overloads
 * add a null check before the same readers. The stream's position is the only state they share, so
 * a read left out or moved shifts every field after it.
 */
#include "layer/framework/messages.h"

#include "host/net/stream.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"

namespace {

class Messages : public Module {
public:
    // The records are types; there is nothing to define at load.
    void load() override {}
};

// The pointer form of every reader: nothing without a stream.
template <class Record>
std::optional<Record> readIfThere(ZUDataTransStream* s) {
    if (!s) return std::nullopt;
    // Dereferencing picks the reference overload; passing the pointer on would come back here
    // without end.
    return Record::initWithStream(*s);
}

// A count of 8 bits (no cap: at most 255), then the elements.
template <class List, class Element>
List readList(ZUDataTransStream& s, std::vector<Element> List::*elements) {
    // The member pointer says which vector to fill and gives both template types. ucAmount keeps
    // the count as sent, even when fewer elements arrive: a count of 200 with two gifts in the
    // body leaves 200 beside a vector of two.
    List list;
    list.ucAmount = static_cast<uint8_t>(s.readByte());
    readRecords(s, list.ucAmount, list.*elements);
    return list;
}

}  // namespace

// Registers the class as "Messages" before main, so that a module list can name it although it
// defines nothing.
LAYER_MODULE(Messages);

stFlowerSum stFlowerSum::initWithStream(ZUDataTransStream& s) {
    stFlowerSum r;
    r.idPlayer = s.readInt();
    s.readText(r.szName);
    r.nFacePhoto = s.readInt();
    r.nFlowerPhoto = s.readInt();
    r.nFlowerSum = s.readInt();
    r.idPlayerSendMax = s.readInt();
    s.readText(r.szPlayerSendMax);
    r.nSendMaxNum = s.readInt();
    r.idPlayerGetMax = s.readInt();
    s.readText(r.szPlayerGetMax);
    r.nGetMaxNum = s.readInt();
    return r;
}

stFlowerType stFlowerType::initWithStream(ZUDataTransStream& s) {
    stFlowerType r;
    // The flower count is the one 16-bit field of an offer; reading it as 32 bits would take half
    // of the picture id.
    r.usFlowerNum = static_cast<uint16_t>(s.readShort());
    r.nFlowerPhoto = s.readInt();
    s.readText(r.szFlower);
    s.readText(r.szAward);
    s.readText(r.szCondition);
    r.ucOpenType = static_cast<uint8_t>(s.readByte());
    return r;
}

stFlowerCondition stFlowerCondition::initWithStream(ZUDataTransStream& s) {
    return readList(s, &stFlowerCondition::stFlowerTypes);
}

// Its two ids are required, but its strings may be missing without marking the stream short. A
// last gift that ends after its name is therefore kept, with empty words and time.
stSendFlower stSendFlower::initWithStream(ZUDataTransStream& s) {
    stSendFlower r;
    r.idPlayer = s.readInt();
    r.nFacePhoto = s.readInt();
    // The body may end before the last record's strings: they read as empty.
    readAbsentText(s, r.szName);
    readAbsentText(s, r.szWords);
    readAbsentText(s, r.szTime);
    return r;
}

stSendFlowerList stSendFlowerList::initWithStream(ZUDataTransStream& s) {
    return readList(s, &stSendFlowerList::stSendFlowers);
}

// A literal nullptr can bind only to these pointer overloads, which give nullopt for it.
std::optional<stFlowerSum> stFlowerSum::initWithStream(ZUDataTransStream* s) { return readIfThere<stFlowerSum>(s); }
std::optional<stFlowerType> stFlowerType::initWithStream(ZUDataTransStream* s) { return readIfThere<stFlowerType>(s); }
std::optional<stFlowerCondition> stFlowerCondition::initWithStream(ZUDataTransStream* s) {
    return readIfThere<stFlowerCondition>(s);
}
std::optional<stSendFlower> stSendFlower::initWithStream(ZUDataTransStream* s) { return readIfThere<stSendFlower>(s); }
std::optional<stSendFlowerList> stSendFlowerList::initWithStream(ZUDataTransStream* s) {
    return readIfThere<stSendFlowerList>(s);
}
