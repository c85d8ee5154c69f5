/*
 * Checks the Credisan layout through the fixture's shared b. Preparar puts b back to a known
 * beneficiary, a fixed clock and an empty title list, and tests call it again between cases so
 * that titles and settings of one case do not reach the next. A remittance case adds a title,
 * alters it through the returned reference, generates the file and compares one field by position,
 * the refusal message or a whole reference file. Return cases read a stored file, or a copy of it
 * with one field replaced, and look at the resulting titles or the error.
 */
#include "banking/credisan/core/fx_banco_credisan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

class Credisan : public testing::TesteDeLeiauteComPagador {
protected:
    Credisan() { Preparar(); }

    // Registration comes before SetTipoCobranca, which selects the layout by cobBancoCredisan. The
    // constructor and the case loops both run this method, so each step has to bear being
    // repeated.
    void Preparar() {
        RegistrarLayoutCredisan();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // The file name carries the day, so with the real clock the expected 10032025 in
        // NomesDosArquivos would hold on one day of the year at most.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoCredisan);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // These values reappear in the expected texts, as in "0101-5/12345-6" and the barcode, and
        // in the reference files. Changing one here means changing them there too.
        c.SetAgencia(QStringLiteral("0101"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345"));
        c.ContaDigito = QStringLiteral("6");
        c.Convenio = QStringLiteral("123456");
        c.Modalidade = QStringLiteral("01");
        // With the client issuing the slip, the remittance carries the title's own number. The
        // bank-issued case overrides this after Preparar has run.
        c.ResponEmissao = tbCliEmite;
    }

    // The title shared by both reference files. Its interest is a monthly rate and its fine a
    // percentage, because RemessaInvalida shows that a daily amount or a fixed fine is refused.
    TFxTitulo& PrimeiroTitulo() {
        TFxTitulo& t1 = Titulo("1", "1234567");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.CodigoMoraJuros = cjTaxaMensal;
        t1.ValorMoraJuros = 2;
        t1.PercentualMulta = 2;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
        return t1;
    }
};

TEST_F(Credisan, DigitoCodigoDeBarrasETextos) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // Weights 9 down to 2 from the right: 1234567 sums 196, remainder 9; 10 gives "X".
    const Caso casos[] = {{"1234567", "9"}, {"6", "X"}, {"14", "0"}};
    // The other two cases by the same weights: "6" gives 6 x 9 = 54, remainder 10, so "X"; "14"
    // gives 4 x 9 + 1 x 8 = 44, remainder 0, so "0".
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("1", c.nossoNumero)),
                  QString::fromUtf8(c.digito));
    }
    Preparar();
    TFxTitulo& t = Titulo("1", "1234567");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("01 / 1234567-9"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101-5/12345-6"));
    // Read from the left: bank 089, currency 9, check digit 1, due-date factor 1047, amount
    // 0000015000 (150.00), then the 25 positions of the free field, in which agency 0101, modality
    // 01, account 12345 and number 1234567 can be found.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("08991104700000150001010101001234501234567001"));
}

TEST_F(Credisan, Remessa400ConfereComArquivosDeReferencia) {
    PrimeiroTitulo();
    TFxTitulo& t2 = Titulo("1", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
    t2.MultaValorFixo = false;
    t2.PercentualMulta = 0;
    t2.SeuNumero = QStringLiteral("1002");
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    t2.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("45298617000173");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "credisan/core", "remessa400.rem"));
    // Issued by the bank: no number, no digit, code 112.
    Preparar();
    // Has to follow Preparar, which sets tbCliEmite again.
    b.Cedente().ResponEmissao = tbBancoEmite;
    PrimeiroTitulo();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "credisan/core", "remessa400_banco.rem"));
}

