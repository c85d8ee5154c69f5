/*
 * Exercises the Fibra layout through the public TFxBoleto and bank interfaces, from slip fields to
 * files and code tables. A fixture registers the layout, fixes the clock and configures one
 * beneficiary; each test then adds titles and looks at single positions of the generated lines, at
 * a whole reference file, or at the titles read from a return. Refusals are checked by a fragment
 * of their message, so the field names passed in the layout are part of what is tested. The loops
 * call Preparar before each case, because titles and settings would otherwise carry over.
 */
#include "banking/fibra/core/fx_banco_fibra.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// Every invoice that Notas builds carries this same key; they differ only in number and amount.
const char kChave[] = "35250311222333000181550010000010021000010020";

// Holds the setup shared by all the tests; `b`, Titulo, Linha, Banco and the other helpers come
// from the base fixture.
class Fibra : public testing::TesteDeLeiauteComPagador {
protected:
    Fibra() { Preparar(); }

    // Can be called again at any point: it empties the title list and sets back the options that a
    // case may have changed, such as LayoutRemessa. The layout is registered before
    // SetTipoCobranca, which selects it.
    void Preparar() {
        RegistrarLayoutFibra();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the dates in the generated file and in the remittance names the same
        // on every run.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoFibra);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.SetConta(QStringLiteral("123456789"));
        // The return tests depend on this code: it must match the header of the stored return, and
        // it appears in the expected refusal message.
        c.CodigoCedente = QStringLiteral("1234567");
        c.Operacao = QStringLiteral("7654321");
    }

    // Adds invoices numbered from 1001 with amounts of 100, 200 and so on, so that each can be
    // told apart in the records "4".
    static void Notas(TFxTitulo& t, int quantas) {
        for (int i = 1; i <= quantas; ++i) {
            t.ListaDadosNFe.push_back({QString::fromLatin1(kChave), Dia(2025, 3, 10),
                                       QString::number(1000 + i), Currency::FromInt(100 * i)});
        }
    }

    // Two titles chosen to cover different records. The first gives the wallet by its letter and
    // has a percentage fine, a protest date and a message; the second gives it by number, with a
    // company as payer, a drawer with a document and four invoices. Any change here also changes
    // the stored reference file.
    void TitulosDaRemessa() {
        TFxTitulo& t1 = Titulo("D", "12345");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.PercentualMulta = 2;
        t1.DataMulta = t1.Vencimento() + 1;
        t1.ValorMoraJuros = 0.05;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        TFxTitulo& t2 = Titulo("121", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        t2.SeuNumero = QStringLiteral("1002");
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
        Notas(t2, 4);
    }
};

TEST_F(Fibra, DigitoCarteirasECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* campo;
        const char* codigo108;
    };
    // "D" and 110, "6" and 121 are the same wallet on the slip, in the digit and in the file.
    const Caso casos[] = {
        {"D", "110/0000012345-8", "D"},
        {"110", "110/0000012345-8", "D"},
        {"6", "121/0000012345-", "6"},
        {"121", "121/0000012345-", "6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carteira);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, "12345");
        EXPECT_TRUE(Banco().MontarCampoNossoNumero(t).startsWith(QString::fromUtf8(c.campo)));
        // The digit the base slot gives is the bank's own one.
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t).right(1), Banco().CalcularDigitoVerificador(t));
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, 108, c.codigo108));
    }
    Preparar();
    TFxTitulo& t = Titulo("D", "12345");
    // The last 25 digits are the free field: 1234, 110, 7654321, 0000012345 and the digit 8, the
    // same one printed on the slip.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("22499104700000150001234110765432100000123458"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/123456789"));
}

TEST_F(Fibra, Remessa400ConfereComArquivoDeReferencia) {
    // The whole file is compared, so this also catches changes in record order, numbering and the
    // fields that the table below does not visit.
    TitulosDaRemessa();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "fibra/core", "remessa400.rem"));
}

