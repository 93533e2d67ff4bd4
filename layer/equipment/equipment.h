// Equipment workshop: what other subsystems call. Until the workshop is built these are stand-ins
// (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <optional>

// Opens the workshop window 7022 for a role (nothing: the hero) unless it is open.
void Equipmentstrengthen_showEquipmentstrengthenWnd(std::optional<uint32_t> role = std::nullopt);

// ---- called by the defeat guidance
// Asks the strengthenable equipment of all roles; the reply opens the strengthen window 8008.
void sendOpenMsg_EquiptStrengthScreen();

// ---- called by the money prompts
// Re-arms the workshop's once-only money prompt.
void Equips_setmoney_true();

// ---- read by the pointer guides: the workshop's pages while they are built, null otherwise
// m_pPage and m_pDragNode of Equipmentstrengthen1: the strengthen page's equipment page box and
// right-hand panel.
NodePtr Equipmentstrengthen1_getPage();
NodePtr Equipmentstrengthen1_getDragNode();
// m_pDragNode of EquipmentGemPlug (the gem-inlay panel) and of EquipmentMark (the mark panel).
NodePtr EquipmentGemPlug_getDragNode();
NodePtr EquipmentMark_getDragNode();
