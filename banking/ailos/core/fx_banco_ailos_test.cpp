/*
 * Checks the Ailos layout from nosso número and barcode, through CNAB 400 and 240 remittances, to
 * the reading of returns and the code tables. The fixture fills one slip object, `b`, with a known
 * beneficiary and a fixed clock; tests then add titles, generate or read a file, and compare whole
 * files with stored references or single fields by line and position. Tests that change `b` case
 * by case prepare it again before each change, so that one case does not leak into the next.
 * Refused input is recognised by a fragment of the message it must raise.
 */
#include "banking/ailos/core/fx_banco_ailos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("ailos/core", nome);
}

// The constructor leaves the fixture ready for CNAB 400, so a test calls Preparar itself only for
// the other format, another bank type or a fresh start. gtest builds a new fixture object for each
// test.
class Ailos : public testing::TesteDeLeiauteComPagador {
protected:
    Ailos() { Preparar(c400); }

    // Brings `b` back to a known state and can be called repeatedly within a test. It empties the
    // title list, so titles must be created after it. The account 12345 with digit 6 is the 123456
    // seen in the expected nosso números; the convênio has the same digits but is a separate field
    // of the barcode.
    void Preparar(TFxLayoutRemessa formato, TFxTipoCobranca tipo = cobBancoAilos) {
        // The layout is registered before SetTipoCobranca below selects the bank by its type.
        RegistrarLayoutAilos();
        b.ListadeBoletos.Clear();
        // While this is off, reading a return leaves the beneficiary set below as it is;
        // Retorno400 switches it on to test the opposite.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // Dates taken from the real clock would change from run to run, and the generated files
        // could then not match stored references.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(tipo);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("123456");
        c.Modalidade = QStringLiteral("19");
        c.ResponEmissao = tbCliEmite;
    }

    // The first title of the golden files: 150.00 due on 10 April 2025, interest of 0.05 a
    // day from the 11th, a fine of 2 %, protest 5 days after the due date and a message.
    TFxTitulo& PrimeiroTitulo() {
        TFxTitulo& t = Titulo("01", "2");
        t.NumeroDocumento = QStringLiteral("1001");
        t.SeuNumero = QStringLiteral("1001");
        t.CodigoMoraJuros = cjValorDia;
        t.ValorMoraJuros = 0.05;
        t.DataMoraJuros = Dia(2025, 4, 11);
        t.PercentualMulta = 2;
        t.CodigoNegativacao = cnProtestarCorrido;
        // The protest is given as a date, 10 April plus 5 days being 15 April. Setting only
        // DiasDeProtesto is not equivalent: a case in CamposDaRemessa does that and gets zero days
        // in the file.
        t.SetDataProtesto(t.Vencimento() + 5);
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                 QStringLiteral("Juros de R$ 0,05 ao dia")};
        return t;
    }

    // Gives the golden files a second title with another carteira, number and payer, so that a
    // value carried over from the first detail would show. It must be created after the first, as
    // the reference files fix the order of the records.
    TFxTitulo& SegundoTitulo() {
        TFxTitulo& t = Titulo("17", "3");
        // The raw amount counts ten-thousandths, so 123450000 is 12345.00.
        testing::TituloDeEmpresa(t, Currency::FromRaw(123450000));
        t.SeuNumero = QStringLiteral("1002");
        t.CodigoDesconto = cdValorFixo;
        return t;
    }
};

TEST_F(Ailos, NossoNumeroDigitoECodigoDeBarras) {
    struct Caso {
        const char* conta;
        const char* nossoNumero;
        const char* composto;
        // Null leaves the digit unchecked for that case.
        const char* digito;
    };
    // The composed number is the account with its digit, zero-filled to 8, then the title's number
    // in 9: 12345, 6 and 2 give 00123456 and 000000002. Weights run from the right, 9 down to 2
    // and again from 9; the sum 151 leaves 8 modulo 11, and that remainder is the digit. Number 1
    // takes 9 off the sum: 142 leaves 10, which is not a single digit and becomes 1. The
    // seven-digit account fills its 8 places exactly.
    const Caso casos[] = {
        {"12345", "2", "00123456000000002", "8"},  // weighted sum 151
        {"12345", "1", "00123456000000001", "1"},  // remainder 10
        {"1234567", "2", "12345676000000002", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.composto);
        Preparar(c400);
        b.Cedente().SetConta(QString::fromUtf8(c.conta));
        TFxTitulo& t = Titulo("01", c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.composto));
        if (c.digito != nullptr) {
            EXPECT_EQ(Banco().CalcularDigitoVerificador(t), QString::fromUtf8(c.digito));
        }
    }
    Preparar(c400);
    TFxTitulo& t = Titulo("01", "2");
    // Read in parts: bank 085, currency 9, check digit 2, due factor 1047, value 0000015000, then
    // the free field of 25 digits: convênio 123456, the 17-digit nosso número and carteira 01. The
    // factor restarted at 1000 on 22 February 2025, and 10 April is 47 days later.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("08592104700000150001234560012345600000000201"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    EXPECT_EQ(Banco().GetLocalPagamento(),
              QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos."));

    // Cecred titles are the same layout.
    Preparar(c400, cobBancoCECRED);
    EXPECT_EQ(Banco().Nome(), QStringLiteral("AILOS"));
}

