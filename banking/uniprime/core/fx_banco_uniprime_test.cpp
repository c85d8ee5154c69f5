/*
 * Runs the Uniprime bank layout through a boleto and compares its printed fields, CNAB 400
 * remittance, CNAB 400 and 240 returns and code tables with reference files or literal values. The
 * fixture builds one valid beneficiary; the tests that go through a list of cases build it anew
 * for each row, apply the row's change and expect a field at a position or a refusal with a given
 * message. Damaged returns are made in memory by overwriting a few positions of a good file.
 * LayoutRemessa is shared state: it selects the occurrence table that answers, so it is set before
 * the codes are asked for.
 */
#include "banking/uniprime/core/fx_banco_uniprime.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("uniprime/core", nome);
}

// Tests start from the state the constructor builds in the boleto b of the base fixture. A test
// that loops over cases calls Preparar() again in each pass, so that what one row changed does not
// reach the next.
class Uniprime : public testing::TesteDeLeiauteComPagador {
protected:
    Uniprime() { Preparar(); }

    void Preparar() {
        // Registration comes before SetTipoCobranca(cobUniprime) below, which needs the layout to
        // be known.
        RegistrarLayoutUniprime();
        b.ListadeBoletos.Clear();
        // Reading a return must not replace the beneficiary set below: the cases of another
        // company and another account compare the file with it.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the dates of a generated file equal to those of the reference file
        // on any day the tests run.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobUniprime);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // The shared test data go in first, so that the agency, account and code set after them
        // are the ones that stand.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("12345");
        c.ResponEmissao = tbCliEmite;
    }

    // Hides the base helper of the same name to set CarteiraEnvio as well. tceBanco is the usual
    // case here; one row of Remessa400CamposDoDetalhe changes it to tceCedente and expects "2" at
    // position 93.
    TFxTitulo& Titulo(const char* carteira, const char* nossoNumero) {
        TFxTitulo& t = TesteDeLeiauteComPagador::Titulo(carteira, nossoNumero);
        t.CarteiraEnvio = tceBanco;
        return t;
    }
};

TEST_F(Uniprime, DigitoECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;
    };
    // One number for each way the check digit is chosen. Weights 2 to 7, repeated from the right
    // over the carteira and the eleven digits, give 9 x 7 = 63 for carteira 09. Number 1 adds 2:
    // 65 leaves 10, and 11 - 10 is 1. Number 2 adds 4: 67 leaves 1, which has no single digit and
    // prints P. Number 7 adds 14: 77 leaves 0 and prints 0.
    const Caso casos[] = {
        {"1", "09/00000000001-1"},  // remainder 10
        {"2", "09/00000000002-P"},  // remainder 1
        {"7", "09/00000000007-0"},  // remainder 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo("09", c.nossoNumero);
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("09", "1");
    // The expected text reads as bank 099, currency 9, check digit 6, due factor 1047, value
    // 0000015000 and the free field: agency 1234, carteira 09, number 00000000001, account 1234567
    // and a closing 0. The account's digit 8 is not part of it.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("09996104700000150001234090000000000112345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
}

TEST_F(Uniprime, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "1");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(Dia(2025, 4, 15));
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%")};

    // The second title takes the other paths of the same file: a company as payer, a fine given as
    // an amount and an instruction of one digit.
    TFxTitulo& t2 = Titulo("09", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed 24.69 is 20 %
    t2.SeuNumero = QStringLiteral("1002");
    t2.Instrucao1 = QStringLiteral("6");
    t2.Mensagem = QStringList{QStringLiteral("Pagável em qualquer banco")};

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "uniprime/core", "remessa400.rem"));
    // The share of 20 % is worked out for the record only: writing the remittance must leave the
    // title's own 24.69 as it was, or a second generation would start from another fine.
    EXPECT_DOUBLE_EQ(t2.PercentualMulta, 24.69);
}

