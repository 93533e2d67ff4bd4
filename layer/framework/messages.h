// Reply records of the flower feature (module `Messages`, folder ServerDefine), read from a
// _MSG_FLOWER reply positioned after its sub-action: stFlowerCondition for
// MSG_FLOWER_SEND_CONDITION, stSendFlowerList for MSG_FLOWER_SEND_RECORD and stFlowerSum for
// MSG_FLOWER_SEND_GET_MAX.
//
// Each record's initWithStream reads its fields in order and leaves the stream after the last one.
// An absent string reads as "". The reader given a stream pointer gives nothing when there is no
// stream. Whether the reply ran short shows on the stream (isShort); the list records keep only
// the elements that were there in full.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

// The flower page of one player.
struct stFlowerSum {
    uint32_t idPlayer = 0;
    std::string szName;
    uint32_t nFacePhoto = 0;
    uint32_t nFlowerPhoto = 0;
    uint32_t nFlowerSum = 0;       // flowers received in total
    uint32_t idPlayerSendMax = 0;  // who gave the most
    std::string szPlayerSendMax;
    uint32_t nSendMaxNum = 0;
    uint32_t idPlayerGetMax = 0;   // who received the most
    std::string szPlayerGetMax;
    uint32_t nGetMaxNum = 0;

    static stFlowerSum initWithStream(ZUDataTransStream& s);
    static std::optional<stFlowerSum> initWithStream(ZUDataTransStream* s);
    bool operator==(const stFlowerSum&) const = default;
};

// One gift offer.
struct stFlowerType {
    uint16_t usFlowerNum = 0;  // flowers in the offer (the window knows 1, 9 and 99)
    uint32_t nFlowerPhoto = 0;
    std::string szFlower;      // the offer's name
    std::string szAward;       // reward text
    std::string szCondition;   // cost text
    uint8_t ucOpenType = 0;    // 1 can be chosen now; 0 shown greyed

    static stFlowerType initWithStream(ZUDataTransStream& s);
    static std::optional<stFlowerType> initWithStream(ZUDataTransStream* s);
    bool operator==(const stFlowerType&) const = default;
};

// The gift offers: an 8-bit count, then the offers.
struct stFlowerCondition {
    uint8_t ucAmount = 0;  // the count the server sent
    std::vector<stFlowerType> stFlowerTypes;

    static stFlowerCondition initWithStream(ZUDataTransStream& s);
    static std::optional<stFlowerCondition> initWithStream(ZUDataTransStream* s);
};

// One gift of flowers received.
struct stSendFlower {
    uint32_t idPlayer = 0;  // the giver
    uint32_t nFacePhoto = 0;
    std::string szName;
    std::string szWords;    // the words sent with the flowers
    std::string szTime;     // when, as display text

    static stSendFlower initWithStream(ZUDataTransStream& s);
    static std::optional<stSendFlower> initWithStream(ZUDataTransStream* s);
    bool operator==(const stSendFlower&) const = default;
};

// The gift record: an 8-bit count, then the gifts.
struct stSendFlowerList {
    uint8_t ucAmount = 0;  // the count the server sent
    std::vector<stSendFlower> stSendFlowers;

    static stSendFlowerList initWithStream(ZUDataTransStream& s);
    static std::optional<stSendFlowerList> initWithStream(ZUDataTransStream* s);
};
