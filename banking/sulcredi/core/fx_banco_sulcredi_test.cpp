/*
 * Exercises the bank layout selected by cobBancoSulcredi from end to end: nosso número digit and
 * barcode, CNAB 240 remittance, CNAB 240 return, code tables and remittance file names. The tests
 * share the component `b`, which the fixture's constructor sets up and Preparar() sets up again
 * before each row of a table of cases. Titles are then added with Titulo(), and the helpers of
 * banking/testing generate or read a file in memory and judge the result. Whole files are compared
 * with golden files, while single fields and refusals are checked through tables of cases.
 */
#include "banking/sulcredi/core/fx_banco_sulcredi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class Sulcredi : public testing::TesteDeLeiauteComPagador {
protected:
    // Each test starts from this state. Tests that loop over cases call Preparar() again, because
    // titles and changed settings would otherwise carry over from one case to the next.
    Sulcredi() { Preparar(); }

    // Resets only what is assigned here. A case that changes the format or the convênio is undone
    // by the next call, but a test that touches some other setting has to put it back itself.
    void Preparar() {
        RegistrarLayoutSulcredi();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c240;
        // Keeps everything that depends on the current day repeatable. The file name test relies
        // on it: "cb1003" there is 10 March.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoSulcredi);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("0101"));
        c.AgenciaDigito = QStringLiteral("7");  // asked for, though no record carries it
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("1234");
        c.TipoCarteira = tctRegistrada;
    }

    QString Segmento(int n) { return Linha(2 + n); }

    // The data behind remessa240.rem, which is compared byte for byte, so this method and that
    // file have to change together. The first title carries interest, fine, protest after 5 days
    // and write-off after 10; the second has a company as payer and a guarantor identified by
    // CNPJ. Raw amounts count ten-thousandths, so 12345000 is 1234.50.
    void TitulosDaRemessa() {
        TFxTitulo& t1 = Titulo("1", "5");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = t1.Vencimento() + 1;
        t1.PercentualMulta = 2;
        t1.DataMulta = t1.Vencimento() + 1;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        t1.DataBaixa = t1.Vencimento() + 10;
        TFxTitulo& t2 = Titulo("1", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.SeuNumero = QStringLiteral("1002");
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
    }
};

// The convênio "1234" is padded to seven digits. For number 5 the digits contribute 1 + 9 + 8 + 3
// + 4 + 1 = 26, and 4 completes the next ten; for number 2 the first term is 4 instead of 1, the
// sum is 29 and the digit is 1.
TEST_F(Sulcredi, DigitoECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* campo;
    };
    // Convênio, "9" and the number weighted 2, 1 from the right: 2 x 5 = 10 counts 1, and 2 x 9
    // = 18 counts 9.
    const Caso casos[] = {
        {"5", "0001234900000000005-4"},
        {"2", "0001234900000000002-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Preparar();
        EXPECT_EQ(Banco().MontarCampoNossoNumero(Titulo("1", c.nossoNumero)),
                  QString::fromUtf8(c.campo));
    }
    Preparar();
    TFxTitulo& t = Titulo("1", "5");
    // Reads as bank 322, currency 9, check digit 9, due factor 1047, value 0000015000 (150.00) and
    // 25 free digits. The factor restarted at 1000 on 22 February 2025, and 10 April is 47 days
    // later. The free digits end in the nosso número field above without its hyphen.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("32299104700000150000100000012349000000000054"));
    // Neither the agency digit 7 nor the account digit 6 appears in this field.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101/12345"));
    // The digit leaves the shared calculator as it was: a barcode after it is the same.
    Banco().Modulo().FormulaDigito = platform::fxutil::CalcDigito::Formula::Modulo11;
    // The returned digit is dropped, as only the state left in the calculator matters here.
    Banco().CalcularDigitoVerificador(t);
    EXPECT_EQ(Banco().Modulo().FormulaDigito, platform::fxutil::CalcDigito::Formula::Modulo11);
}

