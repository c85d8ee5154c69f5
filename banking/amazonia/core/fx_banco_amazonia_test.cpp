/*
 * Drives the layout from outside: a test configures one TFxBoleto through the fixture, adds titles
 * with Titulo and compares printed numbers, barcodes, written remittances or parsed returns with
 * fixed texts and reference files. That object keeps its settings between steps, so the loops over
 * Caso tables call Preparar before each row and apply the row's change afterwards. Refusals start
 * from the same good data plus one alteration, which ties the expected message to a single cause.
 * The return tests also watch the working size of the nosso número, which must be 16 again whether
 * a file was read or refused.
 */
#include "banking/amazonia/core/fx_banco_amazonia.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("amazonia/core", nome);
}

// The constructor runs Preparar, so a test body starts with a complete cedente and the CNAB 240
// layout. Tests that need CNAB 400 change LayoutRemessa themselves, and must do so again after
// each further call of Preparar.
class Amazonia : public testing::TesteDeLeiauteComPagador {
protected:
    Amazonia() { Preparar(); }

    // Brings the boleto back to the starting data between cases: it empties the title list, fixes
    // the clock and fills the cedente. The layout has to be registered before SetTipoCobranca
    // selects it. The convênio is a parameter because its length decides the size of the nosso
    // número: "1234" gives 16 positions, "12345" and "1234567" give 10. Settings not assigned
    // here, such as Homologacao and DirArqRemessa, are not reset by these lines.
    void Preparar(const char* convenio = "1234") {
        RegistrarLayoutAmazonia();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c240;
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoDaAmazonia);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("123"));
        c.AgenciaDigito = QStringLiteral("4");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("1234");
        c.Convenio = QString::fromUtf8(convenio);
        c.ResponEmissao = tbCliEmite;
    }

    QString Segmento(int linha) { return Linha(linha); }
};

TEST_F(Amazonia, NossoNumeroDigitoECodigoDeBarras) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
    };
    // The expected text shows both the padding and whether a digit follows the dot. In "100000",
    // filled to 16 positions, the 1 lands in the eleventh place, the last one that is weighed, so
    // this is the shortest kind of number that can change the digit; "123" lies wholly in the five
    // positions left out.
    const Caso casos[] = {
        // The digit weighs the first 11 of 16 positions: short numbers all get "0".
        {"1234", "011", "123", "0000000000000123.0"},
        {"1234", "011", "500000", "0000000000500000.X"},  // remainder 1
        {"1234", "011", "100000", "0000000000100000.2"},
        {"1234", "011", "1234567890123456", "1234567890123456.1"},
        {"12345", "011", "123", "0000000123"},         // 10 positions, no digit printed
        {"1234", "001", "2", "00000000000000000002"},  // wallet 001: 20, no digit
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        // The convênio must be in place before Titulo stores the number, because the number is
        // sized by it at that moment.
        Preparar(c.convenio);
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("011", "123");
    // Read from the left: bank 003, currency 9, check digit 1, due factor 1047, value 0000015000
    // for 150.00, then the free field of 25 digits. For wallet 011 that field is 1234 (agency 123
    // with digit 4), convênio 1234, the 16 positions of the number and a final 8.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("00391104700000150001234123400000000000001238"));
    TFxTitulo& t1 = Titulo("001", "2");
    // Wallet 001 has another free field: agency and digit 1234, the number in seven positions
    // 0000002, the due date 100425 and eight zeros, again 25 digits in all.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t1),
              QStringLiteral("00391104700000150001234000000210042500000000"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("123-4 / 1234567-8"));

    // Without a convênio no nosso número can be taken.
    b.Cedente().Convenio.clear();
    // The refusal comes while the title is being given its number, not later when a file is
    // written, so the throwing call is Titulo itself.
    try {
        Titulo("011", "1");
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Banco da Amazonia requer que o número do "
                                               "convênio seja informado."));
    }
}

TEST_F(Amazonia, NomesDoArquivoDeRemessa) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    b.DirArqRemessa = pasta.path();
    const QString base = QStringLiteral("VAN_AMZ202503100000001234_CNAB240REM");
    // With .001 and .002 already on disk the next free suffix is .003. The base name must match to
    // the character, since a file under any other name would not occupy a suffix: it holds the
    // date 20250310 of the fixed clock and 1234 filled to ten digits.
    for (const char* fim : {".001", ".002"}) {
        QFile f(QDir(pasta.path()).filePath(base + QLatin1String(fim)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(base + QStringLiteral(".003")));
    // The CNAB 400 name has a different base, so the two files made above do not count and
    // numbering starts at .001.
    b.LayoutRemessa = c400;
    EXPECT_TRUE(Banco().CalcularNomeArquivoRemessa().endsWith(
        QStringLiteral("VAN_AMZ202503100000001234_CNAB400REM.001")));
    // A name given by the caller replaces the calculated one, suffix included, but still goes into
    // DirArqRemessa.
    b.NomeArqRemessa = QStringLiteral("minha.rem");
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("minha.rem")));
}

