// The stand-in for the native client host. One Host object is the whole host: its singletons
// (getSingleton of every host class) are the instances this object owns, so a test that makes a
// fresh Host starts from nothing. Everything runs on one thread.
//
// Control enters the layer only through Host::call (touches, replies, timers, calls by name).
// Deferred work (window close handlers, controller events) queued during such a call runs when
// the outermost call returns, before control goes back to the host.
#pragma once

#include "host/net/message_center.h"
#include "host/sys/names.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class ZUDataTransThread;
class Scheduler;
class TextTable;
class Resources;
class ZUBaseScene;
class Hero;
class MapLayer;
class GameCommonMsgRecive;
class ItemProcessor;
class ChatProcessor;
struct SubMessageRoute;
struct ReplyEntryRoute;

// Build and device settings the host reads from its build and the device.
struct HostSettings {
    std::string appName = "layerhost";
    int clientType = 0;       // CLIENT_TYPE: 0 simplified Chinese, 1 traditional Chinese, 2 Thai
    int loadAni = 175 + 400;  // CLIENT_VERSION is loadAni - 175
    double uiScaleX = 1.0;
    double uiScaleY = 1.0;
    int screenWidth = 480;
    int screenHeight = 320;
    int winWidth = 480;       // the engine's window size (getWinSize), in points
    int winHeight = 320;
    int deviceType = 0;       // currentDeviceType
    std::string fontName = "DefaultFont";
    int fontSize = 12;        // gDefaultFontSize, design units
    int targetPlatform = 0;   // getTargetPlatform
    std::string platformType; // getPlatFormType: the distribution channel ("..._CMP_...", "IMPORT_VORM" ...)
};

class ZUNode;