TEST_F(Sulcredi, Remessa240ConfereComArquivoDeReferencia) {
    TitulosDaRemessa();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "sulcredi/core", "remessa240.rem"));
    // A second file in a row counts from the start again.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "sulcredi/core", "remessa240.rem"));
}

TEST_F(Sulcredi, CamposDaRemessa240) {
    // `pos` is the 1-based position in the 240-character record. `esperado` may run over several
    // adjacent fields, so one row can check a code, its date and its amount together.
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int segmento;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxTitulo&) {};
    // Interest (118) and fine (66) are a code, a date as ddmmyyyy and 15 digits with two decimals:
    // "2", "11042025", "000000000000200" is 2.00 percent from 11 April, the day after the due
    // date. Interest of 0.004 rounds to nothing, hence code 3 with zero date and amount. Protest
    // (221) is a code and two digits of days, write-off (224) a code and three digits.
    const Caso casos[] = {
        {"sem avalista", nada, 2, 154, "0000000000000000"},
        {"avalista CPF",
         [](TFxTitulo& t) {
             // The expected text is type 1 for a CPF, the number padded to 15 digits and then the
             // name.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 154, "1000052998224725CARLOS AVALISTA"},
        {"multa percentual", [](TFxTitulo& t) { t.PercentualMulta = 2; }, 3, 66,
         "211042025000000000000200"},
        {"multa fixa",
         [](TFxTitulo& t) {
             // With this flag PercentualMulta holds an amount, not a rate: 10 is written as 10.00
             // under code 1.
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
         },
         3, 66, "111042025000000000001000"},
        {"sem multa", nada, 3, 66, "000000000000000000000000"},
        {"juros abaixo de um centavo", [](TFxTitulo& t) { t.ValorMoraJuros = 0.004; }, 1, 118,
         "300000000000000000000000"},
        {"juros mensais",
         [](TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 2;
             t.DataMoraJuros = t.Vencimento() + 1;
         },
         1, 118, "211042025000000000000200"},
        {"protesto sem dias",
         [](TFxTitulo& t) {
             // The days are zeroed after the date is set, which leaves a title with a protest date
             // but no days: code 3 and "00".
             t.SetDataProtesto(t.Vencimento() + 5);
             t.DiasDeProtesto = 0;
         },
         1, 221, "300"},
        {"baixa em dez dias", [](TFxTitulo& t) { t.DataBaixa = t.Vencimento() + 10; }, 1, 224,
         "1010"},
        // Without a write-off date: "2" (do not write off) and zeros, never blanks.
        {"baixa no vencimento", [](TFxTitulo& t) { t.DataBaixa = t.Vencimento(); }, 1, 224, "2000"},
        {"CEP", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("01234-567"); }, 2, 129,
         "01234567"},
        {"nome com acentos",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2, 34,
         "JOAO AVILA "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Must come before Titulo(), since it empties the list. Without it Segmento() would keep
        // reading the first case's title, whose records come first in the file.
        Preparar();
        TFxTitulo& t = Titulo("1", "5");
        c.preparar(t);
        EXPECT_TRUE(testing::CampoNaPosicao(Segmento(c.segmento), 240, c.pos, c.esperado));
    }
}

TEST_F(Sulcredi, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The limits follow the widths of the fields: 120 days do not fit the two digits for protest,
    // 1000 days do not fit the three for write-off, and an eight-digit convênio does not fit its
    // seven.
    const Caso casos[] = {
        {"protesto em 120 dias", c240, [](TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"baixa em 1000 dias", c240, [](TFxTitulo& t) { t.DataBaixa = t.Vencimento() + 1000; },
         "dias para baixa"},
        {"convênio longo", c240, [](TFxTitulo&) {}, "convênio"},
        {"CNAB 400", c400, [](TFxTitulo&) {},
         "A remessa CNAB 400 não está disponível para o banco Sulcredi"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c.formato;
        // `preparar` receives only the title, so the one case that alters the beneficiary is
        // recognised by its name. Renaming that row means changing this comparison too.
        if (QByteArray(c.nome) == "convênio longo") {
            b.Cedente().Convenio = QStringLiteral("12345678");
        }
        TFxTitulo& t = Titulo("1", "5");
        // Each case starts with a protest after 5 days, which the golden file shows to be
        // accepted, so a refusal comes from what the case itself changes.
        t.SetDataProtesto(t.Vencimento() + 5);
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // Refused remittances must leave nothing behind that alters a later file, so the golden file
    // is generated once more.
    Preparar();
    TitulosDaRemessa();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "sulcredi/core", "remessa240.rem"));
}

TEST_F(Sulcredi, Retorno240) {
    const QByteArray r240 = testing::ArquivoDeTeste("sulcredi/core", "retorno240.ret");
    LerRetorno(r240);
    // The U before any T is left out.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    // The ASSERT on the count guards this indexing and the two below.
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000005"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("03"), QStringLiteral("16")}));
    // One text carries its code as a prefix and the other does not; both are pinned exactly as the
    // layout gives them.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("03-Codigo da Ocorrencia Invalida"),
                           QStringLiteral("Data de vencimento invalida")}));
    const TFxTitulo& sacado = b.ListadeBoletos[2];
    EXPECT_EQ(sacado.OcorrenciaOriginal.Tipo, toRetornoOcorrenciasDoSacado);
    EXPECT_EQ(sacado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("78-Sacado alega que faturamento e indevido"),
                           QStringLiteral("99 - Outros Motivos")}));
    // A title without a document number takes its nosso número.
    EXPECT_EQ(sacado.NumeroDocumento, QStringLiteral("00000000003"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case damages one field of the good file. The 15 characters put at position 78 end at
    // 92, the range that the message has to name.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro CNPJ", Trocar(r240, 1, 19, "11444777000161"), "CNPJ\\CPF do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r240, 5, 78, "0000000000X5100"),
         "Linha 5, posições 78 a 92"},
        {"data danificada numa liquidação", Trocar(r240, 5, 138, "11X42025"), "Linha 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the titles read so far, because RetornoRecusado() fails when the list is not
        // empty afterwards.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Sulcredi, TabelasDeCodigos) {
    // Goes from code to kind to text, so each code from 0 to 99 must reach a kind that has a
    // description, including codes that end in toRetornoOutrasOcorrencias, as 1 does.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(1), toRetornoOutrasOcorrencias);
    // A kind without a code of the bank is never described as another one.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(61), toRemessaHibrido);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorMaximo),
              QStringLiteral("49"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCobrarJurosMora), QStringLiteral("01"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              QStringLiteral("10=Baixa comandada pelo cliente"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoOcorrenciasDoSacado, 116),
              QStringLiteral("116-Sacado aceita/reconhece o faturamento"));
    // The same code 116 has a text of its own for toRetornoOcorrenciasDoSacado above, so the
    // reason depends on the kind as well as on the code.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 116),
              QStringLiteral("116 - Outros Motivos"));
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
TEST_F(Sulcredi, NomesDosArquivosDeRemessa) {
    const auto ConfereNomes = [this] {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        // An empty file is enough: its existence alone moves the counter from 01 to 02.
        QFile f(primeiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(QFileInfo(Banco().CalcularNomeArquivoRemessa()).fileName(),
                  QStringLiteral("cb100302.rem"));
    };
    ConfereNomes();
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Sulcredi, RespostasDasTabelasDeCodigos) {
    // A mismatch tells that some answer changed but not which one. Replace the value only after
    // finding the changed row and confirming that it is meant for this bank.
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    EXPECT_EQ(digesto, "fb7d423878254ee198f99979b2d691551fcc293aea57b4ce5551689fd931cd9f");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
