/*
 * Exercises the Unicred RS layout through the shared boleto object b: titles are turned into
 * remittances and compared with golden files or single fields, return files are read back into
 * titles, and the code tables are queried directly. Preparar puts b into a known state and runs
 * before each test, and again before each case of a loop, since cases change the beneficiary, the
 * format and the list of titles. It selects CNAB 400, so a test that wants CNAB 240 must set
 * LayoutRemessa after calling it. Expected values depend on the fixed clock and on the agency,
 * account and beneficiary code set there.
 */
#include "banking/unicred/core/fx_banco_unicred_rs.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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

// Returns raw bytes, so that Trocar can overwrite a field by line and position before the file is
// read.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("unicred/core", nome);
}

class UnicredRS : public testing::TesteDeLeiauteComPagador {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from this state
    // without calling Preparar itself.
    UnicredRS() { Preparar(); }

    // Can be called again in the middle of a test: it empties the title list and sets the fields
    // the cases alter. The layout is registered before SetTipoCobranca asks for cobUnicredRS,
    // which needs it in place.
    void Preparar() {
        RegistrarLayoutUnicredRS();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps generated dates and file names the same on every run; the golden
        // files and the names starting with cb1003 depend on it.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobUnicredRS);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("12345");
        c.ResponEmissao = tbCliEmite;
    }

    // The titles of the golden files: one with a percentage fine, protest and messages, one
    // without a fine, one with a fixed fine.
    void Titulos() {
        // The fine is 2 with cmPercentual, so it goes out as a percentage, in contrast to the
        // fixed amount of the third title.
        TFxTitulo& t1 = Titulo("21", "1");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.SeuNumero = QStringLiteral("SEU1001");
        t1.CodigoMoraJuros = cjValorDia;
        t1.ValorMoraJuros = 0.05;
        t1.DataMoraJuros = Dia(2025, 4, 11);
        t1.PercentualMulta = 2;
        t1.CodigoMulta = cmPercentual;
        t1.SetDataProtesto(Dia(2025, 4, 20));
        t1.DiasDeProtesto = 10;
        t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                                  QStringLiteral("Juros de R$ 0,05 ao dia")};
        testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                 {"Osasco", "SP", "06029-900"});

        // With the fine at zero this title gets no segment R, which puts a title of two segments
        // between two titles of three and tests the numbering across it.
        TFxTitulo& t2 = Titulo("21", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));
        t2.PercentualMulta = 0;
        t2.MultaValorFixo = false;
        t2.CodigoDesconto = cdValorFixo;

        // With MultaValorFixo set, 7.5 is an amount of money and not a percentage, despite the
        // name of the field that holds it.
        TFxTitulo& t3 = Titulo("21", "3");
        t3.NumeroDocumento = QStringLiteral("1003");
        t3.MultaValorFixo = true;
        t3.PercentualMulta = 7.5;
    }
};

TEST_F(UnicredRS, NossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;  // modulus 11, weights 2 to 7, over short wallet and number
    };
    // The digit is 11 less the remainder of the weighted sum. For 21 and number 3 the sum is 3*2 +
    // 1*6 + 2*7 = 26, remainder 4, digit 7; for number 1 it is 22, remainder 0, digit 0. Wallets
    // "21" and "021" shorten to the same "21", while "109" becomes "09" and changes the digit for
    // the same number 3.
    const Caso casos[] = {
        {"21", "1", "21/0000000001-0"},
        {"021", "2", "21/0000000002-9"},
        {"21", "3", "21/0000000003-7"},
        {"109", "3", "09/0000000003-6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.carteira) + "/" + c.nossoNumero);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    // The free field is the last 25 digits: agency 1234, account and digit 12345678 zero-filled to
    // 10, then the number 0000000001 with its digit 0. Before it stand the due date factor 1047
    // (10 April 2025) and the amount 0000015000, that is 150.00.
    TFxTitulo& t = Titulo("21", "1");
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("09191104700000150001234001234567800000000010"));
    // Eleven digits do not fit the ten of the number and must raise an error, not be cut short.
    EXPECT_THROW(Titulo("21", "12345678901"), EFxBoleto);
}