TEST_F(Amazonia, Remessa240ConfereComArquivoDeReferencia) {
    // The first title takes the wallet with a check digit and carries interest, a percentage fine
    // and a protest date; the second takes wallet 001 with a fixed fine. Its reference t1 is used
    // again after the second title is added, so adding to the list must not move existing titles.
    TFxTitulo& t1 = Titulo("011", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(Dia(2025, 4, 15));

    TFxTitulo& t2 = Titulo("001", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.DataMulta = Dia(2025, 4, 25);

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "amazonia/core", "remessa240.rem"));
    // Writing leaves the titles as they were: the species stays "DM".
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));
    // Writing a second time must give the same bytes, which would fail if the first run had
    // changed a title or any other state the writer reads.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "amazonia/core", "remessa240.rem"));
}

TEST_F(Amazonia, Remessa240CamposDosSegmentos) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"protesto em 3 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 4, 13)); }, 3, 221, "203"},
        {"protesto em 10 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 4, 20)); }, 3, 221, "110"},
        {"sem protesto", nada, 3, 221, "300"},
        {"banco numera com nosso número 0",
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.SetNossoNumero(QStringLiteral("0"));
         },
         3, 38, "000000              "},
        {"multa em percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 5, 66,
         "211042025000000000000200"},
        {"multa fixa com o valor",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;
         },
         5, 66, "111042025000000000000300"},
        {"multa na data informada",
         [](TFxBoleto&, TFxTitulo& t) {
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 4, 20);
         },
         5, 66, "220042025"},
        {"sem multa", nada, 5, 66, "000000000000000000000000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"texto à esquerda e sem acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 4,
         34, "LUCIA PERA "},
        {"espécie RC", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("RC"); }, 3,
         107, "17"},
        {"banco reemite",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoReemite; }, 3, 61, "41"},
        {"homologação", [](TFxBoleto& b, TFxTitulo&) { b.Homologacao = true; }, 1, 192,
         "REMESSA-TESTE       "},
    };
    // Homologacao is not among the settings Preparar assigns, so the row that turns it on stands
    // last; a row placed after it would run with the test flag still set.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("011", "123");
        c.preparar(b, t);
        const QString linha = Segmento(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 240, c.pos, c.esperado));
    }
    // Three titles: segments 1 to 9, lot of 11 records, file of 13.
    Preparar();
    for (const char* nn : {"1", "2", "3"}) {
        Titulo("011", nn);
    }
    // The list counts from 0: two headers and nine segments make entry 10 the last segment, 11 the
    // lot trailer and 12 the file trailer. The lot counts its own header and trailer with the
    // segments, 1 + 9 + 1 = 11, followed by the three titles; the file adds its two outer records
    // and reaches 13. A change in the number of segments per title moves every one of these
    // figures.
    const QStringList linhas = QString::fromLatin1(Remessa(1)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.value(10).mid(8, 5), QStringLiteral("00009"));
    EXPECT_EQ(linhas.value(11).mid(17, 12), QStringLiteral("000011000003"));
    EXPECT_EQ(linhas.value(12).mid(23, 6), QStringLiteral("000013"));
}

TEST_F(Amazonia, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Each row breaks one thing in a title that is otherwise accepted. 1 September is 144 days
    // after the due date of 10 April, more than the two digits of the protest field can hold. The
    // number 1234567 is already too long for the seven positions in this setup, while 123 passes.
    const Caso casos[] = {
        {"boleto pré-emitido pelo banco",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "posições 61 a 62"},
        {"nosso número que não cabe em 7 posições",
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QStringLiteral("1234567")); },
         "nosso número excede 7"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 9, 1)); }, "dias de protesto"},
        {"espécie de três letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); }, "espécie"},
        {"remessa CNAB 400", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c400; },
         "CNAB 400 não implementado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("011", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Amazonia, Retorno240) {
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("001"));
    // The amounts agree with each other: 150 of face value plus 1 of interest make the 151
    // received.
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("01-Liquidação normal")});
    const TFxTitulo& confirmado = b.ListadeBoletos[1];
    EXPECT_EQ(confirmado.OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_EQ(confirmado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Por meio magnético")});
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(confirmado.OcorrenciaOriginal.Tipo),
              QStringLiteral("02 – Entrada confirmada"));
    // The working maximum is back: a barcode still has 44 digits.
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 16);

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Trocar overwrites text at a line and position counted from 1, keeping the rest of a good
    // file. In the last row an X replaces one digit of the 15-digit amount 151.00. Since the line
    // reports a settlement, the file must be refused with the line and positions named, not read
    // with some other amount.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), nada, "banco diferente"},
        {"outro cedente", Trocar(r240, 1, 19, "11444777000161"), nada,
         "CNPJ\\CPF do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r240, 5, 78, "0000000000X5100"), nada,
         "Linha 5, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // A refusal leaves the reader in the middle of its work, so this proves that the size
        // changed for reading is put back on that path too.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 16);
    }
}

