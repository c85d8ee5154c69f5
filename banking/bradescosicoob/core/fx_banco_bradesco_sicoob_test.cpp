/*
 * Holds the Bradesco/SICOOB layout to fixed answers: the printed number with its digit, the
 * barcode, the CNAB 400 remittance, the reading of a return and the code tables. The tests share
 * the bank object b, which Preparar puts back to a known beneficiary, a fixed clock and an empty
 * title list. The case tables follow one path: prepare, apply the case's change, then generate or
 * read and compare the outcome. The change has to come after Preparar, which would otherwise
 * overwrite it.
 */
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/respostas_codigos_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("bradescosicoob/core", nome);
}

// GoogleTest builds a new fixture object for each test, so the constructor gives a test its
// starting state. The loops call Preparar again between cases, so that a title or a changed
// convênio from one case does not reach the next.
class BradescoSicoob : public testing::TesteDeLeiauteComPagador {
protected:
    BradescoSicoob() { Preparar(); }

    // A case that alters some further setting of b needs that setting put back here too, as
    // LeCedenteRetorno and LayoutRemessa are.
    void Preparar() {
        RegistrarLayoutBradescoSICOOB();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // With the real clock, dates taken from it would change from run to run and the comparison
        // with the reference file would fail.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBradescoSICOOB);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values come back in the expected texts: agency 1234 and account 1234567 in the
        // barcode and in 1234-5/1234567-8, and convênio 12 as 012 in the printed number.
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("1234567");
        c.Convenio = QStringLiteral("12");
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(BradescoSicoob, NossoNumeroDigitoECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        int ano;
        const char* impresso;  // year, convênio of 3, number and digit
    };
    // The expected digits agree with modulus 11, weights 2 to 7 from the right, over the carteira
    // and the number. For 09 and 25012000345 the sum is 141, the remainder 9 and the digit 11 - 9
    // = 2. With year 24 the sum is 136, the remainder 4 and the digit 7. Remainder 1 would give
    // 10, which is printed as P.
    const Caso casos[] = {
        {"345", 2025, "250120003452"},
        {"2", 2025, "25012000002P"},  // remainder 1
        {"7", 2025, "250120000070"},  // remainder 0
        {"345", 2024, "240120003457"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo("09", c.nossoNumero);
        // The first two digits of the printed number come from the year of this date, so the same
        // title number gets another digit in another year.
        t.DataDocumento = Dia(c.ano, 3, 10);
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("09", "345");
    // The free field takes the first 11 characters of the printed number: no check digit.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("23796104700000150001234092501200034512345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // A convênio beyond 3 digits does not fit the number: an error, never cut.
    b.Cedente().Convenio = QStringLiteral("1234");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

// The two titles differ on purpose: a CPF guarantor, a protest date and three message lines in the
// first; a company payer, a CNPJ guarantor and a single message line in the second.
TEST_F(BradescoSicoob, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "345");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.SetDataProtesto(Dia(2025, 4, 15));
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("09", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));
    t2.Instrucao1 = QStringLiteral("6");
    t2.Mensagem = QStringList{QStringLiteral("Pagável em qualquer banco")};
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "bradescosicoob/core", "remessa400.rem"));
    // Checked after the remittance is generated: writing the file must leave the title with the
    // letters DM, not with a code of the file.
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("DM"));
}

