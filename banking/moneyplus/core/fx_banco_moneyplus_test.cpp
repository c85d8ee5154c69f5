/*
 * Tests the MoneyPlus layout end to end, in CNAB 400 and CNAB 240, through one boleto object that
 * the fixture fills with a known beneficiary and a fixed clock. Remittances are compared whole
 * with stored files, then field by field for single variations of a title, and bad input must be
 * refused with a message naming the field. Returns are read from stored files, and damaged copies
 * of the same files must be refused. The code tables are checked by round trips, by chosen
 * examples and by a digest of their answers. Since tests reuse the boleto object within loops,
 * each iteration prepares it again first.
 */
#include "banking/moneyplus/core/fx_banco_moneyplus.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// Reads a stored return file of this layout as raw bytes, so that a test can both load it and
// derive damaged copies from it.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("moneyplus/core", nome);
}

// The constructor leaves the object ready for CNAB 400, version 84, which is why tests of that
// format start without calling Preparar. A test of CNAB 240 or of another version calls it again
// with its own arguments.
class MoneyPlus : public testing::TesteDeLeiauteComPagador {
protected:
    MoneyPlus() { Preparar(); }

    // Brings the shared boleto object back to a known state, so it can be called any number of
    // times in one test. It empties the title list, which means titles are added after it and
    // references to earlier titles must not be used any more. The layout is registered before it
    // is selected, and the file version is set after the selection.
    void Preparar(TFxLayoutRemessa formato = c400, int versao = 84) {
        RegistrarLayoutMoneyPlus();
        b.ListadeBoletos.Clear();
        // Return files are to be checked against the beneficiary set below; the cases with another
        // company or account rely on this.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // Without a fixed clock, values taken from the current date would differ between runs and
        // the stored files could not match.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobMoneyPlus);
        b.Banco().SetLayoutVersaoArquivo(versao);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values are set after the helper has filled the beneficiary, so they stand whatever
        // it wrote. The expected barcode and the return files depend on them: agency 1234 and
        // account 1234567 both appear in the barcode.
        c.CodigoCedente = QStringLiteral("4567890");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.ResponEmissao = tbCliEmite;
    }

    // The two titles of the golden remittances: a person's with three message lines, interest,
    // a protest and a guarantor; a company's with a fixed fine, an NF-e key and one message line.
    void TitulosDasRemessas() {
        // Numbers 7 and 2 bring the special check digits into the golden files: 7 gives 0 and 2
        // gives P.
        TFxTitulo& t1 = Titulo("09", "7");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        t1.DataMulta = Dia(2025, 4, 11);
        t1.SetDataProtesto(t1.Vencimento() + 10);
        // Three lines make CNAB 400 write a message record "2" after the detail, while the single
        // line of the second title makes none.
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia"),
                                  QStringLiteral("Após 10 dias, protesto")};
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});
        TFxTitulo& t2 = Titulo("09", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
        t2.EspecieDoc = QStringLiteral("DS");
        t2.Mensagem = QStringList{QStringLiteral("Só uma linha")};
        // The 44-digit key agrees with the other fields: its digits 2503 are the year and month of
        // 10 March 2025, and its nine-digit number 000001234 is the note "1234". Change them
        // together.
        t2.ListaDadosNFe.push_back({QStringLiteral("35250311222333000181550010000012341000012345"),
                                    Dia(2025, 3, 10), QStringLiteral("1234"),
                                    Currency::FromRaw(123450000)});
    }
};