TEST_F(Amazonia, Retorno400DuasVariantes) {
    // The two files differ in more than width. With convênio 1234 the settlement code comes back
    // as "6" and the number has 16 positions; with 1234567 the code is "06" and the number has 10.
    b.LayoutRemessa = c400;
    LerRetorno(Fixture("a_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("6"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000000000123"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("011"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("01-Liquidação normal")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 16);

    // A fresh Preparar clears the titles of the first file and sets the longer convênio; it also
    // returns to c240, so the CNAB 400 layout has to be chosen again.
    Preparar("1234567");
    b.LayoutRemessa = c400;
    LerRetorno(Fixture("b_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].CodigoLiquidacao, QStringLiteral("06"));
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("0000000123"));
    // Variant B reads a motive that is not a number as 0.
    EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoOutrasOcorrencias);

    const QByteArray ra = Fixture("a_retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // The account row leaves the file alone and changes the cedente instead, to reach the
    // comparison from the other side. The motive "A5" is an error here, although the other variant
    // above reads such a motive as 0.
    const Caso casos[] = {
        {"outro banco", Trocar(ra, 1, 77, "341"), nada, "banco diferente"},
        {"outra conta", ra, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("7654321")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(ra, 2, 254, "00000000X5100"), nada,
         "Linha 2, posições 254 a 266"},
        {"motivo não numérico na variante A", Trocar(ra, 3, 81, "A5"), nada,
         "Linha 3, posições 81 a 82"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The default convênio 1234 is needed again, because the file under test belongs to the
        // first variant and the steps above left 1234567 in place.
        Preparar();
        b.LayoutRemessa = c400;
        // The row's change comes last, since Preparar would overwrite the altered account.
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 16);
    }
}

TEST_F(Amazonia, TabelasDeCodigos) {
    for (TFxLayoutRemessa formato : {c240, c400}) {
        b.LayoutRemessa = formato;
        // Runs through all two-digit codes, including those the bank does not define, so the
        // fallback kind must have a text in both formats as well.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            EXPECT_FALSE(
                Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        }
        // A kind the tables lack has no text, never "02-...".
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAcertoDepositaria), QString());
    }
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(97), toRetornoProtestoSustado);
    // Code 97 belongs to two kinds. Reading it gives toRetornoProtestoSustado, while either
    // direction of the expenses kind still has to write "97", so a round trip from code to kind
    // and back is not a general rule.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoDespesasSustacaoProtesto), QStringLiteral("97"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, 15),
              QStringLiteral("15-Protestado"));
    // The looked-up code and the number inside the text differ: motive 67 is printed with "66-".
    // The expected value fixes that wording as it stands.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 67),
              QStringLiteral("66-Título/carne rejeitado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 85), QString());
    b.LayoutRemessa = c240;
    // The same motive number has another text once the format and the kind change, which is why
    // LayoutRemessa is set before each group of lookups.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 15),
              QStringLiteral("15-Título Excluído"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(17), toRetornoLiquidadoSemRegistro);
}
// The tables it shares with CrediSIS and other banks: every row as this layout words it, in
// both formats, and the CNAB 240 occurrence texts.
TEST_F(Amazonia, TabelasCompartilhadas) {
    for (TFxLayoutRemessa formato : {c400, c240}) {
        SCOPED_TRACE(formato == c240 ? "240" : "400");
        b.LayoutRemessa = formato;
        testing::ConfereMotivos(Banco(), toRetornoComandoRecusado, MotivosComandoRecusado400());
        testing::ConfereMotivos(Banco(), toRetornoDebitoTarifas, MotivosTarifas());
        testing::ConfereMotivos(Banco(), toRetornoLiquidado, MotivosLiquidacao400());
        testing::ConfereMotivos(Banco(), toRetornoRegistroConfirmado, MotivosConfirmacaoEntrada());
    }
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 1),
              QStringLiteral("01-Identificação inválida"));
    b.LayoutRemessa = c240;
    // Goes from code to kind and from kind to text, so a row fails if two codes fall on one kind
    // with different texts.
    for (const CodigoTexto& linha : TextosRetorno240AmazoniaCrediSIS()) {
        SCOPED_TRACE(linha.texto);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(linha.codigo)),
                  QString::fromUtf8(linha.texto));
    }
}

}  // namespace
}  // namespace banking
