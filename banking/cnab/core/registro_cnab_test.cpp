/*
 * Checks the writing side of the fixed-width records, from the text conversion up to whole
 * records, together with the code tables and date masks the layouts rely on. Field tables go
 * through RegistroCnab::Montar, and the result is compared character by character or must raise
 * EFxBoleto. The text conversion is exercised alone first, then through Alfa fields, whose accent
 * handling comes from the record's constructor. The remaining tests call the lookup and date
 * functions directly, and no test depends on state left by another.
 */
#include "banking/cnab/core/registro_cnab.h"

#include <gtest/gtest.h>

#include <QDate>

#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cnab/core/texto_remessa.h"

namespace banking {
namespace {

using enum TipoCampoCnab;
using platform::base::Currency;

struct CasoTexto {
    const char* entrada;
    bool removerAcentos;
    const char* esperado;
};

class TextoDeRemessa : public ::testing::TestWithParam<CasoTexto> {};

// At width 12, "JOSE NINGUEM" fits exactly, "CARAPICUIBA" gains one blank and "NAO RECEBER APOS O
// VENCIMENTO" is cut to "NAO RECEBER ".
TEST_P(TextoDeRemessa, CapitaisSemAcentoEOsCaracteresDoRegistro) {
    const QString entrada = QString::fromUtf8(GetParam().entrada);
    const QString esperado = QString::fromUtf8(GetParam().esperado);
    EXPECT_EQ(TextoRemessa(entrada, GetParam().removerAcentos), esperado);
    // The field form is the same text fitted to the width.
    EXPECT_EQ(CampoTextoRemessa(entrada, 12, GetParam().removerAcentos),
              esperado.leftJustified(12, QChar(' '), true));
}

// In the quoted case the single blank between C and D comes from ">", since the CR and LF leave
// nothing behind. The last case yields five blanks: three replaced characters plus the two blanks
// already there, so the result is not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeRemessa,
    ::testing::Values(CasoTexto{"José Ninguém", true, "JOSE NINGUEM"},
                      CasoTexto{"Não receber após o vencimento", true,
                                "NAO RECEBER APOS O VENCIMENTO"},
                      CasoTexto{"Rua Ômega, 7 - ap. 1/2", true, "RUA OMEGA, 7 - AP. 1/2"},
                      CasoTexto{"Carapicuíba", true, "CARAPICUIBA"},
                      // Characters outside the record's set become blanks; line breaks go.
                      CasoTexto{"a\"b<c>\r\nd€e", true, "A B C D E"},
                      CasoTexto{"Pagável", true, "PAGAVEL"},
                      // With accents kept, the accented capitals of the code page stay.
                      CasoTexto{"Pagável São João", false, "PAGÁVEL SÃO JOÃO"},
                      CasoTexto{"ß ÷ ÿ", false, "     "}));

TEST(RegistroCnab, EscreveCadaTipoDeCampoNaSuaPosicao) {
    const RegistroCnab r(60, QStringLiteral("teste"));
    // The widths add up to 60, the length given to the constructor. Raw 246900 is 2469 cents,
    // because a cent is 100 raw units, and it is written as 0000002469. The name is cut to "JOSE
    // NINGU" after losing its accents, while the Livre field keeps its case and is cut to
    // "Chave@". The date 0 becomes six zeros, and the text "12" in a Num field is zero-filled like
    // a number.
    const QString linha = r.Montar({
        {1, 3, Fixo, "237", "banco"},
        {4, 5, Num, 42, "sequencial"},
        {9, 10, Alfa, QStringLiteral("José Ninguém"), "nome"},
        {19, 6, Livre, QStringLiteral("Chave@Pix"), "chave"},
        {25, 10, Valor, Currency::FromRaw(246900), "valor"},
        {35, 8, Data8, platform::base::DateToTDateTime(QDate(2025, 4, 10)), "vencimento"},
        {43, 6, Data6, platform::base::TDateTime(0), "desconto"},
        {49, 4, Num, QStringLiteral("12"), "agência"},
        {53, 3, Zeros},
        {56, 5, Brancos},
    });
    EXPECT_EQ(linha.toStdString(), "23700042JOSE NINGUChave@0000002469100420250000000012000     ");
}

struct CasoRecusa {
    const char* descricao;
    std::function<QString(const RegistroCnab&)> montar;
};

TEST(RegistroCnab, RecusaTabelaComFuroOuSobraEValorQueNaoCabe) {
    const RegistroCnab r(10, QStringLiteral("teste"));
    // The first three tables fail on coverage. The other five cover positions 1 to 10 exactly, so
    // only the value can cause the exception.
    const CasoRecusa casos[] = {
        {"furo entre campos",
         [](const RegistroCnab& x) {
             // The last field ends at position 10 as it should, so only the uncovered position 5
             // is wrong.
             return x.Montar({{1, 4, Brancos}, {6, 5, Brancos}});
         }},
        {"campo além do registro",
         [](const RegistroCnab& x) {
             // The second field would end at 5 + 7 - 1 = 11, one past the record.
             return x.Montar({{1, 4, Brancos}, {5, 7, Brancos}});
         }},
        {"registro curto",
         [](const RegistroCnab& x) {
             return x.Montar({{1, 9, Brancos}});
         }},
        {"número longo demais",
         [](const RegistroCnab& x) {
             return x.Montar({{1, 2, Num, 123, "dias"}, {3, 8, Brancos}});
         }},
        {"brancos num campo numérico",
         [](const RegistroCnab& x) {
             // Five characters fit in ten positions, so it is the inner blank that is refused, not
             // the length.
             return x.Montar({{1, 10, Num, QStringLiteral("12 34"), "documento"}});
         }},
        {"número negativo",
         [](const RegistroCnab& x) {
             return x.Montar({{1, 10, Num, -1, "quantidade"}});
         }},
        {"valor negativo",
         [](const RegistroCnab& x) {
             return x.Montar({{1, 10, Valor, Currency::FromInt(-1), "valor"}});
         }},
        {"constante de outro tamanho",
         [](const RegistroCnab& x) {
             // A constant is not padded: four characters in a field of ten raise.
             return x.Montar({{1, 10, Fixo, "0001", "lote"}});
         }},
    };
    for (const CasoRecusa& c : casos) {
        EXPECT_THROW(c.montar(r), EFxBoleto) << c.descricao;
    }
    try {
        r.Montar({{1, 2, Num, 123, "dias de protesto"}, {3, 8, Brancos}});
    } catch (const EFxBoleto& e) {
        // The message carries the field's name, its width and the refused value, so a user can
        // find the data to correct.
        EXPECT_EQ(e.Mensagem(), QStringLiteral("O campo dias de protesto excede 2 posições: 123"));
    }
}

TEST(RegistroCnab, TextoSemRemoverAcentosSegueOAjuste) {
    const RegistroCnab comAcentos(8, QStringLiteral("teste"), false);
    // The accented capital takes one position, so seven letters and one blank fill the eight.
    EXPECT_EQ(comAcentos.Montar({{1, 8, Alfa, QStringLiteral("pagável"), "texto"}}),
              QStringLiteral("PAGÁVEL "));
}

enum class Tipo { A, B, C };

TEST(TabelaCodigos, ProcuraNaOrdemDasTabelasEDizQuandoNaoHa) {
    // Code 6 is in both tables with different kinds, which makes the search order visible in the
    // results.
    static const CodigoTipo<Tipo> formato[] = {{6, Tipo::B}};
    static const CodigoTipo<Tipo> comum[] = {{2, Tipo::A}, {6, Tipo::A}, {9, Tipo::B}};
    static const CodigoTexto textos[] = {{2, "02-Entrada"}, {3, nullptr}};
    EXPECT_EQ(TipoDoCodigo<Tipo>({formato, comum}, 6), Tipo::B);
    EXPECT_EQ(TipoDoCodigo<Tipo>({formato, comum}, 2), Tipo::A);
    EXPECT_FALSE(TipoDoCodigo<Tipo>({formato, comum}, 7).has_value());
    // Kind B is on code 6 in the first table and code 9 in the second; the earlier table answers.
    EXPECT_EQ(CodigoDoTipo<Tipo>({formato, comum}, Tipo::B), 6);
    EXPECT_FALSE(CodigoDoTipo<Tipo>({formato, comum}, Tipo::C).has_value());
    EXPECT_EQ(TextoDoCodigo({textos}, 2), QStringLiteral("02-Entrada"));
    EXPECT_EQ(TextoDoCodigo({textos}, 3), QString());
    // Code 3 is listed without a text and code 4 is not listed. TextoDoCodigo returns an empty
    // string in both situations, so only the row pointer tells them apart.
    EXPECT_NE(LinhaDoCodigo({textos}, 3), nullptr);
    EXPECT_EQ(LinhaDoCodigo({textos}, 4), nullptr);
    EXPECT_EQ(CodigoNumerico(QStringLiteral("A1"), -1), -1);
    EXPECT_EQ(CodigoDoisDigitos(7), QStringLiteral("07"));
}

TEST(CamposCnab, DataPorMascara) {
    // Day, month, hour, minute and second are all single-digit and different, so a missing zero or
    // a swapped part shows up.
    const platform::base::TDateTime v =
        platform::base::DateTimeToTDateTime(QDate(2025, 4, 7), QTime(9, 5, 3));
    // Minutes are "nn", since "mm" is the month. Capital mask letters work like small ones, and
    // separators are copied through.
    const char* const casos[][2] = {
        {"ddmmyy", "070425"}, {"ddmmyyyy", "07042025"},     {"yyyymmdd", "20250407"},
        {"hhnnss", "090503"}, {"dd/mm/yyyy", "07/04/2025"}, {"DDMM", "0704"},
        {"yy", "25"}};
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarDataCnab(v, QLatin1String(c[0])).toStdString(), c[1]) << c[0];
    }
}

}  // namespace
}  // namespace banking