TEST_F(MoneyPlus, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // The digits follow modulus 11 over the carteira and the eleven-digit number, with weights 2
    // to 7 repeated from the right. With carteira 09 the 9 always adds 63: number 7 adds 14, and
    // 77 leaves 0, digit 0; number 2 adds 4, and 67 leaves 1, digit P; number 1 adds 2, and 65
    // leaves 10, digit 11 - 10 = 1.
    const Caso casos[] = {
        {"7", "0"},  // remainder 0
        {"2", "P"},  // remainder 1
        {"1", "1"}, {"3", "8"}, {"30000000001", "5"}, {"99999999999", "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("09", c.nossoNumero)),
                  QString::fromLatin1(c.digito));
    }
    TFxTitulo& t = Titulo("09", "2");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 1234567-8"));
    // An eleven-digit number above 2147483647 is taken whole.
    TFxTitulo& grande = Titulo("09", "30000000001");
    // The last 25 digits are the agency 1234, the carteira 09, the number 30000000001, the account
    // 1234567 and a closing 0. Before them, 0000015000 is the value of 150,00.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(grande),
              QStringLiteral("27492104700000150001234093000000000112345670"));
    b.Cedente().SetConta(QStringLiteral("12A4567"));
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // The valid account is restored first, so that the next exception can only come from the
    // carteira.
    b.Cedente().SetConta(QStringLiteral("1234567"));
    t.SetCarteira(QStringLiteral("A9"));
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

TEST_F(MoneyPlus, Remessa400ConfereComArquivosDeReferencia) {
    struct Caso {
        int versao;
        const char* arquivo;
    };
    // The standard detail; version 2 (bank code, species of its own table, the guarantor's
    // address record "7"); version 3 (the address message record after a protest).
    const Caso casos[] = {
        {84, "remessa400.rem"}, {2, "remessa400_v2.rem"}, {3, "remessa400_v3.rem"}};
    // Each version starts from a fresh Preparar, so its file holds just the two titles. A
    // deliberate change to what the remittance writes needs the stored files to change with it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Preparar(c400, c.versao);
        TitulosDasRemessas();
        EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "moneyplus/core", c.arquivo));
    }
}

TEST_F(MoneyPlus, Remessa240ConfereComArquivoDeReferencia) {
    // The format is switched before the titles are added, since Preparar would remove them.
    Preparar(c240);
    TitulosDasRemessas();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "moneyplus/core", "remessa240.rem"));
}

TEST_F(MoneyPlus, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        int versao;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"sem multa", c400, 84, [](TFxBoleto&, TFxTitulo&) {}, 2, 66, "00000"},
        // CodigoMulta is left at its default: MultaValorFixo decides.
        {"multa fixa de 2,00 sobre 100,00", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) {
             // The detail takes a percentage, so a fixed fine is converted: 2,00 over 100,00 is 2
             // %, written as 2 followed by 0200. On the usual value of 150,00 the result would not
             // be a round figure.
             t.SetValorDocumento(Currency::FromInt(100));
             t.MultaValorFixo = true;
             t.PercentualMulta = 2;
         },
         2, 66, "20200"},
        {"multa de 2,5 %", c400, 84, [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2,
         66, "20250"},
        {"emitido pelo banco", c400, 84,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 71,
         "000000000000"},
        {"CEP com máscara e sem o zero", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"desconto antes de 2000", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) {
             // The discount has a value, so the zeros can only come from the date: one before 2000
             // is written as no date.
             t.ValorDesconto = Currency::FromInt(1);
             t.DataDesconto = Dia(1999, 12, 31);
         },
         2, 174, "000000"},
        {"desconto com data", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.DataDesconto = Dia(2025, 4, 5); }, 2, 174, "050425"},
        {"uma linha de mensagem não tem registro 2", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "9"},
        {"duas linhas: a segunda no registro 2", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) {
             // The first line stays out of record "2", whose text starts with the second one right
             // after the record type, in capitals and without accents.
             t.Mensagem = QStringList{QStringLiteral("a"), QStringLiteral("Mãe")};
         },
         3, 1, "2MAE "},
        {"espécie em minúsculas", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dmi"); }, 2, 148, "03"},
        {"espécie de duas letras na versão 2", c400, 2,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XY"); }, 2, 148, "XY"},
        {"sem avalista não há registro 7", c400, 2, [](TFxBoleto&, TFxTitulo&) {}, 3, 1, "9"},
        {"espécie fora da tabela no CNAB 240", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XY"); }, 3, 107, "99"},
        {"multa fixa no segmento R", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) {
             // With MultaValorFixo set, PercentualMulta holds an amount. Segment R keeps it as
             // such: type 1, date 11042025, then 15 digits with two decimals, 200 for 2,00. The
             // percentage case below differs only in its type, 2.
             t.MultaValorFixo = true;
             t.PercentualMulta = 2;
         },
         5, 66, "111042025000000000000200"},
        {"multa percentual no segmento R", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 5, 66,
         "211042025000000000000200"},
        {"nome com acentos no segmento Q", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 4,
         34, "LUCIA PERA "},
        {"CEP com máscara no segmento Q", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 4, 129,
         "06029900"},
        {"emitido pelo banco no segmento P", c240, 84,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 3, 61, "11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato, c.versao);
        TFxTitulo& t = Titulo("09", "7");
        // The change is applied last, over the defaults of Preparar and Titulo, so it is what the
        // remittance sees.
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), c.formato == c240 ? 240 : 400, c.pos,
                                            c.esperado));
    }
}

