// The receivable a return names, under Caixa SICOB and every other layout, the amount paid
// against the slip's, and which occurrences are a payment.
#include "banking/boletos/core/titulo_retorno.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boletos/core/hash_arquivo_retorno.h"

namespace banking {
namespace {

using platform::base::Currency;

// Each text runs under both kinds of layout, since the same document number can name different
// receivables: "800000000001834" is 1834 for Caixa SICOB and the full number elsewhere.
TEST(CodigoTituloRetorno, SicobPrefixOnlyBeforeFourteenDigitsOtherwiseTheWholeText) {
    struct Caso {
        const char* documento;
        qint64 sicob;
        qint64 outro;
    };
    // "8ABCDEFGHIJKLMN" has the length and the leading "8" of a prefixed number, but letters
    // follow, so the prefix stays and the conversion fails to 0. The sixteen-character
    // "8000000000000001" misses the length test and converts whole.
    const Caso casos[] = {
        {"800000000001834", 1834, 800000000001834},  // "8" + 14 digits, leading zeros vanish
        {" 812345678901234 ", 12345678901234, 812345678901234},
        {"1834", 1834, 1834},  // the receivable's own code is never cut after its "8"
        {"81834", 81834, 81834},
        {"18000000000000001", 18000000000000001, 18000000000000001},
        {"8000000000000001", 8000000000000001, 8000000000000001},  // 15 digits after the "8"
        {"1001", 1001, 1001},                                      // no "8"
        {"", 0, 0},
        {"   ", 0, 0},
        {"ABC", 0, 0},
        {"8ABCDEFGHIJKLMN", 0, 0},
        {"12A4", 0, 0},
    };
    for (const Caso& c : casos) {
        const QString d = QString::fromLatin1(c.documento);
        EXPECT_EQ(CodigoTituloRetorno(QStringLiteral("cobCaixaSicob"), d), c.sicob) << c.documento;
        // The layout name is compared without regard to case, so this spelling must cut the prefix
        // as well.
        EXPECT_EQ(CodigoTituloRetorno(QStringLiteral("COBCAIXASICOB"), d), c.sicob) << c.documento;
        // The empty name is what Ler passes when there is no configuration row; it must behave
        // like a layout other than SICOB.
        for (const char* outro : {"cobCaixaEconomica", "cobBradesco", ""}) {
            EXPECT_EQ(CodigoTituloRetorno(QString::fromLatin1(outro), d), c.outro)
                << c.documento << " " << outro;
        }
    }
}

TEST(ValorPagoRetorno, TheLargerOfPaidAndReceivedAgainstTheSlipLessDiscountAndRebate) {
    struct Caso {
        const char* nome;
        int documento, desconto, abatimento, pago, recebido;
        int esperado;
        bool menor;
    };
    // With 150 on the slip, 10 discount and 5 rebate, 135 is due: paying 135 is enough because the
    // comparison is strict, while 134 is short. A slip amount of 0 leaves nothing to compare with,
    // so 100 paid is not short.
    const Caso casos[] = {
        {"paid in full", 150, 0, 0, 150, 150, 150, false},
        {"net credit below the paid amount", 150, 0, 0, 150, 147, 150, false},
        {"only the received value read", 150, 0, 0, 0, 150, 150, false},
        {"underpaid", 150, 0, 0, 100, 100, 100, true},
        {"discount and rebate granted", 150, 10, 5, 135, 135, 135, false},
        {"below even the discounted amount", 150, 10, 5, 134, 134, 134, true},
        {"no slip amount in the return", 0, 0, 0, 100, 100, 100, false},
        {"paid more", 150, 0, 0, 160, 160, 160, false},
    };
    for (const Caso& c : casos) {
        TFxBoleto boleto;
        // The title is built from the slip declared just before it, which therefore outlives it.
        TFxTitulo t(boleto);
        t.SetValorDocumento(Currency::FromInt(c.documento));
        t.ValorDesconto = Currency::FromInt(c.desconto);
        t.ValorAbatimento = Currency::FromInt(c.abatimento);
        t.ValorPago = Currency::FromInt(c.pago);
        t.ValorRecebido = Currency::FromInt(c.recebido);
        EXPECT_EQ(ValorPagoRetorno(t), Currency::FromInt(c.esperado)) << c.nome;
        EXPECT_EQ(PagoAMenorRetorno(t), c.menor) << c.nome;
    }
}

// A payment by cheque settles once the cheque cleared, never while it is still to clear,
// whichever kind the bank's code is read as.
TEST(LiquidacaoRetorno, AChequeSettlesOnlyOnceCleared) {
    // toRetornoTituloPagoEmCheque is turned down by an early return in LiquidacaoRetorno and
    // toRetornoChequeCompensado is accepted by name there; the other three rows depend on
    // EhOcorrenciaLiquidacao.
    const struct {
        TFxTipoOcorrencia tipo;
        bool liquida;
    } casos[] = {
        {toRetornoLiquidado, true},           {toRetornoChequeCompensado, true},
        {toRetornoTituloPagoEmCheque, false}, {toRetornoChequePendenteCompensacao, false},
        {toRetornoChequeDevolvido, false},
    };
    for (const auto& c : casos) {
        TFxBoleto boleto;
        TFxTitulo t(boleto);
        // The type alone decides: no amount is set on the title, and the liquidated row must still
        // count as a payment.
        t.OcorrenciaOriginal.Tipo = c.tipo;
        EXPECT_EQ(LiquidacaoRetorno(t), c.liquida) << NomeTipoOcorrencia(c.tipo).toStdString();
    }
}

TEST(HashArquivoRetorno, Sha256OfTheWholeFileInLowercaseHexOrEmpty) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("r.ret");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // This is the well-known SHA-256 test value for the three bytes "abc", so both the algorithm
    // and the lowercase hex form are pinned.
    EXPECT_EQ(HashArquivoRetorno(arquivo),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Larger than one chunk: every chunk counts.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200000, 'a'));
    f.close();
    const QString grande = HashArquivoRetorno(arquivo);
    // Appending one byte changes just the end of the file; a hash that stopped after an earlier
    // chunk would stay equal and fail the comparison below.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("b");
    f.close();
    EXPECT_EQ(grande.size(), 64);
    EXPECT_NE(HashArquivoRetorno(arquivo), grande);
    // A file that cannot be read gives an empty text instead of an exception, and Ler relies on
    // that to report the file as absent.
    EXPECT_TRUE(HashArquivoRetorno(dir.filePath("nao-existe.ret")).isEmpty());
}

}  // namespace
}  // namespace banking
