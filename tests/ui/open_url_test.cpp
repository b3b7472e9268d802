/*
 * Pins down how TMisc::TargetUrl turns a string into a QUrl: a quoted path becomes a local file,
 * while mail links and web addresses keep their kind. Only the resulting QUrl is examined; nothing
 * is opened.
 */
#include "ui/OpenURL.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace brevano {
namespace {

TEST(TMisc, QuotedPathBecomesALocalFileUrl) {
    const QUrl url = TMisc::TargetUrl(QStringLiteral("\"/srv/Studio Medico/Città/Guida.pdf\""));
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), "/srv/Studio Medico/Città/Guida.pdf");
}

TEST(TMisc, QuotedFolderWithTrailingSeparatorStaysAFolder) {
    const QUrl url = TMisc::TargetUrl(QStringLiteral("\"/srv/Brevano/Paziente_12/\""));
    EXPECT_EQ(url.toLocalFile(), "/srv/Brevano/Paziente_12/");
}

TEST(TMisc, QuotedMailLinkKeepsSubjectAndBody) {
    const QUrl url = TMisc::TargetUrl(QStringLiteral(
        "\"mailto:assistenza@brevano.it?subject=Software Brevano&body=Salve, desidererei avere le seguenti "
        "informazioni sul software in oggetto:\""));
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "assistenza@brevano.it");
    // FullyDecoded turns percent escapes back into characters, so the comparison holds whether or
    // not the spaces were stored encoded.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Software Brevano");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              "Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

// The scheme alone has to mark a mail link, even with nothing after it and quotes around it.
TEST(TMisc, MailLinkWithoutAddressStaysAMailLink) {
    const QUrl url = TMisc::TargetUrl(QStringLiteral("\"mailto:\""));
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "");
}

TEST(TMisc, WebAddressesPassAsTheyAre) {
    EXPECT_EQ(TMisc::TargetUrl(QStringLiteral("https://www.brevano.it")), QUrl(QStringLiteral("https://www.brevano.it")));
    // QUrl's plain constructor would read this as a relative path without a scheme, so http has to
    // be supplied.
    EXPECT_EQ(TMisc::TargetUrl(QStringLiteral("www.brevano.it")).scheme(), "http");
}

}  // namespace
}  // namespace brevano
