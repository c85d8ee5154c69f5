/*
 * Exercises the CrediSIS layout in both directions, writing remittances and reading returns in the
 * 400 and 240 column formats, and compares the results with reference files, single fields or
 * expected refusals. The tests work on one TFxBoleto, b, which Preparar puts into a known state; a
 * test then adds titles, changes what its case needs and writes or reads. Loops over remittance
 * and return cases call Preparar again on each pass, because the beneficiary and the title list
 * would otherwise carry over. The last tests look codes up in the tables directly and need no
 * titles.
 */
#include "banking/credisis/core/fx_banco_credisis.h"

#include <gtest/gtest.h>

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
    return testing::ArquivoDeTeste("credisis/core", nome);
}

// Google Test builds a new fixture for each test, so b starts in the 400 format with the six-digit
// convênio; a test that wants another format or convênio calls Preparar itself.
class Credisis : public testing::TesteDeLeiauteComPagador {
protected:
    Credisis() { Preparar(c400); }

    // Registers the layout before SetTipoCobranca selects it and empties the title list, so it can
    // be called many times within one test. LeCedenteRetorno goes back to false so that the
    // beneficiary set here is the one a return file is held against.
    void Preparar(TFxLayoutRemessa formato, const char* convenio = "123456") {
        RegistrarLayoutCredisis();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // The reference files and the name cb100301.rem hold only while the clock stands still.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobCrediSIS);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QString::fromUtf8(convenio);
        c.Modalidade = QStringLiteral("19");
        c.ResponEmissao = tbCliEmite;
        c.CaracTitulo = tcSimples;
    }

    // Sets interest, fine, protest and a message together so that the reference files cover those
    // fields. The three reference remittances all contain this title, so a changed value here can
    // put each of them out of step.
    TFxTitulo& PrimeiroTitulo() {
        TFxTitulo& t = Titulo("09", "45");
        t.NumeroDocumento = QStringLiteral("1001");
        t.SeuNumero = QStringLiteral("1001");
        t.ValorMoraJuros = 0.05;
        t.DataMoraJuros = Dia(2025, 4, 11);
        t.PercentualMulta = 2;
        t.CodigoNegativacao = cnProtestarCorrido;
        // Derived from the due date, so the protest term stays ten days if the base title's due
        // date moves.
        t.SetDataProtesto(t.Vencimento() + 10);
        t.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
        return t;
    }

    // The caller picks the wallet and number, because the 400 test wants wallet 11 and the 240
    // test wallet 09.
    TFxTitulo& SegundoTitulo(const char* carteira, const char* nossoNumero) {
        TFxTitulo& t = Titulo(carteira, nossoNumero);
        testing::TituloDeEmpresa(t, Currency::FromRaw(123450000));
        t.SeuNumero = QStringLiteral("1002");
        return t;
    }
};

TEST_F(Credisis, DigitoNossoNumeroECodigoDeBarras) {
    Preparar(c400);
    // The expected digits fit modulo 11 with weights 2 and 3 from the right: number 1 gives 2, and
    // 11 - 2 = 9; number 45 gives 5 x 2 + 4 x 3 = 22, whose remainder 0 yields digit 1.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("09", "1")), QStringLiteral("9"));
    EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("09", "45")), QStringLiteral("1"));
    // 000006: sum 12, remainder 1.
    EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("09", "6")), QStringLiteral("0"));
    TFxTitulo& t = Titulo("09", "45");
    // Twenty digits: bank 097, a digit 1, agency 1234, convênio 123456 and the number filled to
    // six places, 000045.
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("09711234123456000045"));
    // The 44 digits are bank 097, currency 9, check digit 6, due date factor 1047, the amount
    // 0000015000 for 150.00, five zeros, and the twenty-digit field checked just above.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("09796104700000150000000009711234123456000045"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    EXPECT_EQ(Banco().MontarCampoCarteira(t), QStringLiteral("09/19"));
    // Without a modalidade the slash must go too, leaving the bare wallet.
    b.Cedente().Modalidade.clear();
    EXPECT_EQ(Banco().MontarCampoCarteira(t), QStringLiteral("09"));
}

