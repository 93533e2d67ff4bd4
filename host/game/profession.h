// The stand-in's answer to the hero's profession change (_MSG_USERINFO USERINFO_CHG_PROFESSION:
// u8 0, u32 profession id), read from the request past its sub-action: the busy indicator goes
// down and the hero takes the profession (1 to 5; another id, or a request cut short, changes
// nothing), as the server's answer would have the host do. The window that asked stays open.
#pragma once

class Host;
class ZUDataTransStream;

void answerProfessionChange(Host& host, ZUDataTransStream& request);
