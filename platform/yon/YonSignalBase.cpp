/*
 * Gives the disconnect operations empty bodies, so overriding them stays optional.
 */
#include "YonSignalBase.h"

namespace YON {

void YonSignalBase::SlotDisconnect(YonHasSlots*) {}

void YonSignalBase::SlotDisconnectNR(YonHasSlots*) {}

void YonSignalBase::SlotDisconnectAll() {}

} // namespace YON