TEST_F(Credisis, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    // Opening for writing creates the file on disk, and an empty one is enough to make the next
    // name move from 01 to 02.
    QFile f(pasta.filePath("cb100301.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

TEST_F(Credisis, Remessa400ConfereComArquivosDeReferencia) {
    b.Cedente().CaracTitulo = tcVinculada;
    // t1 is read again after the second title is made and the file written, so this reference must
    // stay valid through both.
    TFxTitulo& t1 = PrimeiroTitulo();
    TFxTitulo& t2 = SegundoTitulo("11", "2");  // a wallet the bank numbers
    t2.EspecieDoc = QStringLiteral("DS");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "credisis/core", "remessa400.rem"));
    // Writing keeps the title's instruction.
    EXPECT_EQ(t2.Instrucao1, QString());
    // The species must still be its letters after writing: a numeric code kept in the title would
    // spoil a second remittance.
    EXPECT_EQ(t1.EspecieDoc, QStringLiteral("DM"));

    // A seven-digit convênio has a reference file of its own. Preparar drops the two titles above
    // and puts CaracTitulo back to tcSimples, so neither reaches this file.
    Preparar(c400, "1234567");
    PrimeiroTitulo();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "credisis/core", "remessa400_longo.rem"));
}

TEST_F(Credisis, Remessa240ConfereComArquivoDeReferencia) {
    Preparar(c240);
    PrimeiroTitulo();
    TFxTitulo& t2 = SegundoTitulo("09", "46");
    t2.EspecieDoc = QStringLiteral("DS");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "credisis/core", "remessa240.rem"));
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("DS"));
    // Writing the same titles twice must give the same bytes, which fails if record counters keep
    // running or the first pass alters a title.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "credisis/core", "remessa240.rem"));
}

TEST_F(Credisis, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // Leaves the base title as it is, for cases that check what is written when a field was not
    // set.
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"400 sem multa", c400, nada, 3, 1, "5999000000000000000000"},
        {"400 multa com a data dada", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text is 5, 99, fine code 2, the date 150425 and then 2.5 with two
             // implied decimals in twelve places, 000000000250. With no fine the code is 9 and the
             // rest zeros.
             t.PercentualMulta = 2.5;
             t.DataMulta = Dia(2025, 4, 15);
         },
         3, 1, "5992150425000000000250"},
        {"400 protesto em 4 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // Four days after the due date put 04 in positions 157 to 158, and the second
             // instruction 1 is filled to 01 in the next two. The case after this one checks that
             // the same term leaves positions 392 to 393 blank.
             t.SetDataProtesto(t.Vencimento() + 4);
             t.Instrucao2 = QStringLiteral("1");
         },
         2, 157, "0401"},
        {"400 protesto em 4 dias sem dias no fim", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 4); }, 2, 392, "  "},
        {"400 desconto com data antiga", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The discount has an amount, yet its 1999 date is not written as 311299: the field
             // gets 777777 instead.
             t.ValorDesconto = Currency::FromInt(1);
             t.DataDesconto = Dia(1999, 12, 31);
         },
         2, 174, "777777"},
        {"400 carteira 17 emitida pelo banco", c400,
         [](TFxBoleto& b, TFxTitulo& t) {
             // When the bank issues, wallet 17 sends eleven zeros and a blank. Issued by the
             // client, the same field is 123456, 00001 and check digit 9; a four-digit convênio
             // leaves seven places for the number, giving 1234, 0000001 and 9.
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.SetCarteira(QStringLiteral("17"));
         },
         2, 63, "00000000000 "},
        {"400 carteira 17 emitida pelo cliente", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("17")); }, 2, 63,
         "123456000019"},
        {"400 convênio de 4 dígitos", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("1234"); }, 2, 63,
         "123400000019"},
        {"400 CEP sem o zero da frente", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"400 textos com acentos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"240 multa fixa", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // A fixed fine is code 1, followed by the date 11042025 and 3.00 as 300 in fifteen
             // places. This case sets no DataMulta itself.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;
         },
         5, 66, "111042025000000000000300"},
        {"240 sem multa", c240, nada, 5, 66, "000000000000000000000000"},
        {"240 juros de 1,50", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Code 1, the date as ddmmyyyy and 1.50 as 150 in fifteen places make up the 24
             // characters compared.
             t.ValorMoraJuros = 1.5;
             t.DataMoraJuros = Dia(2025, 4, 11);
         },
         3, 118, "111042025000000000000150"},
        {"240 protesto em dias úteis sem código", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // TipoDiasProtesto alone must be enough to send code 2 for working days, even with no
             // CodigoNegativacao.
             t.CodigoNegativacao = cnNenhum;
             t.TipoDiasProtesto = diUteis;
             t.SetDataProtesto(t.Vencimento() + 30);
         },
         3, 221, "2"},
        {"240 espécie DMI", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); }, 3, 107, "03"},
        {"240 espécie ME", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("ME"); }, 3, 107, "21"},
        {"240 CEP 01310-100", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("01310-100"); }, 4, 129,
         "01310100"},
        {"240 avalista CPF", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // An eleven-digit CPF goes out as kind 1 and is zero-filled to fifteen digits, with
             // the name right after it at position 170.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "1000052998224725CARLOS AVALISTA"},
        {"240 segundo desconto ausente", c240, nada, 5, 18,
         "0"
         "00000000"
         "000000000000000"},
    };
    // Order matters: Preparar discards what the last case changed, the title is made, the case
    // alters it, and only then is the remittance line taken. Number 1 explains the 1 and check
    // digit 9 that end the expected numbers.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato);
        TFxTitulo& t = Titulo("09", "1");
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