TEST_F(Ailos, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // Asking for a name does not create the file, so the sequence stays at 01 until a file of that
    // name exists in the folder.
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    QFile f(pasta.filePath("cb100301.rem"));
    // Opening for writing creates the file, and its presence is enough to move the sequence on to
    // 02. The assertion stops the test here if that fails, since the next expectation would mean
    // nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

TEST_F(Ailos, Remessa400ConfereComArquivoDeReferencia) {
    PrimeiroTitulo();
    TFxTitulo& t2 = SegundoTitulo();
    t2.EspecieDoc = QStringLiteral("DS");
    t2.CaracTitulo = tcVinculada;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "ailos/core", "remessa400.rem"));
}

TEST_F(Ailos, Remessa240ConfereComArquivoDeReferencia) {
    Preparar(c240);
    // This reference is read again after the second title is added and the file written, so the
    // test relies on titles staying in place when the list grows.
    TFxTitulo& t1 = PrimeiroTitulo();
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = SegundoTitulo();
    t2.EspecieDoc = QStringLiteral("NP");
    t2.PercentualMulta = 0;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "ailos/core", "remessa240.rem"));
    // Writing keeps the title's species; a second file counts only its own titles.
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "ailos/core", "remessa240.rem"));
}

TEST_F(Ailos, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"400 sem multa: uma linha", c400, nada, 3, 1, "9"},
        {"400 multa percentual com a data dada", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Expected text in parts: record type 5, 99, code 2 for a percentage, date 150425,
             // then 2.50 as 250 in 12 digits.
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 15);
         },
         3, 1, "5992150425000000000250"},
        {"400 multa fixa: o valor", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Same record with code 1, and PercentualMulta read as money: 7.50 becomes 750. No
             // date is given in the case, and 110425 is the day after the due date.
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         3, 1, "5991110425000000000750"},
        {"400 CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"400 espécie sem código", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 2, 148, "00"},
        {"400 baixa: instrução 44", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2, 157,
         "44"},
        {"400 textos com acentos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"400 pagador CNPJ", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         2, 219, "0211444777000161"},
        {"240 sem multa nem mensagem: P e Q", c240, nada, 5, 8, "5"},
        {"240 multa fixa: o valor", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 7.5;
         },
         5, 66, "111042025000000000000750"},
        {"240 multa percentual cobrada em valor", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The file receives an amount even though the fine is set as a percentage: code 1,
             // date 12042025 and 3.00 as 300 in 15 digits.
             t.CodigoMulta = cmPercentual;
             t.PercentualMulta = 2;  // 3.00 of 150.00
             t.DataMulta = Dia(2025, 4, 12);
         },
         5, 66, "112042025000000000000300"},
        {"240 juros de taxa mensal sem valor", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // A monthly rate without a value goes out as code 3 followed by eight zeros, so the
             // interest date given here is dropped.
             t.CodigoMoraJuros = cjTaxaMensal;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         3, 118, "300000000"},
        {"240 protesto não posterior ao vencimento", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // DiasDeProtesto alone does not count: with no protest date after the due date, the
             // field is code 1 and days 00.
             t.CodigoNegativacao = cnProtestarCorrido;
             t.DiasDeProtesto = 5;
         },
         3, 221, "100"},
        {"240 avalista CNPJ", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173FABRICA AVALISTA SAO LUIS LTDA"},
        {"240 sem avalista", c240, nada, 4, 154, "0000000000000000"},
        {"240 CEP com máscara", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 4, 129,
         "06029900"},
        {"240 mensagem de 250 caracteres: as 200 primeiras", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The text is 199 letters a, then b, c and 49 letters d. Character 199 falls on
             // position 217 and character 200 on 218, so A and B in capitals followed by blanks
             // prove that c and the rest were cut.
             t.Mensagem = QStringList{QString(199, QChar('a')) + QStringLiteral("bc") +
                                      QString(49, QChar('d'))};
         },
         5, 217, "AB   "},
        {"240 banco emite", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 3, 61, "11"},
        {"240 nome da empresa com acento", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Nome = QStringLiteral("Pão & Cia"); }, 2, 74,
         "PAO & CIA "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato);
        TFxTitulo& t = Titulo("01", "2");
        // The change runs after the title exists and before Linha is asked for the record, so it
        // can alter slip and title alike and still reach the file.
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