TEST_F(UnicredRS, Remessa400ConfereComArquivoDeReferencia) {
    Titulos();
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "unicred/core", "rs_remessa400.rem"));
}

TEST_F(UnicredRS, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    Titulos();
    // Segments numbered as written (no gap after the title without a fine) and trailers that
    // count the records, titles and amount written; the same file twice.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "unicred/core", "rs_remessa240.rem"));
    // A sequence or total kept from the first run would show here as shifted segment numbers or
    // wrong trailers.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(3), "unicred/core", "rs_remessa240.rem"));
}

// Each case changes one thing in a default title and checks one field, so a failure names the rule
// that broke, which a golden file comparison cannot do.
TEST_F(UnicredRS, CamposDasRemessas) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"banco emite: zeros no nosso número", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; }, 2, 68,
         "000000000000000"},
        {"carteira de três dígitos", c400, [](TFxBoleto&, TFxTitulo&) {}, 2, 22, "021"},
        {"carteira curta no segmento P", c240, [](TFxBoleto&, TFxTitulo&) {}, 3, 57, "21"},
        {"multa percentual sem data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Expected: code 2, date 11042025 and 2.00 in 15 digits. No fine date is set, and the
             // one written is the day after the due date of 10 April 2025.
             t.PercentualMulta = 2;
             t.CodigoMulta = cmPercentual;
         },
         5, 66, "211042025000000000000200"},
        {"multa fixa com data", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // CodigoMulta is left alone here, so the percentage is converted to money: 2% of
             // 150.00 is 3.00, sent with code 1 and the given date.
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 4, 15);
         },
         5, 66, "115042025000000000000300"},
        {"sem multa: sem segmento R", c240, [](TFxBoleto&, TFxTitulo&) {}, 5, 1, "09100015"},
        {"juros isentos", c240, [](TFxBoleto&, TFxTitulo& t) { t.ValorMoraJuros = 0.5; }, 3, 118,
         "5"},
        {"dias sem protesto", c240, [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 5; }, 3, 221,
         "300"},
        {"protesto em dias úteis", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // Expected 206 is code 2 for working days followed by the 6 days in two digits. The
             // case before it shows that days without a protest date are not sent: code 3 and 00.
             t.TipoDiasProtesto = diUteis;
             t.SetDataProtesto(Dia(2025, 4, 20));
             t.DiasDeProtesto = 6;
         },
         3, 221, "206"},
        {"CEP com máscara", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 2, 327,
         "06029900"},
        {"textos com acentos", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Cláudia Índio"); }, 4,
         34, "CLAUDIA INDIO"},
        {"avalista empresa", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             // The expected text is type 2 for a company, then its CNPJ zero-filled to 15 digits;
             // without a guarantor the same 16 positions are all zeros.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
         },
         4, 154, "2045298617000173"},
        {"sem avalista", c240, [](TFxBoleto&, TFxTitulo&) {}, 4, 154, "0000000000000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: Preparar selects CNAB 400, so the format of the case comes after it,
        // and the title must exist before the case can alter it.
        Preparar();
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("21", "1");
        c.preparar(b, t);
        const QString linha = Linha(c.linha);
        // The record length is passed too, so the check knows which width the line should have,
        // 240 or 400.
        EXPECT_TRUE(
            testing::CampoNaPosicao(linha, c.formato == c240 ? 240 : 400, c.pos, c.esperado));
    }
}