// Input that cannot be written faithfully must stop the remittance. Some limits depend on the
// format or version: the species "XY" is refused here in version 84, while version 2 writes it as
// it is and CNAB 240 turns it into "99".
TEST_F(MoneyPlus, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        int versao;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira não numérica", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("A1")); }, "carteira"},
        {"agência não numérica", c400, 84,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetAgencia(QStringLiteral("12B4")); },
         "agência"},
        {"conta não numérica", c240, 84,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QStringLiteral("12A4567")); },
         "conta"},
        {"CEP de nove dígitos", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"espécie fora da tabela", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XY"); }, "espécie"},
        {"espécie de três letras na versão 2", c400, 2,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XYZ"); }, "espécie"},
        {"chave da NF-e curta", c400, 84,
         [](TFxBoleto&, TFxTitulo& t) {
             // Only the key is filled in, with 4 digits in place of 44, so the refusal has to come
             // from its length.
             t.ListaDadosNFe.push_back({QStringLiteral("3525"), 0, QString(), Currency()});
         },
         "chave da NF-e"},
        {"dias de protesto demais no CNAB 240", c240, 84,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"boleto pré-emitido no CNAB 240", c240, 84,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; }, "emissão"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c.formato, c.versao);
        TFxTitulo& t = Titulo("09", "7");
        c.preparar(b, t);
        // The expected text names the offending field, so a refusal for some other reason does not
        // pass as this one.
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(MoneyPlus, NomeDoArquivoComSeteDigitos) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // The folder is new and empty, so the seven-digit sequence starts at 0000001.
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb10030000001.rem"));
    QFile f(pasta.filePath("cb10030000001.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file just created takes the first name, so the next call must move on to 0000002 and not
    // overwrite it.
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb10030000002.rem"));
}

TEST_F(MoneyPlus, Retorno400) {
    // Kept unchanged for the whole test: each refused case below is a copy with one field
    // replaced.
    const QByteArray r400 = Fixture("retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000007"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // value(0) gives an empty string when the list has no reasons, so a missing reason fails the
    // comparison and does not index out of range.
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("00-Titulo pago com dinheiro"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Stops the test before the two indexed reads below if fewer reasons were found. Further
    // entries are allowed here, unlike in the CNAB 240 test, which compares the whole list.
    ASSERT_GE(recusado.DescricaoMotivoRejeicaoComando.size(), 2);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[0], QStringLiteral("Nosso numero duplicado"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[1], QStringLiteral("Nosso numero invalido"));
    const TFxTitulo& baixa = b.ListadeBoletos[2];
    EXPECT_EQ(baixa.OcorrenciaOriginal.Tipo, toRetornoBaixaRejeitada);
    EXPECT_EQ(baixa.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Bank, company and account are checked in turn. In the last case an X replaces the 1 of
    // 0000000015100, the 151,00 received: the 13 characters from 254 end at 266, the range the
    // message must give, and the value must not be read as zero.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000000000054321"),
         "Código da Empresa do arquivo inválido"},
        {"outra conta", Trocar(r400, 2, 30, "7654321"), "não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the title list, so pago, recusado and baixa must not be used from here on.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(MoneyPlus, Retorno240) {
    // The fixture starts in CNAB 400, so the format has to change before the file is read.
    Preparar(c240);
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000007"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("Nosso numero duplicado"),
                           QStringLiteral("Nosso numero invalido")}));
    // Code 20 confirms the same instruction as 46 and is described by its text.
    const TFxTitulo& sustado = b.ListadeBoletos[2];
    EXPECT_EQ(sustado.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(sustado.OcorrenciaOriginal.Tipo),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Here the received value has 15 characters, so damage starting at 78 is reported as positions
    // 78 to 92.
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "237"), "banco diferente"},
        {"outra empresa", Trocar(r240, 1, 19, "45298617000173"), "não corresponde"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar(c240);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(MoneyPlus, TabelasDeCodigos) {
    for (TFxLayoutRemessa formato : {c400, c240}) {
        Preparar(formato);
        // Goes through all two-digit codes, listed or not, in both formats, so a row added to a
        // table is covered without a new case.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
            // A code given a kind but no text fails here; an unlisted code passes through the
            // fixed text of other occurrences.
            EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
            // A kind must lead back to the code it came from. Two cases cannot: an unlisted code,
            // whose kind answers "02", and 20, which answers 46 in CNAB 240. Another pair of codes
            // sharing one kind would fail here.
            if (tipo != toRetornoOutrasOcorrencias && codigo != 20) {
                EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
            }
        }
    }
    // The two formats read some codes apart.
    Preparar(c400);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(24), toRetornoEntradaRejeitaCEPIrregular);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    // A kind the active table lacks answers "02" and has no text, never the text of "02".
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), QString());
    Preparar(c240);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(24), toRetornoRetiradoDeCartorio);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46"));
    // This kind is code 15 in CNAB 400, but CNAB 240 uses 15 for another one and has no row for
    // it.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QString());

    struct Motivo {
        TFxTipoOcorrencia tipo;
        int codigo;
        const char* texto;
    };
    // The number in a text need not be the reason asked for: 77 of a rejected write-off reads
    // "70-". Reasons without a text of their own get a generic one built from the number, with at
    // least two digits: 5 gives "05 - Outros Motivos" and 123 gives "123 - Outros Motivos".
    const Motivo motivos[] = {
        {toRetornoBaixaRejeitada, 77,
         "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoRegistroConfirmado, 76,
         "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
         "retorno para as empresas cadastradas nessa condição"},
        {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoLiquidado, 5, "05 - Outros Motivos"},
        {toRetornoTituloEmSer, 123, "123 - Outros Motivos"},
    };
    for (const Motivo& m : motivos) {
        SCOPED_TRACE(m.texto);
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo),
                  QString::fromUtf8(m.texto));
    }

    struct Movimento {
        TFxLayoutRemessa formato;
        TFxTipoOcorrencia tipo;
        const char* codigo;
    };
    // The same kind is asked in both formats where the answers differ. "01" appears twice with
    // different meanings: for a registration in CNAB 240, and for a kind that CNAB 400 lacks.
    const Movimento movimentos[] = {
        {c400, toRemessaCancelarInstrucaoProtesto, "19"},
        {c240, toRemessaCancelarInstrucaoProtesto, "11"},
        {c400, toRemessaAlterarValorTitulo, "20"},
        {c240, toRemessaDispensarMulta, "15"},
        {c400, toRemessaDispensarMulta, "01"},
        {c240, toRemessaRegistrar, "01"},
    };
    for (const Movimento& m : movimentos) {
        SCOPED_TRACE(m.codigo);
        Preparar(m.formato);
        EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(m.tipo), QLatin1String(m.codigo));
    }
    // The format left by the last case above does not matter, as this lookup reads one table for
    // both.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(55), toRemessaRegistrar);
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(MoneyPlus, RespostasDasTabelasDeCodigos) {
    // A digest shows only that some answer changed, not which one. Find the changed rows and
    // confirm that they are intended before storing a new value; each format has its own.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c400),
              "a9325a25f1c1271f0fbc8de2e488ae15d02e80fafe26497c3d60d5499d68cf74");
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240),
              "1f3a285d4b13e4ce975f1fb2d34f81cdcedf028c5f2ec45d787ebc8019800868");
}

}  // namespace
}  // namespace banking