TEST_F(Ailos, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The first case joins account 12345678 and digit 6 into nine digits, one more than the nosso
    // número reserves for them. The expected texts name the field or its positions, so a refusal
    // for some other reason does not pass.
    const Caso casos[] = {
        {"conta e dígito de mais de 8 dígitos", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QStringLiteral("12345678")); },
         "conta e dígito no nosso número"},
        {"protesto 120 dias depois do vencimento", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"carteira não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("AB")); }, "carteira"},
        {"banco pré-emite", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "posições 61 a 62"},
        {"convênio de 7 dígitos no código de barras", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("12345678"); },
         "convênio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato);
        // The title is created while the account is still valid, so that the refusal comes from
        // generating the remittance and not from creating the title, as it does in the block
        // further down.
        TFxTitulo& t = Titulo("01", "2");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // Without an account no nosso número can be composed.
    Preparar(c400);
    b.Cedente().SetConta(QString());
    try {
        Titulo("01", "2");
        // Reached only when no exception is thrown. Creating the title must already fail, before
        // any file is generated, and the whole message is compared, not a fragment.
        ADD_FAILURE() << "nosso número aceito sem conta";
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    }
}

TEST_F(Ailos, Retorno400) {
    const QByteArray r400 = Fixture("retorno400.ret");
    LerRetorno(r400);
    // The indexes below need three titles, so a wrong count ends the test instead of reading past
    // the list.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00123456000000002"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("06"));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("01-Liquidação normal")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("80-Nosso número inválido")});
    EXPECT_EQ(b.ListadeBoletos[2].DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Por meio magnético")});
    // The beneficiary is taken from the file only when asked.
    EXPECT_EQ(b.Cedente().CodigoCedente, QString());

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Each damaged file is the good one with a single stretch replaced at a line and position
    // counted from 1. The 13 characters put at 306 end at 318, which is the range the message must
    // report.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("54321")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 306, "00000000X5100"), nada,
         "Linha 2, posições 306 a 318"},
        {"motivo não numérico", Trocar(r400, 3, 87, "8A"), nada, "Linha 3, posições 87 a 88"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c400);
        // Runs after Preparar, which would otherwise put the account 12345 back and undo the case.
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }

    Preparar(c400);
    // Set after Preparar, which switches it off.
    b.LeCedenteRetorno = true;
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("000007"));
}

TEST_F(Ailos, Retorno240) {
    Preparar(c240);
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    // Code 76 is a liquidation.
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(pago.OcorrenciaOriginal.Tipo),
              QStringLiteral("06-Liquidação"));
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00123456000000002"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("03-Liquidação no Guichê de Caixa em Dinheiro")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // Both reasons of one refusal are expected, in this order.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número Inválido"),
                           QStringLiteral("16-Data de Vencimento Inválida")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // The second case puts another CNPJ in the file header, against the beneficiary Preparar set.
    // The damaged amount has 15 characters, hence positions 78 to 92.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro cedente", Trocar(r240, 1, 19, "11444777000161"),
         "do arquivo não corresponde aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c240);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Ailos, TabelasDeCodigos) {
    for (TFxLayoutRemessa formato : {c400, c240}) {
        b.LayoutRemessa = formato;
        // Goes through every two-digit code, known to the bank or not: each must map to some type
        // that has a description, so a return never shows an occurrence without text.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            EXPECT_FALSE(
                Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        }
    }
    // The tables follow LayoutRemessa at the time of the call, so changing it is enough and no new
    // Preparar is needed. Occurrence 15 has a text in the 400 layout and an empty one in the 240.
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio),
              QStringLiteral("15-Liquidação em Cartório"));
    // A reason that is not in the table gives a general text for its occurrence, without the
    // number, instead of an empty one.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 2),
              QStringLiteral("Recusado, Motivo não mapeado"));
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 20),
              QStringLiteral("20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDevolvidoPeloCartorio, 69),
              QStringLiteral("Devolvido Cartorio, retorno não mapeado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 94),
              QStringLiteral("94-Código da Carteira inválido para envio e-mail."));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("07"));
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto),
              QStringLiteral("10"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(32), toRemessaCancelarDesconto);
}

// The CNAB 240 reasons it shares with BTG Pactual and other banks, row for row.
TEST_F(Ailos, MotivosCompartilhados240) {
    Preparar(c240);
    testing::ConfereMotivos(Banco(), toRetornoDebitoTarifas, MotivosTarifas());
    testing::ConfereMotivos(Banco(), toRetornoLiquidado, MotivosLiquidacao240());
    // Write-offs are checked against the same table as liquidations, so a row changed there
    // affects both.
    testing::ConfereMotivos(Banco(), toRetornoBaixado, MotivosLiquidacao240());
}

}  // namespace
}  // namespace banking
