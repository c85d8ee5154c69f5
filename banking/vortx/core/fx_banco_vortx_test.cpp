/*
 * Checks the Vórtx layout through its public calls: digits, barcode, file name, CNAB 400
 * remittance and CNAB 400 return. Each test starts from the settings that Preparar puts in the
 * shared boleto b, adds titles with Titulo, then calls the layout directly or goes through whole
 * files, some of them stored as references. The case tables change one thing in that state, so
 * Preparar runs again before each case, and titles are created after it because it clears the
 * list. Refusals in the tables are matched by part of their message, so rewording a message in the
 * layout breaks these tests.
 */
#include "banking/vortx/core/fx_banco_vortx.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// GoogleTest builds a new fixture for each test, so the constructor gives each one fresh state.
// Preparar stays a separate method so that a loop can return to that state in the middle of a
// test.
class Vortx : public testing::TesteDeLeiauteComPagador {
protected:
    Vortx() { Preparar(); }

    // Resets what the cases change: titles, layout, file name and prefix, test mode and
    // beneficiary. A new case that changes another field of b needs it reset here too, or the
    // change leaks into the next case. A title reference taken before this call must not be used
    // after it.
    void Preparar() {
        // The registration comes before SetTipoCobranca, so that choosing cobBancoVortx finds this
        // layout in place.
        RegistrarLayoutVortx();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        b.NomeArqRemessa.clear();
        b.PrefixArqRemessa.clear();
        b.Homologacao = false;
        // A fixed clock keeps dates the same from run to run; the file name test expects 100325
        // from it.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoVortx);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // Agency 1234, account 12345 and account digit 6 are the numbers from which the free
        // field, file name and printed code expected below are built.
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.CodigoCedente = QStringLiteral("123456");
        c.CodigoTransmissao = QStringLiteral("12345678901234567890");
        // With tbCliEmite the beneficiary numbers the titles, so an empty nosso número is refused;
        // the bank-issued case changes this field.
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Vortx, DigitosECodigoDeBarras) {
    // Weights 9, 8, 7 on 3, 2, 1: 50, remainder 6.
    TFxTitulo& t = Titulo("109", "123");
    EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QStringLiteral("6"));
    // The printed form pads 123 to 11 digits before the hyphen. The zeros on the left add nothing
    // to the weighted sum, so the digit is still 6.
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000123-6"));
    struct Caso {
        const char* digitos;
        const char* modulo;
    };
    // A single digit takes weight 9: 1 gives 9, 6 gives 54 with remainder 10, which becomes 0, and
    // 2 gives 18 with remainder 7.
    const Caso casos[] = {{"00000000000", "0"}, {"1", "9"}, {"6", "0"}, {"2", "7"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos);
        EXPECT_EQ(TFxBancoVortx::CalcularModulo11(QString::fromUtf8(c.digitos)),
                  QString::fromUtf8(c.modulo));
    }
    // The barcode digit takes "1" where the remainder digit is "0".
    EXPECT_EQ(Banco().CalcularDVCodigoBarras(QStringLiteral("00000000000")), QStringLiteral("1"));
    // The 25 digits are the agency 1234, the account with its digit padded to 10 (0000123456) and
    // the nosso número padded to 11.
    EXPECT_EQ(Banco().DefineCampoLivreCodigoBarras(t), QStringLiteral("1234000012345600000000123"));
    const QString barras = b.Banco().MontarCodigoBarras(t);
    EXPECT_TRUE(barras.startsWith(QStringLiteral("3109")));
    // The digit sits at index 4, right after 3109. Computing it again over the other digits must
    // give the same one.
    EXPECT_EQ(barras.mid(4, 1), Banco().CalcularDVCodigoBarras(barras.left(4) + barras.mid(5)));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/12345-6"));
    // An account that is no number is refused naming the field.
    b.Cedente().ContaDigito = QStringLiteral("X");
    EXPECT_THROW(Banco().DefineCampoLivreCodigoBarras(t), EFxBoleto);
}

TEST_F(Vortx, NomeDoArquivoDeRemessa) {
    // The counter in the name depends on the files already in the folder, so the test works in one
    // of its own, removed when the object goes.
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    const QDir dir(pasta.path());
    // CVX, the date 100325, the account padded to nine digits (000012345), then counter 01.
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), dir.filePath("CVX10032500001234501.REM"));
    QFile f(dir.filePath("CVX10032500001234501.REM"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The empty file created above is enough to take 01, so the next name gets 02.
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), dir.filePath("CVX10032500001234502.REM"));
    b.Homologacao = true;
    // Test mode changes the extension to TST. No such file exists yet, so the counter is back at
    // 01 although 01.REM is there.
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), dir.filePath("CVX10032500001234501.TST"));
    b.PrefixArqRemessa = QStringLiteral("../x");
    EXPECT_THROW(Banco().CalcularNomeArquivoRemessa(), EFxBoleto);
}