// Arguments and answers of the functions the host calls by name.
class LuaReCall {
public:
    static LuaReCall* getSingleton();
    uint32_t getuID() const { return m_uID; }
    void setuID(uint32_t v) { m_uID = v; }
    int64_t getnID() const { return m_nID; }
    void setnID(int64_t v) { m_nID = v; }
    const std::string& getszText() const { return m_text; }
    const std::string& getText() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    // A number with a fraction that the layer answers (a time of the battle hooks).
    double getNumber() const { return m_number; }
    void setNumber(double v) { m_number = v; }
    // A node the layer answers for the host's caller to place (a popup built without a window).
    const std::shared_ptr<ZUNode>& getNode() const { return m_node; }
    void setNode(std::shared_ptr<ZUNode> node) { m_node = std::move(node); }
    // The layer hands control back to the host's caller before it answers (the stand-in counts).
    void reCall() { ++m_reCalls; }
    int reCallCount() const { return m_reCalls; }
    void clear() { *this = LuaReCall(); }

private:
    uint32_t m_uID = 0;
    int64_t m_nID = 0;
    std::string m_text;
    double m_number = 0;
    std::shared_ptr<ZUNode> m_node;
    int m_reCalls = 0;
};

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host whose singletons are live (the newest one made that still exists; while a host
    // goes, that one).
    static Host* current() { return s_current; }

    HostSettings& settings() { return m_settings; }

    // ---- facilities
    ZUDataTransThread* sender() { return m_senderPresent ? m_sender.get() : nullptr; }
    ZUDataTransThread& senderState() { return *m_sender; }
    void setSenderPresent(bool present) { m_senderPresent = present; }
    ZUMessageCenter* messageCenter() { return &m_messageCenter; }
    LuaData* luaData() { return &m_luaData; }
    ZUActivityIndicator::State& indicator() { return m_indicator; }
    Scheduler& scheduler() { return *m_scheduler; }
    TextTable& text() { return *m_text; }
    Resources& resources() { return *m_resources; }
    ZUBaseScene* runningScene() { return m_scene.get(); }
    void setSceneRunning(bool running);
    LuaReCall& reCall() { return m_reCall; }
    Hero& hero() { return *m_hero; }
    MapLayer* mapLayer() { return m_mapLayerPresent ? m_mapLayer.get() : nullptr; }
    MapLayer& mapLayerState() { return *m_mapLayer; }
    void setMapLayerPresent(bool present) { m_mapLayerPresent = present; }
    GameCommonMsgRecive& mapInfo() { return *m_mapInfo; }
    ItemProcessor& bag() { return *m_bag; }
    ChatProcessor& chat() { return *m_chat; }

    // Facilities that host files beside this one add (host/game, host/kit): one instance of each
    // type per host, made on first use and dropped with the host. Found at the type's number
    // (host/sys/names.h: TypeNumbers), with no search.
    //
    // A facility may ask for others as it is made and as it goes. As the host goes its facilities
    // go newest first; one asked for as one goes is found while it stands, and once it went is
    // made anew and goes in its turn, as often as it is asked (a log that several others write to
    // as they go is made again for each of them). Only goings that make each other anew in a loop
    // would go on for ever: a facility that asks for itself as it goes, two that ask for each other,
    // three in a ring. The first time a going asks anew for a facility whose own going led to it,
    // the process stops with a message naming that facility and the loop.
    template <class T>
    T& facility() {
        const size_t number = TypeNumbers<Host>::of<T>();
        if (number < m_facilityAt.size() && m_facilityAt[number]) [[likely]]
            return *static_cast<T*>(m_facilityAt[number]);
        return makeFacility<T>(number);
    }

    // ---- control entering the layer
    // Runs f as the host runs layer code: what it throws is contained and traced (the host's
    // error handler), and deferred work runs when the outermost call returns.
    template <class F>
    void call(F&& f) {
        ++m_depth;
        try {
            f();
        } catch (const std::exception& e) {
            traceFailure(e.what());
        } catch (...) {
            traceFailure("unknown error");
        }
        if (--m_depth == 0) drainDeferred();
    }
    // Queues work to run when the outermost call returns (at once when no call is running).
    void defer(std::function<void()> fn);
    void drainDeferred();
    bool inCall() const { return m_depth > 0; }

    // A reply from the server: split by the routing table into a sub-message, or dispatched to
    // every message-centre handler of its type.
    void deliverReply(uint16_t type, std::vector<uint8_t> body);
    // Bytes from the connection, in wire frames. False (and traced) on a malformed frame.
    bool receiveWire(const uint8_t* data, size_t len);
    // The connection ends (the sender's stop, the end of a scenario): a frame cut off at the end
    // is reported, false and traced ("truncated frame"); false too when a bad frame had already
    // failed the connection (traced then). The next bytes start a new connection.
    bool endConnection();
    // A sub-message as the host would post it.
    void deliverSubMessage(uint32_t id, std::vector<uint8_t> body);
    void addSubMessageRoute(const SubMessageRoute& route);
    const std::vector<SubMessageRoute>& subMessageRoutes() const { return m_routes; }
    // Replies the host hands to a function by name with the body past the first field
    // (host/net/reply_entries.h); the message-centre handlers of the type get the reply as well.
    void addReplyEntryRoute(const ReplyEntryRoute& route);
    const std::vector<ReplyEntryRoute>& replyEntryRoutes() const { return m_entryRoutes; }
    // Host-side work run after every delivery of a sub-message id, once its subscribers have run
    // (the host's own screens that redraw on a reply). Kept while the layer goes.
    void afterSubMessage(uint32_t id, std::function<void()> fn);

    // ---- functions the host calls by name
    void registerEntry(std::string_view name, std::function<void()> fn);
    // A function the host calls with a reply stream (null when it calls it without one).
    void registerEntry(std::string_view name, std::function<void(ZUDataTransStream*)> fn);
    bool hasEntry(std::string_view name) const;
    // Calls it inside Host::call; an unregistered name does nothing and is traced (false).
    bool callEntry(std::string_view name, ZUDataTransStream* stream = nullptr);
    // The same for a name that may be unregistered: nothing then, and no trace.
    bool callEntryIfRegistered(std::string_view name);
    // Every registered name, sorted.
    const std::vector<std::string>& entryNames() const;
    // Drops every handler, subscriber and entry the layer registered (when the layer goes).
    void forgetLayer();

    // ---- what the player was shown, and the host's own trace
    std::vector<std::string>& messagesShown() { return m_messages; }
    // The engine's plain message boxes shown (showMessageBox), as (title, text).
    std::vector<std::pair<std::string, std::string>>& messageBoxesShown() { return m_messageBoxes; }
    std::vector<std::string>& traceLog() { return m_trace; }
    void traceFailure(const std::string& what);
    // Loads a resource pack: the root folder, its manifest and text table. False when no folder.
    bool loadResourcePack(const std::string& dir);
    std::function<void(const std::string&)> onTrace;

private:
    void runAfterSubMessage(uint32_t id);
    // Made before it is kept: making it may ask for other facilities. Out of facility(), so that a
    // lookup is the few instructions its callers take in.
    template <class T>
    [[gnu::noinline]] T& makeFacility(size_t number) {
        std::vector<Goer> madeBy = goingsThatMake(number, typeid(T));
        return *static_cast<T*>(keepFacility(number, typeid(T), std::move(madeBy), std::make_shared<T>()));
    }
    // A facility that went as the host goes, by its type's number and its type.
    struct Goer {
        size_t number;
        const std::type_info* type;
    };
    void* keepFacility(size_t number, const std::type_info& type, std::vector<Goer> madeBy, std::shared_ptr<void> made);
    // The goings that lead to a facility made now: none but while a facility goes, then the goings
    // that made that one and itself. Where they hold the facility asked for, its goings would make
    // each other anew for ever: the process stops, naming it.
    std::vector<Goer> goingsThatMake(size_t number, const std::type_info& type) const;
    Host* m_previous = nullptr;
    HostSettings m_settings;
    std::unique_ptr<ZUDataTransThread> m_sender;
    bool m_senderPresent = true;
    ZUMessageCenter m_messageCenter;
    LuaData m_luaData;
    ZUActivityIndicator::State m_indicator;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<TextTable> m_text;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<ZUBaseScene> m_scene;
    LuaReCall m_reCall;
    std::unique_ptr<Hero> m_hero;
    std::unique_ptr<MapLayer> m_mapLayer;
    bool m_mapLayerPresent = true;
    std::unique_ptr<GameCommonMsgRecive> m_mapInfo;
    std::unique_ptr<ItemProcessor> m_bag;
    std::unique_ptr<ChatProcessor> m_chat;
    std::vector<SubMessageRoute> m_routes;
    std::vector<ReplyEntryRoute> m_entryRoutes;
    std::unordered_map<uint32_t, std::vector<std::function<void()>>> m_afterSubMessage;
    struct Entries;  // the functions by name (host.cpp)
    std::unique_ptr<Entries> m_entries;
    std::deque<std::function<void()>> m_deferred;
    int m_depth = 0;
    std::vector<std::string> m_messages;
    std::vector<std::pair<std::string, std::string>> m_messageBoxes;
    std::vector<std::string> m_trace;
    std::unique_ptr<struct WireIn> m_wireIn;
    struct KeptFacility {
        size_t number;  // the type's
        const std::type_info* type;
        std::vector<Goer> madeBy;  // the goings that made it anew as the host goes, the first first
        std::shared_ptr<void> made;
    };
    std::vector<KeptFacility> m_facilities;  // in the order made
    std::vector<void*> m_facilityAt;          // by the type's number; null: none made
    const KeptFacility* m_going = nullptr;    // the facility going as the host goes
    static inline Host* s_current = nullptr;
};

// Writes a line to the current host's trace (nothing without a host).
void hostTrace(const std::string& line);
// While one stands, the lines written to the trace are also kept in it (in every one standing):
// a value that hosts share is made once, and what making it traced is traced again for each
// host that takes it.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    std::vector<std::string> lines;

private:
    friend void hostTrace(const std::string& line);
    TraceCapture* m_outer;
};
// What the host contains of layer code that threw (a reply handler, a subscriber, a call, a
// module's load): every such line goes through here. It is traced like hostTrace, then handed to
// the process's observer when one is set: the tests fail the test that did not expect it, the
// fuzzers abort (setAbortOnContained) so that a contained throw counts as a finding.
void hostContained(const std::string& line);
using ContainedObserver = void (*)(const std::string& line);
// Sets the observer (null: none); gives the one it replaces.
ContainedObserver setContainedObserver(ContainedObserver observer);
// True: sets the observer that prints the line and aborts. False: gives back the observer it
// replaced; nothing when it does not stand.
void setAbortOnContained(bool abort);
