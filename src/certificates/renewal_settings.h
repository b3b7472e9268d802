// The renewal register's window in "Talmiro.ini", section "Certificati in scadenza": the days
// after and before the last valid day it lists. Qt-free.
#pragma once

#include <filesystem>

#include "certificates/renewal_register.h"

namespace brevano {

// A missing or unreadable value is its default, 30 days.
RenewalWindow ReadRenewalWindow(const std::filesystem::path& programFolder);
bool WriteRenewalWindow(const std::filesystem::path& programFolder, const RenewalWindow& window);

}  // namespace brevano