TEST_F(Vortx, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("109", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.CodigoMoraJuros = cjValorDia;
    t1.ValorMoraJuros = 0.05;
    // FromRaw counts ten-thousandths, so 105000 is 10.50.
    t1.ValorDesconto = Currency::FromRaw(105000);
    t1.DataDesconto = Dia(2025, 4, 5);
    t1.Mensagem = QStringList{QStringLiteral("Não receber"), QStringLiteral("após")};
    TFxTitulo& t2 = Titulo("109", "2");
    // 123450000 raw is 12345.00, of which the fine below is 0.20 %.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral("DS");
    t2.Instrucao1 = QStringLiteral("6");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "vortx/core", "remessa400.rem"));
    // Issued by the bank, a title without number goes as zeros.
    Preparar();
    b.Cedente().ResponEmissao = tbBancoEmite;
    Titulo("109", "0");
    // From position 71: eleven zeros for the number, one for its digit, ten blanks, and a 1 at
    // position 93.
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, 71, "000000000000          1"));
}

TEST_F(Vortx, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // Positions count from 1. The fine at 66 is a 2 and then the rate in four digits with two
    // decimals, so 2 % is 20200, while no fine gives five zeros. Text loses its accents and goes
    // in capitals. The city has ten positions, which is why SAO JOSE D runs straight into the
    // state SP.
    const Caso casos[] = {
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 66, "20200"},
        // A fixed amount goes as its share of the document: 5.00 on 200.00 is 2.50 %.
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.SetValorDocumento(Currency::FromInt(200));
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         66, "20250"},
        {"sem multa", nada, 66, "00000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 327,
         "06029900"},
        {"cidade longa e acentuada",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Cidade = QStringLiteral("São José dos Campos"); },
         335, "SAO JOSE DSP "},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 235,
         "JOAO AVILA "},
        {"mensagem de duas linhas",
         [](TFxBoleto&, TFxTitulo& t) {
             // The lines are joined by a blank and cut to the 12 positions 315 to 326, since the
             // CEP starts at 327; the last word is lost.
             t.Mensagem = QStringList{QStringLiteral("Um"), QStringLiteral("dois três quatro")};
         },
         315, "UM DOIS TRES"},
        {"desconto de 10,50",
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text is the date 050324 and then 1050 cents in 13 digits.
             t.ValorDesconto = Currency::FromRaw(105000);
             t.DataDesconto = Dia(2024, 3, 5);
         },
         174, "0503240000000001050"},
        {"espécie DM", nada, 148, "01A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("109", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, c.pos, c.esperado));
    }
}

TEST_F(Vortx, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Each case spoils one thing in a setup that is otherwise accepted, so the refusal can be
    // traced to that one change.
    const Caso casos[] = {
        {"documento com letras", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("A1"); },
         "Para o banco Vórtx o campo Número documento pode conter apenas números"},
        {"juros mensais", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 2;
         },
         "os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia]."},
        {"desconto sem data", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.ValorDesconto = Currency::FromInt(1); },
         "informe a propriedade \"DataDesconto\""},
        {"pagador sem tipo", c400, [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pNenhum; },
         "\"Sacado.Pessoa\" são: [pFisica, pJuridica]."},
        {"baixa", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; },
         "não aceita a ocorrência de remessa"},
        {"cedente emite sem nosso número", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QString()); },
         "nosso número (posições 71 a 81)"},
        {"conta vazia", c400, [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QString()); },
         "Conta não informada"},
        {"espécie de uma letra", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("X"); },
         "espécie do documento (posições 148 e 149)"},
        {"espécie de três letras", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "CNAB240 não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts c400 back.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("109", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Vortx, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("vortx/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 4);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The title keeps the 11 digits without the check digit.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The document's 150.00 plus 1.00 of interest make the 151.00 received.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("14")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO "
                                         "BANCO OU FORA DA FAIXA")});
    // A settlement at the notary's is read as such.
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoLiquidadoEmCartorio);
    // Only codes 02, 03, 06 and 07 have a text.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(pago.OcorrenciaOriginal.Tipo),
              QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(recusado.OcorrenciaOriginal.Tipo),
              QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente),
              QStringLiteral("07-Baixa Simples"));
    // The kind for no occurrence takes the text of code 02, not an empty one.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum),
              QStringLiteral("02-Entrada Confirmada"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar overwrites text at a line and position counted from 1. An X in place of a digit of
    // the 151.00 received must stop the read, because a settled amount cannot quietly become
    // another value.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        // The detail of another account is named, not the first one.
        {"outra conta", Trocar(r400, 3, 31, "7654321"),
         "Agencia: 1234 \\ Conta: 7654321 do arquivo não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar();
    b.LeCedenteRetorno = true;
    // Account 1 differs from the file's, so the read would be refused if it were still compared.
    // The file's account replaces it, with its leading zeros.
    b.Cedente().SetConta(QStringLiteral("1"));
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("000012345"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
}

}  // namespace
}  // namespace banking
