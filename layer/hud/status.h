// The main screen's reply handlers: the hero's status records (_MSG_SHOWSTATUS), the badge counts
// (LuaData_USERINFO_ICON_TIMES) and the download-gift state (LuaData_USERINFO_SCALE_AWARD).
#pragma once

void processShowStatusMsg();
void IconTimes_recvData();
void DownloadInfo();