TEST_F(Credisis, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        // A fragment naming the field or positions at fault, so that a refusal for some other
        // reason does not pass the case.
        const char* mensagem;
    };
    // Some values are refused in one format only: DMI has no code in the 400 file but is 03 in the
    // 240 one, while a seven-digit convênio writes a 400 file and is refused here for 240. A
    // protest 120 days after the due date does not fit the limit of 99.
    const Caso casos[] = {
        {"400 espécie sem código", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "posições 148 a 149"},
        {"240 espécie sem código", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); },
         "posições 107 a 108"},
        {"400 instrução em conflito com o protesto", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             // The four-day protest asks for 04 in the same field, so a first instruction of 06
             // contradicts it.
             t.Instrucao1 = QStringLiteral("06");
             t.SetDataProtesto(t.Vencimento() + 4);
         },
         "primeira instrução"},
        {"400 protesto depois de 99 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"400 carteira não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("AB")); }, "carteira"},
        {"240 banco pré-emite", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "posições 61 a 62"},
        {"240 convênio de 7 dígitos no nosso número", c240,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("1234567"); },
         "convênio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato);
        TFxTitulo& t = Titulo("09", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Credisis, Retorno400NasDuasVariantes) {
    // The length of the convênio selects the record variant, and with it the width of the nosso
    // número and the place of the rejection reason.
    struct Variante {
        const char* arquivo;
        const char* convenio;
        const char* nossoNumero;
        const char* codigoLiquidacao;
        int posMotivo;
    };
    // With six digits the number comes back as convênio plus five digits, 123456 and 00045; with
    // seven it comes back as twenty digits, and the reason sits six positions further on.
    const Variante variantes[] = {
        {"a_retorno400.ret", "123456", "12345600045", "6", 81},
        {"b_retorno400.ret", "1234567", "00000000000000000045", "06", 87},
    };
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.arquivo);
        Preparar(c400, v.convenio);
        const QByteArray r400 = Fixture(v.arquivo);
        LerRetorno(r400);
        ASSERT_EQ(b.ListadeBoletos.Count(), 3);
        EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
        EXPECT_EQ(b.NumeroArquivo, 7);
        const TFxTitulo& pago = b.ListadeBoletos[0];
        EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
        EXPECT_EQ(pago.NossoNumero(), QString::fromUtf8(v.nossoNumero));
        EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
        EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
        EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
        EXPECT_EQ(pago.CodigoLiquidacao, QString::fromUtf8(v.codigoLiquidacao));
        EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
                  QStringList{QStringLiteral("01-Liquidação normal")});
        EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
        EXPECT_EQ(b.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
                  QStringList{QStringLiteral("63-DV do nosso número inválido")});
        EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoDespesasSustacaoProtesto);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo),
                  QStringLiteral("97-Despesas de Sustação de Protesto"));
        // The reading's wider nosso número is put back.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 6);

        struct Caso {
            const char* nome;
            QByteArray dados;
            const char* mensagem;
        };
        // Gives, for example, posições 81 a 82 for the first variant and 87 a 88 for the second.
        // The cases keep only a pointer into this array, so it has to outlive them.
        const QByteArray motivo = QByteArray("Linha 3, posições ") +
                                  QByteArray::number(v.posMotivo) + " a " +
                                  QByteArray::number(v.posMotivo + 1);
        // Each case damages one spot of a good file, by line and position from 1. The thirteen
        // characters put at 254 reach 266, which is the range the message must name.
        const Caso casos[] = {
            {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
            {"outra conta", Trocar(r400, 1, 32, "00054321"), "não correspondem aos dados"},
            {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
             "Linha 2, posições 254 a 266"},
            {"motivo não numérico", Trocar(r400, 3, v.posMotivo, "6A"), motivo.constData()},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Preparar(c400, v.convenio);
            EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
            // The width has to return to 6 after a refused file as well, or the next title would
            // be checked against the wider one.
            EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 6);
        }
    }
}