TEST_F(BradescoSicoob, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"sem avalista", nada, 2, 336, "0000000000000000 "},
        {"avalista CPF",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 336, "0005299822472501CARLOS AVALISTA"},
        {"avalista CNPJ",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 336, "4529861700017302FABRICA AVALISTA SAO LUIS"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"banco emite", [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; },
         2, 93, "1N"},
        {"espécie OU", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("OU"); }, 2,
         148, "99"},
        {"espécie fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("R"); }, 2, 148, "R "},
        {"outras ocorrências",
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaOutrasOcorrencias; },
         2, 157, "9999"},
        {"seu número vazio",
         [](TFxBoleto&, TFxTitulo& t) {
             // Both fields are set here so that the source is visible: with SeuNumero empty,
             // position 38 shows NumeroDocumento.
             t.SeuNumero.clear();
             t.NumeroDocumento = QStringLiteral("123");
         },
         2, 38, "123 "},
        {"uma linha de mensagem só no detalhe",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Linha")}; }, 3, 1,
         "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "345");
        // The change is made once the title exists and before Linha asks for the record, so one
        // function type serves cases that touch the title and cases that touch the beneficiary.
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(BradescoSicoob, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The values go just past what fits: a convênio of 4 digits for 3, a cedente code of 8 for 7,
    // a kind of 3 letters for 2. The due factor 1047 in the barcode test means 10 April 2025, so a
    // protest on 1 September falls 144 days later, beyond 99.
    const Caso casos[] = {
        {"convênio de quatro dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().Convenio = QStringLiteral("1234"); },
         "convênio"},
        {"código do cedente de oito dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CodigoCedente = QStringLiteral("12345678"); },
         "código do cedente"},
        {"espécie de três letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); }, "espécie"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(Dia(2025, 9, 1)); }, "dias de protesto"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco Bradesco/SICOOB"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// One return file with a paid title, a protest instruction and a refused entry is read twice,
// without and with LeCedenteRetorno, and then damaged in one place per case to see it refused.
TEST_F(BradescoSicoob, Retorno400) {
    const QByteArray r400 = Fixture("retorno400.ret");
    b.Cedente().Nome = QStringLiteral("Outro nome");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    // Without LeCedenteRetorno the beneficiary stays as it was.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Outro nome"));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000345"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    const TFxTitulo& protesto = b.ListadeBoletos[1];
    EXPECT_EQ(protesto.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);
    // The answer to a protest instruction is a letter, not a numeric reason, so it has a text of
    // its own.
    EXPECT_EQ(protesto.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    const TFxTitulo& recusado = b.ListadeBoletos[2];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Codes and texts are parallel lists: the text at an index belongs to the code at the same
    // index.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("00"), QStringLiteral("10")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("Sem Motivo"), QStringLiteral("Carteira invalida")}));

    // With LeCedenteRetorno the file's beneficiary is taken.
    Preparar();
    b.LeCedenteRetorno = true;
    b.Cedente().Nome = QStringLiteral("Outro nome");
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Trocar overwrites the given line and position of the good file. Bradesco's own 237 is
    // refused as well as a foreign number, since this layout's files carry another one. In the
    // damaged amount, 0000000015100 stands for the 151.00 received, and an X in place of its first
    // 1 must be reported with line and columns instead of being read as some other amount.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"arquivo com o número do Bradesco", Trocar(r400, 1, 77, "237"), nada,
         "não é um arquivo de retorno do Bradesco"},
        {"outro cedente", Trocar(r400, 2, 4, "11444777000161"), nada,
         "não corresponde aos dados do Cedente"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"), nada,
         "Linha 2, posições 254 a 266"},
        {"motivo não numérico", Trocar(r400, 4, 321, "A1"), nada, "Linha 4, posições 321 a 322"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(BradescoSicoob, TabelasDeCodigos) {
    // The payer's occurrences (29) are not among this layout's codes.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(29), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoOcorrenciasDoSacado), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidação normal"));
    // A code outside the tables becomes toRetornoOutrasOcorrencias, which has a text too, so none
    // of the hundred codes may end up without a description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              QStringLiteral("10=Baixa comandada pelo cliente"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 94),
              QStringLiteral("94 - Outros Motivos"));
    // A reason of three digits is shown whole, not cut to two.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 116),
              QStringLiteral("116 - Outros Motivos"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(19), toRemessaCancelarInstrucaoProtesto);
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(BradescoSicoob, RespostasDasTabelasDeCodigos) {
    const std::string digesto = testing::DigestoDasRespostasDeCodigos(b, c400);
    // The digest tells that some answer changed, not which one; look for the change in the tables
    // before replacing the value.
    EXPECT_EQ(digesto, "a71afd29c6fec821da930c900f790b55eb8ac42aaa461c42484523ed4026f83c");
    // The tables answer alike in both formats.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240), digesto);
}

}  // namespace
}  // namespace banking
