// Installation settings: who makes and supports this copy of the program.
#pragma once

namespace brevano::installation {

inline constexpr const char* kMakerWebSite = BREVANO_MAKER_WEB_SITE;
inline constexpr const char* kSupportMail = BREVANO_SUPPORT_MAIL;
inline constexpr const char* kMakerNotice = BREVANO_MAKER_NOTICE;
inline constexpr const char* kInitialPassword = BREVANO_INITIAL_PASSWORD;

}  // namespace brevano::installation
