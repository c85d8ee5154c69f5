/*
 * Tests the Alfa layout from end to end: the digit of the nosso número and the barcode, the CNAB
 * 400 remittance, the reading of a return and the code tables. The fixture registers the layout
 * and fills in a known beneficiary, and the expected strings are built on those values. Tests that
 * run through a list of cases call Preparar() again for each one, so that a change made by one
 * case does not reach the next. The full remittance and the return work with files under
 * alfa/core, while single fields are checked by line and position.
 */
#include "banking/alfa/core/fx_banco_alfa.h"

#include <gtest/gtest.h>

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

// Gives the file as bytes, so that the return test can both read it whole and make altered copies
// of it.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("alfa/core", nome);
}

// The boleto b and helpers such as Titulo(), Banco(), Remessa() and LerRetorno() come from the
// base class; this class adds the state that makes them work on the Alfa layout.
class Alfa : public testing::TesteDeLeiauteComPagador {
protected:
    Alfa() { Preparar(); }

    // Can be called again within a test to go back to the starting state. It empties the title
    // list, so a case must create its title after this call and not keep one from before.
    void Preparar(TFxLayoutRemessa formato = c400) {
        // Comes before SetTipoCobranca, which selects cobBancoAlfa and needs the layout in place
        // by then.
        RegistrarLayoutAlfa();
        b.ListadeBoletos.Clear();
        // With this off, the reading compares the company and account in the file with the
        // beneficiary below instead of taking them over. The cases "outra empresa" and "outra
        // conta" depend on it.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // A fixed clock keeps the dates written in the remittance equal to those in the reference
        // file.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoAlfa);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // Fills in the shared test data first, so that the Alfa values set below it are the ones
        // that stay.
        testing::BeneficiarioDeTeste(c);
        c.CodigoCedente = QStringLiteral("12345");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("123456"));
        c.ContaDigito = QStringLiteral("7");
        c.Operacao = QStringLiteral("op1");
        // The client issues the boleto by default, so the number goes into the remittance; a case
        // in CamposDaRemessa switches to issue by the bank and expects zeros there.
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Alfa, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* digito;
    };
    // With weights 2 to 7 from the right, "09" and 45 give 5x2 + 4x3 + 9x7 = 85, remainder 8,
    // digit 11 - 8 = 3. Wallet 21 adds nothing: 46 gives 24, remainder 2, digit 9. For "09" and 2
    // the sum is 67, remainder 1, digit 0. Wallet 11 also counts as "00": 1x2 leaves 2, digit 9.
    const Caso casos[] = {
        {"09", "45", "3"},  // over "09" and the number
        {"21", "46", "9"},  // over "00" and the number
        {"09", "2", "0"},   // remainder 1: "0", not "P"
        {"11", "1", "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo(c.carteira, c.nossoNumero)),
                  QString::fromLatin1(c.digito));
    }
    TFxTitulo& t = Titulo("09", "45");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000045-3"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/01234567"));
    const QString barras = b.Banco().MontarCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4), QStringLiteral("0259"));
    // The free field begins at index 19: agency 1234, wallet 09, the number in ten digits, its
    // digit 3, account 123456 with its digit 7, and a closing 0.
    EXPECT_EQ(barras.mid(19), QStringLiteral("1234090000000045312345670"));
    EXPECT_EQ(b.Banco().LocalPagamento(),
              QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento."));

    // Above 2147483647 the number is taken whole; eleven significant digits do not fit the
    // ten of the free field.
    TFxTitulo& grande = Titulo("09", "3000000001");
    // Index 25 is the start of the number: 19 positions before the free field, then 4 of agency
    // and 2 of wallet.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(grande).mid(25, 10), QStringLiteral("3000000001"));
    TFxTitulo& onze = Titulo("09", "12345678901");
    // A try block and not EXPECT_THROW, because the message matters too: it must name the nosso
    // número as the field at fault.
    try {
        b.Banco().MontarCodigoBarras(onze);
        ADD_FAILURE() << "eleven digits accepted";
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("nosso número")))
            << e.Mensagem().toStdString();
    }
    // Kept for the end, since it spoils the account that the barcodes of all titles in this test
    // share.
    b.Cedente().SetConta(QStringLiteral("12A456"));
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

// The two titles differ so that one file covers both sides: the first has interest, a protest
// date, three message lines and a guarantor with CPF; the second has another wallet, a company as
// payer, species DS, one message line and a guarantor with CNPJ.
TEST_F(Alfa, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "45");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia"),
                              QStringLiteral("Após 10 dias, protesto")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = Titulo("21", "46");
    // Raw amounts count ten-thousandths, so 123450000 is 12,345.00.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.EspecieDoc = QStringLiteral("DS");
    t2.Mensagem = QStringList{QStringLiteral("Só uma linha")};
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "alfa/core", "remessa400.rem"));
    // The species must still be the text set above: writing the remittance may translate it into a
    // code for the file but must not leave that code in the title.
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("DS"));
}