TEST_F(Credisan, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // Position 161 starts two fields of six digits, interest (161-166) and fine (167-172), each a
    // rate with four decimals. So 2.5 becomes 025000, in the first half for interest and in the
    // second for the fine.
    const Caso casos[] = {
        // The fine's kind left at its default: only the value and MultaValorFixo count.
        {"multa percentual", [](TFxTitulo& t) { t.PercentualMulta = 2.5; }, 161, "000000025000"},
        {"sem multa", [](TFxTitulo&) {}, 161, "000000000000"},
        {"juros mensais",
         [](TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 2.5;
         },
         161, "025000000000"},
        {"CEP com máscara", [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 235,
         "JOAO AVILA "},
        {"espécie fora da tabela", [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 148,
         "00"},
        {"negativação antes do protesto",
         [](TFxTitulo& t) {
             // Both periods are set on purpose: 392-393 has room for one, and the 5 days of
             // negativação win over the 10 of protest.
             t.DiasDeNegativacao = 5;
             t.DiasDeProtesto = 10;
         },
         392, "05"},
        {"protesto", [](TFxTitulo& t) { t.DiasDeProtesto = 10; }, 392, "10"},
        {"avalista pessoa",
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
             t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("52998224725");
         },
         352, "CARLOS AVALISTA CPF52998224725"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, c.pos, c.esperado));
    }
}

TEST_F(Credisan, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The two overflow cases follow from the four decimals: a rate of 100 would be written as
    // 1000000, seven digits for a field of six. It must be refused with the field's positions, not
    // cut.
    const Caso casos[] = {
        {"juros por dia", c400,
         [](TFxTitulo& t) {
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = 0.05;
         },
         "Permitido somente Taxa Juros Mensal"},
        {"multa fixa", c400,
         [](TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         "Permitido somente Taxa Multa Mensal"},
        {"juros acima de 6 dígitos", c400,
         [](TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 100;
         },
         "juros de mora (posições 161 a 166)"},
        {"multa acima de 6 dígitos", c400, [](TFxTitulo& t) { t.PercentualMulta = 100; },
         "multa (posições 167 a 172)"},
        {"CNAB 240", c240, [](TFxTitulo&) {}, "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which would put c400 back.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Credisan, NomesDosArquivos) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    b.DirArqRemessa = pasta.path();
    // Ten digits ending in 123456, then the fixed clock's day as ddmmyyyy, 10 March 2025.
    const QString base = QStringLiteral("000012345610032025");
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(base + QStringLiteral(".REM")));
    // An empty file is enough to take the name; the next call must then move on to the counter 01.
    QFile(QDir(pasta.path()).filePath(base + QStringLiteral(".REM"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(base + QStringLiteral("01.REM")));
    // Takes the counters 01 to 99. With the plain name already in use, no two-digit counter is
    // left and the call has to throw.
    for (int n = 1; n <= 99; ++n) {
        QFile(QDir(pasta.path())
                  .filePath(base + QString::number(n).rightJustified(2, QChar('0')) +
                            QStringLiteral(".REM")))
            .open(QIODevice::WriteOnly);
    }
    try {
        Banco().CalcularNomeArquivoRemessa();
        ADD_FAILURE() << "a name past the last counter";
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Não há mais nomes livres")));
    }
}

TEST_F(Credisan, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("credisan/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 42);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // Eleven digits come back although the layout's size is 7: the size is widened while the
    // return is read and must be 7 again afterwards, as checked below.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00001234567"));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("06"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // A line "7" is a detail as well.
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoComandoRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("48")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("48 - Motivo 48")});
    // 15, a settlement at the notary's office, with its settlement code.
    const TFxTitulo& cartorio = b.ListadeBoletos[2];
    EXPECT_EQ(cartorio.OcorrenciaOriginal.Tipo, toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(cartorio.CodigoLiquidacaoDescricao, QStringLiteral("15-Liquidação em Cartório"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 7);

    // The complete number carries its digit; the size is the layout's again afterwards.
    Preparar();
    b.LerNossoNumeroCompleto = true;
    LerRetorno(r400);
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("000012345679"));
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 7);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case damages one field of the good file. In the last one an X replaces the 1 of
    // 0000000015100 (151.00); on a settlement such an amount must stop the reading, not count as
    // zero.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra conta", Trocar(r400, 1, 32, "00054321"), "do arquivo não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // The size has to be restored when the reading ends in an exception as well.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 7);
    }
}

TEST_F(Credisan, TabelasDeCodigos) {
    // Sweeps all two-digit codes, so a code outside the table must also lead to a type that has a
    // description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A type the layout does not describe gives an empty text, which shows that the loop above is
    // not met by a catch-all description.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), QString());
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaDispensarJuros), QStringLiteral("11"));
}

}  // namespace
}  // namespace banking
