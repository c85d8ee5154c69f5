/*
 * Exercises the BTG Pactual layout end to end: digits and barcode, the CNAB 240 remittance and
 * return, the code tables and the remittance file names. The tests share one fixture whose boleto
 * component is rebuilt by Preparar, so the loops call it before each case to keep titles and
 * settings of one case out of the next. Remittance tests add titles, generate the file and compare
 * it with a stored file or with single fields by position. Return tests start from a stored file
 * and damage copies of it to provoke each refusal.
 */
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// The constructor already runs Preparar, so a test with a single scenario can start by adding
// titles, while one with several must call it again between them.
class BTGPactual : public testing::TesteDeLeiauteComPagador {
protected:
    BTGPactual() { Preparar(); }

    // Registration comes before SetTipoCobranca, which selects the layout by the same code. The
    // values set here reappear in the expected strings of the tests and in the stored files, so
    // changing one means changing those as well.
    void Preparar() {
        RegistrarLayoutBTGPactual();
        b.ListadeBoletos.Clear();
        // The file's beneficiary is then not taken over by the component; the "outro CNPJ" case of
        // Retorno240 needs it to be compared and refused.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c240;
        // A fixed clock keeps the generated files and their names the same on any day;
        // NomesDosArquivosDeRemessa expects its day and month as "1003".
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBTGPactual);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("0001"));
        c.AgenciaDigito = QStringLiteral("9");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Convenio = QStringLiteral("1234567");
        c.CodigoCedente = QStringLiteral("123456");
        c.TipoCarteira = tctRegistrada;
        c.ResponEmissao = tbCliEmite;
    }

    // The segments of remittance 1 after the file and batch headers.
    QString Segmento(int n) { return Linha(2 + n); }

    // Two titles that between them fill the optional fields: the first has daily interest, a
    // percentage fine, protest, a limit date and messages; the second has monthly interest, a
    // company as payer and a guarantor. The stored remittance240 file depends on these values and
    // on their order.
    void TitulosDaRemessa() {
        TFxTitulo& t1 = Titulo("1", "12345");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        // Interest and fine both start the day after the due date. The 0.05 a day is the amount
        // that the second message line announces to the payer.
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = t1.Vencimento() + 1;
        t1.PercentualMulta = 2;
        t1.DataMulta = t1.Vencimento() + 1;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        t1.DataLimitePagto = t1.Vencimento() + 30;
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia"),
                                  QStringLiteral("Multa após o vencimento")};
        TFxTitulo& t2 = Titulo("1", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.SeuNumero = QStringLiteral("1002");
        t2.CodigoMoraJuros = cjTaxaMensal;
        t2.ValorMoraJuros = 2;
        t2.DataMoraJuros = t2.Vencimento() + 1;
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
    }
};

// With wallet 001 the last wallet digit always meets weight 7. Number 8 gives 8x2+7=23, remainder
// 1, hence "P"; number 2 gives 4+7=11, remainder 0, hence "0"; number 7 gives 14+7=21, remainder
// 10, hence 11-10=1. Number 12345 gives 50+7=57, remainder 2, hence 9.
TEST_F(BTGPactual, DigitosECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* campo;
    };
    // Wallet and number weighted 2 to 7 from the right: remainder 1 gives "P", 0 gives "0".
    const Caso casos[] = {
        {"1", "12345", "001/00000012345-9"},
        {"1", "8", "001/00000000008-P"},
        {"1", "2", "001/00000000002-0"},
        {"1", "7", "001/00000000007-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Preparar();
        EXPECT_EQ(Banco().MontarCampoNossoNumero(Titulo(c.carteira, c.nossoNumero)),
                  QString::fromUtf8(c.campo));
    }
    Preparar();
    // The barcode is checked in pieces: bank 208 with currency 9, then due-date factor 1047 with
    // the value 0000015000 (150.00). Index 4, the general check digit, lies between the two pieces
    // and is not compared.
    TFxTitulo& t = Titulo("1", "12345");
    const QString barras = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4), QStringLiteral("2089"));
    EXPECT_EQ(barras.mid(5, 14), QStringLiteral("10470000015000"));
    // The 25 positions of the free field split into agency 0001, wallet 01, number 00000012345,
    // the seven digits 1234567, which Conta and Convenio both hold in Preparar, and a closing
    // zero.
    EXPECT_EQ(barras.mid(19), QStringLiteral("0001010000001234512345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/123456"));
    // A wallet that is not a number is refused naming the field.
    TFxTitulo& letra = Titulo("RG", "1");
    // Both ways of using the wallet must refuse it. std::function gives the two lambdas one type,
    // so that they fit in one list.
    for (auto montar : {std::function<void()>([&] { Banco().MontarCampoNossoNumero(letra); }),
                        std::function<void()>([&] { b.Banco().MontarCodigoBarras(letra); })}) {
        // A try block instead of EXPECT_THROW, because the text of the exception must be examined
        // too: it has to name the wallet.
        try {
            montar();
            ADD_FAILURE() << "a wallet of letters";
        } catch (const EFxBoleto& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("carteira")))
                << e.Mensagem().toStdString();
        }
    }
}