TEST_F(Alfa, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"emitido pelo banco",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 71,
         "000000000000"},
        {"CEP com máscara e sem o zero",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"espécie em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("dm"); }, 2, 148, "99"},
        {"uma linha de mensagem vai no registro 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "2SO UMA "},
        {"sem mensagem não há registro 2", [](TFxBoleto&, TFxTitulo&) {}, 3, 1, "9"},
        {"três linhas, a quarta em branco",
         [](TFxBoleto&, TFxTitulo& t) {
             // Message lines take 80 positions each after the record type, so they start at 2, 82
             // and 162, and the third line shows as "C" at 162.
             t.Mensagem =
                 QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
         },
         3, 162, "C"},
        {"desconto por dia",
         [](TFxBoleto&, TFxTitulo& t) { t.ValorDescontoAntDia = Currency::FromRaw(12300); }, 2, 83,
         "0000000123"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Comes before the title is created, as it clears the list.
        Preparar();
        TFxTitulo& t = Titulo("09", "45");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
}

// Each case breaks one input and expects the remittance to be refused with a message that names
// it. A CEP of nine digits is refused, while the seven digits in CamposDaRemessa are completed
// with a zero in front.
TEST_F(Alfa, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira não numérica", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("A1")); }, "carteira"},
        {"conta não numérica", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetConta(QStringLiteral("12A456")); }, "conta"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"remessa CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {}, "banco Alfa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The format is part of the case because CNAB 240 is refused as a whole, with a title that
        // has nothing wrong in it.
        Preparar(c.formato);
        TFxTitulo& t = Titulo("09", "45");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// The reader takes the agency in 4 digits while the layout's own length is 5. The length is
// checked before and after, because a value left at 4 would change what is written later with the
// same object.
TEST_F(Alfa, Retorno400MantemOTamanhoDaAgencia) {
    const QByteArray r400 = Fixture("retorno400.ret");
    EXPECT_EQ(b.Banco().TamanhoAgencia(), 5);
    LerRetorno(r400);
    EXPECT_EQ(b.Banco().TamanhoAgencia(), 5);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000045"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // An ASSERT, so that the test stops here instead of indexing an empty list in the next check.
    ASSERT_FALSE(pago.DescricaoMotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando[0],
              QStringLiteral("00- Titulo pago com dinheiro"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    ASSERT_GE(recusado.DescricaoMotivoRejeicaoComando.size(), 2);
    // The reasons keep the order in which the file gives them, 09 before 08, and are not sorted by
    // code.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[0],
              QStringLiteral("09– Nosso número duplicado"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando[1],
              QStringLiteral("08– Nosso número inválido"));
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    // value(0) gives an empty string when the list is empty, so a missing reason fails the
    // comparison without an index out of range.
    EXPECT_EQ(b.ListadeBoletos[2].DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("21- Espécie do Título inválida"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case overwrites a few characters of a good file at a line and position. The last one
    // puts a letter into the amount received, 13 positions from 254, and the message must give the
    // range 254 to 266.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000000000054321"),
         "Código da Empresa do arquivo inválido"},
        {"outra conta", Trocar(r400, 2, 30, "0654321"), "não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts afresh, since the reading before it may have left titles or header data behind.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // A failed reading leaves the branch length as it was.
        EXPECT_EQ(b.Banco().TamanhoAgencia(), 5);
    }
}

// Goes through all two-digit codes, so a row added without a text or with a kind already in use is
// noticed.
TEST_F(Alfa, TabelasDeCodigos) {
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
        EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
        // Many codes share toRetornoOutrasOcorrencias, so that kind cannot lead back to its code
        // and is left out of the round trip.
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    // A kind the table lacks has no text, never the text of "02".
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("77- Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 5),
              QStringLiteral("05 - Outros Motivos"));
    // The codes of the remittance rows; 01 is not in the list because it is the fallback and has
    // no row.
    for (int codigo : {2, 4, 5, 6, 7, 8, 9, 10, 18, 19, 31}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(Banco().CodOcorrenciaToTipoRemessa(codigo)),
                  CodigoDoisDigitos(codigo));
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(55), toRemessaRegistrar);
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Alfa, RespostasDasTabelasDeCodigos) {
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    // The digest tells that some answer changed, not which one. It may be replaced once the change
    // is known to be meant for this bank.
    EXPECT_EQ(digesto, "f1317b05d68e285053199ff603bceacec3af9da304e8831026af8457981cc4c6");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