TEST_F(UnicredRS, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    // The file is really created on disk, because the name is chosen by what the folder holds:
    // with 01 taken, the last two digits move on to 02.
    QFile f(pasta.filePath("cb100301.rem"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

// Covers the good reads of both formats first, then files that must be refused with a message
// naming the cause.
TEST_F(UnicredRS, RetornosLidos) {
    Titulo("21", "1");
    // Taken before the return is read, since reading changes the list; the paid title must later
    // yield the same key as the title that was registered.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("rs_retorno400.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando.value(0),
              QStringLiteral("00-Titulo pago com dinheiro"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Only the first two reasons are compared, as the list can hold more entries than the two of
    // interest; the CNAB 240 check below compares the whole list.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.mid(0, 2),
              (QStringList{QStringLiteral("08-Nosso numero invalido"),
                           QStringLiteral("63-Entrada para titulo ja cadastrado")}));

    // Clears the titles left by the CNAB 400 return, so the count of 2 is that of this file alone.
    // The format is set next because it also selects the accented reason texts.
    Preparar();
    b.LayoutRemessa = c240;
    LerRetorno(Fixture("rs_retorno240.ret"));
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.ListadeBoletos[0].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QStringLiteral("0000000001"));
    EXPECT_EQ(b.ListadeBoletos[0].ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(b.ListadeBoletos[1].DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("08-Nosso Número Inválido"),
                           QStringLiteral("63-Entrada para Título já cadastrado")}));

    const QByteArray r400 = Fixture("rs_retorno400.ret");
    const QByteArray r240 = Fixture("rs_retorno240.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Either the bytes or the beneficiary differ from a good pair, never both, so each refusal has
    // a single cause. The messages for damaged amounts must give the line and positions.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("54321"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("7654321")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000001X1000"), nada,
         "Linha 2, posições 254 a 266"},
        {"240 de outro CNPJ", r240,
         [](TFxBoleto& b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "não corresponde aos dados do Cedente"},
        {"240 com valor danificado numa liquidação", Trocar(r240, 4, 78, "00000000000X5100"), nada,
         "Linha 4, posições 78 a 92"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restores the beneficiary that an earlier case changed; otherwise a later file could be
        // refused for the wrong reason.
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(UnicredRS, TabelasDeCodigos) {
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoAcertoControleParticipante),
              QStringLiteral("21-Confirma Recebimento de Instrução de Não Protestar"));
    // Codes without a row all turn into toRetornoOutrasOcorrencias, so this also requires a text
    // for that kind.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // No return code of this layout leads to this kind, so it has no description.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 63),
              QStringLiteral("63-Entrada para titulo ja cadastrado"));
    // The 70 in the text belongs to the shared row stored under code 77; the number shown is part
    // of the text and is not built from the code asked for.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 10),
              QStringLiteral("10=Baixa comandada pelo cliente"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDesagendamentoDebitoAutomatico, 3),
              QStringLiteral("03 - Outros Motivos"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto),
              QStringLiteral("19"));
    // The tables follow the format at the time of each call, so the same questions now get the
    // CNAB 240 answers.
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 63),
              QStringLiteral("63-Entrada para Título já cadastrado"));
    // In CNAB 240 a settlement has no reason table and gives an empty text, where CNAB 400 would
    // look the reason up.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto),
              QStringLiteral("11"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(68), toRemessaAcertarRateioCredito);
}

// Every answer of the code tables, pinned: several of their rows come from tables that other
// layouts read too, and a change made there for one bank must not reach this one unseen.
TEST_F(UnicredRS, RespostasDasTabelasDeCodigos) {
    // One digest for each format, since the answers differ. A mismatch tells that some answer
    // changed but not which one, so the row has to be found before the value is replaced.
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c400),
              "301edf37bae269c72849ad673749ad5cebb6c1572cc0eb6cf60234bb328bbd42");
    EXPECT_EQ(testing::DigestoDasRespostasDeCodigos(b, c240),
              "88f73de1be896cf251e3c2b6de9f4ebe9ea99c9b3b095a95cf75d057442500a9");
}

}  // namespace
}  // namespace banking
