/*
 * Checks the BS2 layout through the values it produces: the nosso número digit and barcode, the
 * name of the remittance file, the 400-column remittance and its refusals, the return reader and
 * the code tables. The tests share the component `b`, which `Preparar` brings to a known state.
 * Tests whose rows change `b` call it again for each row, because a row leaves titles, a layout
 * version or a file format behind. A row pairs a small change with the text expected at a record
 * position or in an error message. Whole files are compared with reference files kept under
 * bs2/core.
 */
#include "banking/bs2/core/fx_banco_bs2.h"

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

class BS2 : public testing::TesteDeLeiauteComPagador {
protected:
    // GoogleTest builds a new fixture for each test, so this gives each one its starting state;
    // the further calls to `Preparar` inside the tests separate the rows of one table.
    BS2() { Preparar(); }

    // Returns `b` to version 1, CNAB 400, an empty title list and no file name of its own.
    // `DirArqRemessa` is not reset here, so a test that sets it keeps it across calls.
    void Preparar() {
        RegistrarLayoutBS2();
        b.ListadeBoletos.Clear();
        b.LayoutRemessa = c400;
        b.NomeArqRemessa.clear();
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBS2);
        b.Banco().SetLayoutVersaoArquivo(1);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        // The general test beneficiary is filled in first and the BS2 values after it, so the
        // agency, account and code below are the ones that stand. Expected texts such as
        // "0001/1234567" depend on them.
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("0001"));
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("0");
        c.AgenciaDigito = QStringLiteral("0");
        c.CodigoCedente = QStringLiteral("1234567");
        c.ResponEmissao = tbCliEmite;
    }

    // Appends one invoice per call, so two calls give a title two entries. The number is "1" in
    // both and the key alone tells them apart.
    static void NotaFiscal(TFxTitulo& t, const char* chave) {
        TFxDadosNFe n;
        n.NumNFe = QStringLiteral("1");
        n.ChaveNFe = QString::fromUtf8(chave);
        t.ListaDadosNFe.push_back(n);
    }
};

// The sums noted in the table fit weights 2 to 9 taken from the right and starting over after 9.
// For 1234567890 that is 0 + 27 + 32 + 35 + 36 + 35 + 32 + 27 + 4 + 3 = 231 = 21 × 11, hence
// remainder 0. For "1" the sum is 1 × 2 = 2 and the digit 11 - 2 = 9.
TEST_F(BS2, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        int versao;
        const char* nossoNumero;
        const char* impresso;
    };
    const Caso casos[] = {
        {1, "1234567890", "12345678901"},  // sum 231, remainder 0: "1" before version 6
        {6, "1234567890", "12345678900"},  // and "0" from it
        {1, "1", "00000000019"},           // sum 2, digit 9
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        // The version has to be set after `Preparar`, which puts it back to 1; otherwise the
        // version 6 row would print digit "1".
        Preparar();
        b.Banco().SetLayoutVersaoArquivo(c.versao);
        TFxTitulo& t = Titulo("14", c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    // Starts again with a single title under version 1, so the digit inside the free field is the
    // "1" of the first row: 12345678901 fills its positions 14 to 24.
    Preparar();
    TFxTitulo& t = Titulo("14", "1234567890");
    EXPECT_EQ(Banco().DefineCampoLivreCodigoBarras(t), QStringLiteral("0010001234567123456789018"));
    const QString barras = b.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras.size(), 44);
    EXPECT_TRUE(barras.startsWith(QStringLiteral("2189")));
    // `mid` counts from 0, so this takes digits 20 to 44, the last 25 of the 44, which must equal
    // the free field checked above.
    EXPECT_EQ(barras.mid(19), QStringLiteral("0010001234567123456789018"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/1234567"));
    EXPECT_EQ(Banco().GetLocalPagamento(),
              QStringLiteral("Pagável em qualquer banco, mesmo após vencimento"));
}

// The name carries the date of the fixed clock and a two-digit counter. The counter is found by
// looking at which files exist in the folder, so the test creates real files in a temporary one.
TEST_F(BS2, NomeDoArquivoDeRemessa) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    const QDir dir(pasta.path());
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), dir.filePath("BS2_REM_10032025_00.rem"));
    // Creates the files 00 to 99 one after another. With only 00 present the next name must be 01;
    // after the loop no two-digit number is left.
    for (int i = 0; i <= 99; ++i) {
        QFile f(dir.filePath(QStringLiteral("BS2_REM_10032025_%1.rem").arg(i, 2, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (i == 0) {
            f.close();
            EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
                      dir.filePath("BS2_REM_10032025_01.rem"));
        }
    }
    // The hundred names of the day are taken.
    EXPECT_THROW(Banco().CalcularNomeArquivoRemessa(), EFxBoleto);
    // A name given by the user is joined to the folder and skips the counter, so it works even
    // while the hundred names of the day are taken.
    b.NomeArqRemessa = QStringLiteral("meu.rem");
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), dir.filePath("meu.rem"));
}

