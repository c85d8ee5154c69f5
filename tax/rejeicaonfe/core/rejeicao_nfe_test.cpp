/*
 * Checks the compiled table against a second, textual copy of the list, so a typing slip in either
 * one shows up. The first test walks the ranges and then sweeps a wide span of codes; the second
 * samples single codes on both sides of the gaps.
 */
#include "tax/rejeicaonfe/core/rejeicao_nfe.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace tax {
namespace {

// The published list, as written there; every range is checked at both ends and just outside.
const char* const kFaixasPublicadas =
    "126-127, 129, 156-159, 161-171, 173, 175-188, 203, 207-211, 213-215, 220, 225-235, 237, "
    "239, 242-247, 251-255, 267-288, 290-298, 300, 305-312, 315-370, 372-404, 407, 410, "
    "417-418, 434-436, 438-442, 444-446, 450-452, 461-465, 467-468, 471, 474-476, 478-483, "
    "486-489, 491-493, 495, 502-525, 527-538, 540-552, 554, 556-560, 564-571, 581, 583, 587-588, "
    "590-592, 597-612, 621-631, 633-634, 652, 657, 660, 663-672, 678-689, 691-766, 769-783, "
    "785-800, 805-807, 812-820, 832-897, 899-909, 922-936, 938, 941-944, 946-956, 958-961, "
    "963-978, 1000-1095, 1099, 1102-1103, 1105-1112, 1114-1177, 1179, 1185-1284, 1289-1346, 1368";

TEST(RejeicaoDefinitivaNFeTest, BothEndsOfEveryRangeAreFinalAndTheirNeighboursAreNot) {
    int ultimoFim = 0;
    int faixas = 0;
    for (const QString& item : QString::fromLatin1(kFaixasPublicadas).split(", ")) {
        // A lone code such as 129 splits into one part, so first and last are the same and it is
        // tested as a range of one.
        const QStringList partes = item.split('-');
        const int inicio = partes.first().toInt();
        const int fim = partes.last().toInt();
        EXPECT_TRUE(RejeicaoDefinitivaNFe(inicio)) << inicio;
        EXPECT_TRUE(RejeicaoDefinitivaNFe(fim)) << fim;
        EXPECT_FALSE(RejeicaoDefinitivaNFe(inicio - 1)) << inicio - 1;
        EXPECT_FALSE(RejeicaoDefinitivaNFe(fim + 1)) << fim + 1;
        // At least one code must lie between ranges, or the neighbour checks above would hit the
        // next range. After 126-127 the next start, 129, passes because it exceeds 128.
        EXPECT_GT(inicio, ultimoFim + 1) << "ranges are apart";
        ultimoFim = fim;
        ++faixas;
    }
    EXPECT_EQ(faixas, 76);
    int finais = 0;
    // Checking ends alone would miss a hole inside a range or a stray code far from one; the total
    // over the sweep exposes both.
    for (int c = -10; c <= 2000; ++c)
        finais += RejeicaoDefinitivaNFe(c) ? 1 : 0;
    EXPECT_EQ(finais, 941);
    EXPECT_EQ(CodigosRejeicaoDefinitiva().front(), 126);
    EXPECT_EQ(CodigosRejeicaoDefinitiva().back(), 1368);
}

TEST(RejeicaoDefinitivaNFeTest, TheAuthoritysOtherAnswersLeaveTheOutcomeOpen) {
    // 538 and 540 are the ends on either side of the gap at 539, which the list below expects to
    // be open.
    for (int final : {126, 1368, 1346, 539 - 1, 540})
        EXPECT_TRUE(RejeicaoDefinitivaNFe(final)) << final;
    // Authorised, received, in process, denied and the codes around the table's gaps.
    for (int aberto : {0, 100, 103, 104, 105, 110, 150, 204, 217, 301, 539, 128, 1347, 1367, 1369})
        EXPECT_FALSE(RejeicaoDefinitivaNFe(aberto)) << aberto;
}

}  // namespace
}  // namespace tax
