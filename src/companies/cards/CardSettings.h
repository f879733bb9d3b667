#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"

/// The card gateway's host, with its scheme ("https://gateway.example"), which takes payments, registrations and
/// cancels for the company's merchant account.
inline const Setting<QString> kCardRelayHost{"Card", "Host", ""};
inline const Setting<int> kCardRelayPort{"Card", "Port", 8085};
/// The gateway's cancel password, eight digits; the payment request uses the same.
inline const Secret kCardCancelPassword{"CARD_CANCEL_PASSWORD"};

inline constexpr char kCardPayPath[] = "/nicepayJB/billPayResult.php";
inline constexpr char kCardRegisterPath[] = "/nicepayJB/billkeyResult_nocert.php";
/// The gateway's code for an approved charge, and for a registered card.
inline constexpr char kCardApproved[] = "3001";
inline constexpr char kCardRegistered[] = "F100";