TEST_F(Credisis, Retorno240) {
    Preparar(c240);
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The 240 return yields just the six-digit number, without the convênio that the 400 file puts
    // in front.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000045"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("Por saldo")});
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.NumeroDocumento, QStringLiteral("000046"));  // blank: the nosso número
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Nosso numero invalido"),
                           QStringLiteral("Data de vencimento invalida")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro cedente", Trocar(r240, 1, 19, "11444777000161"), "CNPJ\\CPF do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"motivo não numérico", Trocar(r240, 5, 216, "1A"), "Linha 5, posições 216 a 217"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c240);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Credisis, TabelasDeCodigos) {
    for (TFxLayoutRemessa formato : {c400, c240}) {
        b.LayoutRemessa = formato;
        // Each two-digit code must yield a description, whether or not the table has a row for it.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
            EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
            // Codes without a kind of their own fall back to toRetornoOutrasOcorrencias, which
            // cannot lead back to a single code; for the other kinds the round trip must return
            // the same number.
            if (tipo != toRetornoOutrasOcorrencias) {
                EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
            }
        }
        // A kind the tables lack has no text, never the text of "02".
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAlteracaoSeuNumero), QString());
    }
    // The tables follow the format set in b at the moment of the call, so switching it needs no
    // new Preparar.
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(7), toRetornoLiquidadoPorConta);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoPorConta),
              QStringLiteral("07-Liquidação por Conta"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 67),
              QStringLiteral("66-Título/carne rejeitado"));
    b.LayoutRemessa = c240;
    // The 240 wording has a spaced en dash where the 400 texts have a plain hyphen, and the
    // comparison is exact.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06 – Liquidação"));
    // The same kind has texts with and without the code in front, so the prefix belongs to the row
    // and is not added by the lookup.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 14),
              QStringLiteral("14-Protestado"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 1),
              QStringLiteral("Por saldo"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaBaixar), QStringLiteral("50"));
}
// The tables it shares with Banco da Amazonia and other banks: every row as this layout words
// it in the format that reads it, and the CNAB 240 occurrence texts.
TEST_F(Credisis, TabelasCompartilhadas) {
    // Reasons are looked up by occurrence kind and format together, so each table is checked under
    // the format that reads it.
    Preparar(c400);
    testing::ConfereMotivos(Banco(), toRetornoComandoRecusado, MotivosComandoRecusado400());
    testing::ConfereMotivos(Banco(), toRetornoLiquidado, MotivosLiquidacao400());
    testing::ConfereMotivos(Banco(), toRetornoRegistroConfirmado, MotivosConfirmacaoEntrada());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 4),
              QStringLiteral("04-Valor do desconto inválido"));
    Preparar(c240);
    testing::ConfereMotivos(Banco(), toRetornoDebitoTarifas, MotivosTarifas());
    testing::ConfereMotivos(Banco(), toRetornoRegistroConfirmado, MotivosConfirmacaoEntrada());
    // Goes from code to kind and from kind to text, so two codes of this table that shared a kind
    // but not a text would fail.
    for (const CodigoTexto& linha : TextosRetorno240AmazoniaCrediSIS()) {
        SCOPED_TRACE(linha.texto);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(linha.codigo)),
                  QString::fromUtf8(linha.texto));
    }
}

}  // namespace
}  // namespace banking