TEST_F(Uniprime, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"sem multa", nada, 2, 66, "00000"},
        {"multa em percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 66,
         "20200"},
        {"multa fixa em percentual do documento",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
         },
         2, 66, "20200"},
        {"banco emite sem nosso número",
         [](TFxBoleto& b, TFxTitulo& t) {
             b.Cedente().ResponEmissao = tbBancoEmite;
             t.SetNossoNumero(QStringLiteral("0"));
         },
         2, 71, "000000000000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"espécie REC", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("REC"); }, 2,
         148, "05"},
        {"outras ocorrências sem protesto",
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias; },
         2, 157, "9999"},
        {"carteira do beneficiário", [](TFxBoleto&, TFxTitulo& t) { t.CarteiraEnvio = tceCedente; },
         2, 93, "2"},
        {"pagador CNPJ",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         2, 219, "0211444777000161"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "1");
        // The change is applied after the title exists, so that a row can alter either the boleto
        // or the title.
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(Uniprime, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Each row spoils one value of a title that is otherwise accepted, so the message can only
    // come from that value. The fine has four digits with two decimals, so 99.99 is its largest
    // rate and 100 must be refused, not cut.
    const Caso casos[] = {
        {"espécie fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie de documento informada incorretamente!"},
        {"multa acima de 99,99 %", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 100; },
         "percentual de multa"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 9, 1)); }, "dias de protesto"},
        {"código do cedente de 21 dígitos",
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().CodigoCedente = QStringLiteral("123456789012345678901");
         },
         "código do cedente"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco Uniprime"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Uniprime, Retorno400) {
    // The same bytes serve the good reading and, through Trocar, the damaged ones; the file on
    // disk is not changed.
    const QByteArray r400 = Fixture("retorno400.ret");
    LerRetorno(r400);
    // An assertion that stops the test, because the lines below index the list.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // The text depends on the occurrence as well as on the reason code: 00 means paid in cash for
    // this liquidation, while the third title's 00 reads "Sem Motivo".
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    EXPECT_EQ(b.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("D - Desprezado")});
    EXPECT_EQ(b.ListadeBoletos[2].MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(b.ListadeBoletos[2].DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("Sem Motivo")});

    // A file of the header alone reads as a file without titles.
    Preparar();
    // Keeps the text up to and including the first line break, which is the header line whole.
    LerRetorno(r400.left(r400.indexOf('\n') + 1));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Trocar counts lines and positions from 1, as the messages do. "00000000X5100" fills the 13
    // positions 254 to 266 with one letter among the digits, and the refusal must name exactly
    // that range.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"outra empresa", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("54321"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"), nada,
         "Linha 2, posições 254 a 266"},
        {"ocorrência não numérica", Trocar(r400, 3, 109, "0A"), nada,
         "Linha 3, posições 109 a 110"},
        {"motivo não numérico", Trocar(r400, 4, 321, "A1"), nada, "Linha 4, posições 321 a 322"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Uniprime, Retorno240) {
    // Set before reading, as Preparar() leaves the boleto on c400.
    b.LayoutRemessa = c240;
    b.Cedente().Convenio = QStringLiteral("12345");
    const QByteArray r240 = Fixture("retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000001"));
    // Two U lines after one T: the second overwrites the first.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("00-Titulo pago com dinheiro")});
    EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoRegistroConfirmado);
    EXPECT_TRUE(b.ListadeBoletos[1].MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 11);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro cedente", Trocar(r240, 1, 19, "11444777000161"), "CNPJ\\CPF do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r240, 5, 78, "0000000000X5050"),
         "Linha 5, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Preparar() has just put the layout back to c400; without this line the 240 file would be
        // read as a 400 one.
        b.LayoutRemessa = c240;
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Uniprime, TabelasDeCodigos) {
    for (TFxLayoutRemessa formato : {c240, c400}) {
        b.LayoutRemessa = formato;
        // Codes the tables lack are included on purpose: CodOcorrenciaToTipo turns them into
        // toRetornoOutrasOcorrencias, whose text is "Outras Ocorrências", so no code from 0 to 99
        // is left without a description.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            EXPECT_FALSE(
                Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
        }
        // A kind the tables lack has no text, never "02-Entrada Confirmada".
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    }
    b.LayoutRemessa = c240;
    // Code 48 of the 240 return shares its kind with a remittance command, and the pair must
    // convert both ways.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(48), toRemessaTransferenciaCarteira);
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRemessaTransferenciaCarteira), QStringLiteral("48"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 123),
              QStringLiteral("123 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    // The remittance codes do not depend on LayoutRemessa. Reading a code and writing one use two
    // different tables, so each direction is checked by itself.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(68), toRemessaAcertarRateioCredito);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo),
              QStringLiteral("20"));
}

// The return codes of each format it reads as Bradesco does, row for row.
TEST_F(Uniprime, TiposDoRetornoCompartilhadosComOBradesco) {
    // The format is chosen before each comparison because the bank looks at LayoutRemessa on every
    // lookup to pick its first table.
    b.LayoutRemessa = c240;
    testing::ConfereTiposRetorno(Banco(), TiposRetornoBradesco240());
    b.LayoutRemessa = c400;
    testing::ConfereTiposRetorno(Banco(), TiposRetornoBradesco400());
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(Uniprime, RespostasDasTabelasDeCodigos) {
    // A digest that differs shows that some answer changed, not which one. Find the changed row,
    // and make sure it is wanted for Uniprime, before replacing the expected value.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c400),
              "49a3478551bf92969fd6bd203c138616c207400b1ba7357f6d3cb70a26a66c53");
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240),
              "0ee0ea759754b59dfee90ad10f75bb4e800a335cc4974c1c51cb1756352c9dd8");
}

}  // namespace
}  // namespace banking