TEST_F(BTGPactual, Remessa240ConfereComArquivoDeReferencia) {
    TitulosDaRemessa();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "btgpactual/core", "remessa240.rem"));
    // The counters start again: a second file in a row is the same.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "btgpactual/core", "remessa240.rem"));
}

// Each case changes one thing in a plain title and looks at one stretch of one segment, so a
// failure points to a single field.
TEST_F(BTGPactual, CamposDaRemessa240) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // Also the order of the title's records after the two headers. Segment R exists only with
        // a fine or a message, so a case may ask for 3 only if it sets one of them.
        int segmento;  // 1: P, 2: Q, 3: R
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // Fine and interest share one shape: a code, eight date digits and fifteen value digits with
    // two decimals, so "2", eight zeros and 000000000000200 mean 2.00 percent. At 221 come the
    // protest code and two digits of days, then the write-off code and three digits of days:
    // "3001010" is 3, 00, 1 and 010.
    const Caso casos[] = {
        {"sem avalista", nada, 2, 154,
         "0000000000000000                                        000"},
        {"avalista CPF",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 154, "1000052998224725CARLOS AVALISTA"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 3, 66,
         "200000000000000000000200"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
             t.DataMulta = t.Vencimento() + 1;
         },
         3, 66, "111042025000000000001000"},
        {"juros diários",
         [](TFxBoleto&, TFxTitulo& t) {
             t.ValorMoraJuros = 0.5;
             t.DataMoraJuros = t.Vencimento() + 1;
         },
         1, 118, "111042025000000000000050"},
        {"juros mensais",
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 3;
         },
         1, 118, "200000000000000000000300"},
        {"sem juros", nada, 1, 118, "300000000000000000000000"},
        // A write-off date after the due date writes the days under "1".
        {"data de baixa", [](TFxBoleto&, TFxTitulo& t) { t.DataBaixa = t.Vencimento() + 10; }, 1,
         221, "3001010"},
        // The limit date alone also writes its days under "1": never days under "do not write off".
        {"data limite", [](TFxBoleto&, TFxTitulo& t) { t.DataLimitePagto = t.Vencimento() + 30; },
         1, 221, "3001030"},
        {"sem baixa", nada, 1, 221, "3002000"},
        {"protesto no vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento()); }, 1, 221, "300"},
        {"espécie em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 1, 107, "02"},
        {"espécie desconhecida",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 1, 107, "99"},
        {"CEP com hífen",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("01234-567"); }, 2, 129,
         "01234567"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2,
         34, "JOAO AVILA "},
        {"desconto percentual",
         [](TFxBoleto&, TFxTitulo& t) {
             // The discount date is five days before the due date, which gives the 05042025
             // expected after code "2".
             t.ValorDesconto = Currency::FromInt(3);
             t.DataDesconto = t.Vencimento() - 5;
             t.TipoDesconto = tdPercentualAteDataInformada;
         },
         1, 142, "205042025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs before Titulo, since it empties the title list; the case then alters the only
        // title, which makes its segments the first ones of the batch.
        Preparar();
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Segmento(c.segmento), 240, c.pos, c.esperado));
    }
    // Without message or fine only P and Q: two titles count 6 records in the batch, 8 in
    // the file.
    Preparar();
    Titulo("1", "1");
    Titulo("1", "2");
    // Two titles with P and Q make four records. The batch header and trailer bring the batch to
    // six, the file header and trailer bring the file to eight.
    const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa(1)));
    ASSERT_EQ(linhas.size(), 8);
    // The batch trailer at positions 18 to 29: six digits for its records and six for its titles.
    EXPECT_EQ(linhas[6].mid(17, 12), QStringLiteral("000006000002"));
    EXPECT_EQ(linhas[7].mid(23, 6), QStringLiteral("000008"));
}

TEST_F(BTGPactual, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The limits come from the field widths: 120 days do not fit the two digits for protest, nor
    // 1000 the three for write-off. The CNAB 400 case leaves the title valid, so that the format
    // alone causes the refusal.
    const Caso casos[] = {
        {"protesto em 120 dias", c240,
         [](TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); }, "dias de protesto"},
        {"baixa em 1000 dias", c240, [](TFxTitulo& t) { t.DataBaixa = t.Vencimento() + 1000; },
         "dias para baixa"},
        {"CNAB 400", c400, [](TFxTitulo&) {}, "Não permitido para o layout CNAB400 deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // After a failure the next file counts from the start.
    Preparar();
    TitulosDaRemessa();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "btgpactual/core", "remessa240.rem"));
}