// Compares the complete file for both versions. The first title brings a percentage fine,
// interest, a limit date and two invoices; the second a write-off with a company as payer and a
// guarantor.
TEST_F(BS2, Remessa400ConfereComArquivoDeReferencia) {
    for (int versao : {1, 2}) {
        SCOPED_TRACE(versao);
        Preparar();
        b.Banco().SetLayoutVersaoArquivo(versao);
        TFxTitulo& t1 = Titulo("41", "1234567890");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("1001");
        t1.PercentualMulta = 2;
        t1.ValorMoraJuros = 0.05;
        t1.DataLimitePagto = t1.Vencimento() + 30;
        t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");
        NotaFiscal(t1, "35250311222333000181550010000010011000010011");
        NotaFiscal(t1, "35250311222333000181550010000010021000010029");
        TFxTitulo& t2 = Titulo("14", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
        t2.SeuNumero = QStringLiteral("1002");
        t2.EspecieDoc = QStringLiteral("ds");
        t2.OcorrenciaOriginal.Tipo = toRemessaBaixar;
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
        // The choice of reference file knows versions 1 and 2 alone: another version added to the
        // loop would be compared with the version 2 file.
        EXPECT_TRUE(testing::ConfereComArquivo(
            Remessa(1), "bs2/core", versao == 1 ? "remessa400v1.rem" : "remessa400v2.rem"));
    }
}

// Each row changes at most a few fields, then reads record `linha` from the one-based position
// `pos` and compares as many characters as `esperado` has. Names such as "sem avalista" use `nada`
// to check what an untouched title writes.
TEST_F(BS2, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 91,
         "20000000000000200"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // The 17 characters from position 91 are a code, 12 digits of amount and 4 of rate. A
             // fixed fine of 5 gives "1", 000000000500 and 0000; the percentage of 2 in the row
             // before gives "2", twelve zeros and 0200.
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
         },
         2, 91, "10000000005000000"},
        {"sem avalista", nada, 2, 17, "000000000000000"},
        {"avalista pessoa física",
         [](TFxBoleto&, TFxTitulo& t) {
             // An individual gives kind "1" and the 11 digits of the CPF behind three zeros,
             // filling the 14 places of the document. Without a guarantor all 15 characters are
             // zeros, as the row before expects.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 17, "100052998224725"},
        {"versão 1 sem data limite: zeros", nada, 2, 206, "0000000000000"},
        {"versão 2: emissão e abatimento",
         [](TFxBoleto& b, TFxTitulo& t) {
             // In version 2 the 11 characters from 195 are blank and the 13 from 206 hold the
             // rebate, so 5 reads 0000000000500. Version 1 has zeros at 206 when there is no limit
             // date.
             b.Banco().SetLayoutVersaoArquivo(2);
             t.ValorAbatimento = Currency::FromInt(5);
         },
         2, 195, "           0000000000500"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2,
         235, "JOAO AVILA "},
        {"espécie fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); }, 2, 149, "9"},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         110, "09"},
        {"sem desconto", nada, 2, 174, "000000000000000000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("14", "1234567890");
        // The change is made before `Linha` fetches the record, so that the record shows it.
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // Wallet 14 writes no record "2".
    Preparar();
    Titulo("14", "1");
    // Three line ends stand for the header, the title and the trailer; a record "2" would add a
    // fourth.
    EXPECT_EQ(Remessa(1).count("\r\n"), 3);
}

// Each row must be refused with its message. The rows carry their own file format because the last
// one is refused for CNAB 240 as a whole, with an unchanged title.
TEST_F(BS2, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"protesto", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaProtestar; },
         "não aceita a ocorrência de remessa"},
        {"avalista sem tipo de pessoa", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
             // Set after `DefinirAvalista`, which would otherwise put the kind back: the row needs
             // a guarantor that has a document but no usable kind of person.
             t.Sacado.SacadoAvalista.TipoPessoa = pOutras;
         },
         "tipo de inscrição do avalista (posição 17)"},
        {"código do beneficiário longo", c400,
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().CodigoCedente = QStringLiteral("12345678901");
         },
         "código do beneficiário"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Must follow `Preparar`, which selects CNAB 400 again.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("14", "1234567890");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(BS2, Retorno400) {
    // The undamaged file is read once for the expected values and then serves as the source of the
    // damaged copies below.
    const QByteArray r400 = testing::ArquivoDeTeste("bs2/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The number read back includes its check digit: 1234567890 and the "1" of version 1.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("12345678901"));
    EXPECT_EQ(pago.SeuNumero, QStringLiteral("1001"));
    EXPECT_EQ(pago.NumeroDocumento, QStringLiteral("1001"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // One more than the face value of 150, paid a day after the due date, so a reader that mixed
    // up the two amounts or the two dates would fail here.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(b.ListadeBoletos[1].OcorrenciaOriginal.Tipo, toRetornoBaixaManualConfirmada);
    EXPECT_EQ(b.ListadeBoletos[1].EspecieDoc, QStringLiteral("OUT"));
    EXPECT_EQ(b.ListadeBoletos[2].OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each replacement is as long as the field it covers, so later positions do not move: 253 to
    // 265 is 13 characters and 60 to 70 is 11. The damaged amount is 0000000015100 with its "1"
    // turned into "X".
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 253, "00000000X5100"),
         "Linha 2, posições 253 a 265"},
        {"nosso número não numérico", Trocar(r400, 3, 60, "1234A678901"),
         "Linha 3, posições 60 a 70"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

// Each row is checked from code to kind and from kind to text. The two directions are not mirror
// images, which the single checks after the loop pin down.
TEST_F(BS2, TabelasDeCodigos) {
    struct Caso {
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* descricao;
    };
    // Only codes 02, 03, 06 and 07 have a text; the others have an empty one.
    const Caso casos[] = {
        {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
        {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
        {6, toRetornoLiquidado, "06-Liquidação Normal"},
        {9, toRetornoBaixaManualConfirmada, ""},
        {10, toRetornoBaixaAutomatica, ""},
        {99, toRetornoInstrucaoRejeitada, ""},
        {7, toRetornoOutrasOcorrencias, "Outras Ocorrências"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // The simple write-off gives code 09, yet reading 09 gives `toRetornoBaixaManualConfirmada`,
    // as the table above shows.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoBaixaSimples), QStringLiteral("09"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), QStringLiteral("08"));
    // The simple write-off reads as code 09, without a text; the partial settlement keeps code
    // 07 and its text; a kind without a code of its own takes code 02.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaSimples), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente),
              QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 5),
              QStringLiteral("SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"));
    // The same number has another meaning in a remittance: 2 is a write-off there and a confirmed
    // entry in a return.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(2), toRemessaBaixar);
}

}  // namespace
}  // namespace banking