// Each case changes one title, then compares the text found from `pos` on in line `linha`; an
// expected text may span several neighbouring fields.
TEST_F(Fibra, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxTitulo&) {};
    const Caso casos[] = {
        // The bank's own codes: "1" a percentage, "2" an amount.
        {"multa percentual", [](TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90,
         "1000000000020000"},
        {"multa fixa",
         [](TFxTitulo& t) {
             // With a fixed fine PercentualMulta is the amount. The 16 characters from 90 are the
             // code 2, then 0000000001000 for 10.00, then 03 for the three days.
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
             t.DataMulta = t.Vencimento() + 3;
         },
         2, 90, "2000000000100003"},
        {"sem multa", [](TFxTitulo& t) { t.DataMulta = t.Vencimento() + 3; }, 2, 90,
         "0000000000000000"},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2,
         327, "06029900"},
        {"nome com acentos",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2, 235,
         "JOAO AVILA "},
        {"desconto sem data", nada, 2, 174, "000000"},
        {"espécie fora da tabela", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("ME"); }, 2,
         148, "ME"},
        {"espécie em minúsculas", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("rec"); }, 2,
         148, "05"},
        // A drawer with a document adds record "5"; without it, none.
        {"sacador CPF",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         3, 122, "0100052998224725RUA B 5"},
        {"sete notas: o terceiro registro 4", [](TFxTitulo& t) { Notas(t, 7); }, 5, 82,
         "               000000000000000000"},
        {"uma linha de mensagem",
         [](TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Única")}; }, 3, 1, "20UNICA "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("D", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // A drawer with a name but no document: no record "5".
    Preparar();
    // Without record "5" the trailer, which starts with 9, follows the detail directly.
    Titulo("D", "1").Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Carlos");
    EXPECT_TRUE(Linha(3).startsWith(QChar('9')));
}

// Each case must stop the remittance with a message naming the field at fault.
TEST_F(Fibra, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"multa em 120 dias", c400,
         [](TFxTitulo& t) {
             // 120 days need three digits and the field has two, so the title is refused instead
             // of being cut to "12" or "20". The protest days below follow the same rule.
             t.PercentualMulta = 2;
             t.DataMulta = t.Vencimento() + 120;
         },
         "dias da multa"},
        {"protesto em 120 dias", c400, [](TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"carteira 112", c400, [](TFxTitulo& t) { t.SetCarteira("112"); },
         "carteira (posição 108)"},
        {"espécie de três letras", c400, [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie"},
        {"CNAB 240", c240, [](TFxTitulo&) {}, "Não implementado CNAB240"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the layout back to c400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("D", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    Preparar();
    // The wallet is refused on the slip as well, where no file is involved.
    EXPECT_THROW(Banco().MontarCampoNossoNumero(Titulo("112", "1")), EFxBoleto);
}

// Reads a stored return with one liquidation and one refused entry, then damages copies of it to
// check the refusals.
TEST_F(Fibra, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("fibra/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000012345"));
    // The due date is 147-152 only, never 119-124 inside the document number.
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Liquidacao.Banco, 341);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(pago.OcorrenciaOriginal.Tipo),
              QStringLiteral("06-Liquidação Normal"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The code is the occurrence's own and the text is the reason from position 241, one entry in
    // each list.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("03")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("CEP INVALIDO")});
    // The beneficiary stays as configured.
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("123456789"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar overwrites text at a line and position, both counted from 1. The third case puts a
    // letter into the received amount of a liquidation, which is read strictly.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro convênio", Trocar(r400, 1, 27, "7654321"),
         "Convênio: 7654321 do arquivo não correspondem aos dados do Cedente (1234567)!"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Fibra, TabelasDeCodigos) {
    // Every kind the reader gives has a text, by its code.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // This kind has a code but no text of the bank's own, so the text is made from the number; the
    // kind in the next check has no code at all and gives an empty one.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido),
              QStringLiteral("69 - Ocorrência 69"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(Banco().OrientacoesBanco().value(0),
              QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."));
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
TEST_F(Fibra, NomesDosArquivosDeRemessa) {
    // The lambda returns nothing because the ASSERT macros need a void function; a failure leaves
    // only the lambda.
    const auto ConfereNomes = [this] {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        // An empty name makes the bank work one out instead of using a name already set.
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        // Creating the file, even empty, is what makes the second call move on from 01 to 02.
        QFile f(primeiro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_EQ(QFileInfo(Banco().CalcularNomeArquivoRemessa()).fileName(),
                  QStringLiteral("cb100302.rem"));
    };
    ConfereNomes();
}

}  // namespace
}  // namespace banking