// The stored file holds a payment, a refused entry and a tariff debit, one for each way of reading
// dates and reasons. The second half damages copies of it and expects a refusal each time.
TEST_F(BTGPactual, Retorno240) {
    const QByteArray r240 = testing::ArquivoDeTeste("btgpactual/core", "retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000012345"));
    // The document number keeps the blanks of its field, fifteen characters in all, so comparing
    // it with a plain "1001" would fail.
    EXPECT_EQ(pago.NumeroDocumento, QStringLiteral("1001           "));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The amount received is the face value of 150 plus the interest of 1 checked below.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    // The occurrence date of U 158-165 when filled.
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 15));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("90")}));
    // Reason 90 has a text that starts with "XX" instead of its own number, so the number must be
    // taken from MotivoRejeicaoComando and not from the description.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número Inválido"),
                           QStringLiteral("XX-Outros motivos")}));
    // Else the one of 138-145.
    EXPECT_EQ(recusado.DataOcorrencia, Dia(2025, 3, 11));
    const TFxTitulo& tarifa = b.ListadeBoletos[2];
    EXPECT_EQ(tarifa.OcorrenciaOriginal.Tipo, toRetornoDebitoTarifas);
    // Code 04 has a tariff text; code 21 has none in that list and falls back to "NN - Motivo NN".
    EXPECT_EQ(
        tarifa.DescricaoMotivoRejeicaoComando,
        (QStringList{QStringLiteral("04-Tarifa de Protesto"), QStringLiteral("21 - Motivo 21")}));
    EXPECT_EQ(tarifa.DataOcorrencia, Dia(2025, 3, 12));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar takes a line and a position, both counted from 1, and overwrites from there. The
    // damaged amount is 000000000015100 with its 1 turned into X, which must stop the reading with
    // the exact line and positions. The CNAB 400 header is 19+57+3+321=400 characters with 208 at
    // 77 to 79, so the bank matches and only the layout is left to refuse.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro CNPJ", Trocar(r240, 1, 19, "11444777000161"), "do arquivo não corresponde"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"CNAB 400",
         QByteArray("02RETORNO01COBRANCA") + QByteArray(57, ' ') + "208" + QByteArray(321, ' ') +
             "\r\n" + QByteArray(400, ' ') + "\r\n",
         "Não permitido para o layout CNAB400 deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(BTGPactual, TabelasDeCodigos) {
    // Every kind the reader produces has a text; the kinds without a code of the bank none.
    for (int codigo = 1; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // Zero lies outside the loop above because it maps to no occurrence at all.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(0), toTipoOcorrenciaNenhum);
    // The two directions are not inverse: code 62 reads as this kind, but the kind is written back
    // as "63".
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(62), toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoTituloSustadoJudicialmente),
              QStringLiteral("63"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02 – Entrada confirmada"));
    // A null and an empty QString compare equal in Qt, so this accepts either.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 87),
              QStringLiteral("87--mail/SMS enviado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 33),
              QStringLiteral("33-Liquidação na Internet (Home banking)"));
    // A kind with a list of reasons answers an unlisted code with a generic text, while a kind
    // without a list, as in the last check, answers with nothing.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 16),
              QStringLiteral("16 - Motivo 16"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoVencimentoAlterado, 1), QString());
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
TEST_F(BTGPactual, NomesDosArquivosDeRemessa) {
    // ASSERT macros return from the function they stand in, so this lambda returns nothing, and a
    // failure inside it leaves only the lambda. The temporary folder is removed when it ends.
    const auto ConfereNomes = [this] {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        // Opening for writing creates the file even though nothing is written; its presence alone
        // must push the counter from 01 to 02.
        QFile f(primeiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(QFileInfo(Banco().CalcularNomeArquivoRemessa()).fileName(),
                  QStringLiteral("cb100302.rem"));
    };
    ConfereNomes();
}

// The reasons it shares with Ailos and other banks, row for row.
TEST_F(BTGPactual, MotivosCompartilhados) {
    testing::ConfereMotivos(Banco(), toRetornoDebitoTarifas, MotivosTarifas());
    testing::ConfereMotivos(Banco(), toRetornoLiquidado, MotivosLiquidacao240());
    // Automatic write-off uses the same list as settlement, so a change to MotivosLiquidacao240
    // affects both kinds.
    testing::ConfereMotivos(Banco(), toRetornoBaixaAutomatica, MotivosLiquidacao240());
}

}  // namespace
}  // namespace banking
