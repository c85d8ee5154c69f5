/*
 * Pins down what the boleto component writes and reads for bank 655: check digits, barcode, the
 * 400-position remittance, the return file, the code tables and the file names. The fixture sets
 * up one beneficiary and a fixed clock; a test then adds titles through Titulo, alters what it is
 * interested in, and compares the generated text or the titles read back with literals or with
 * files under votorantim/core. The component and its title list are shared by the cases inside a
 * test, so loops over cases call Preparar again first.
 */
#include "banking/votorantim/core/fx_banco_votorantim.h"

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

class Votorantim : public testing::TesteDeLeiauteComPagador {
protected:
    Votorantim() { Preparar(); }

    // Kept apart from the constructor so that a loop can go back to the starting state within one
    // test. Whatever a case changes must be reset here, or it leaks into the next case.
    void Preparar() {
        RegistrarLayoutVotorantim();
        b.ListadeBoletos.Clear();
        // With this off, a return file carrying another beneficiary code is refused, which a case
        // of Retorno400 relies on.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The expected file names contain the day and month, so the real date must not reach them.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoVotorantim);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("123456"));
        c.ContaDigito = QStringLiteral("7");
        c.Convenio = QStringLiteral("123456");
        c.CodigoCedente = QStringLiteral("123456");
    }

    void TitulosDaRemessa() {
        TFxTitulo& t1 = Titulo("1", "123456789");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.ValorMoraJuros = 0.05;
        t1.SetDataProtesto(t1.Vencimento() + 5);
        TFxTitulo& t2 = Titulo("1", "2");
        testing::TituloDeEmpresa(t2, Currency::FromRaw(12345000));
        // Untidy input on purpose: blanks around the kind and a one-digit instruction, so the
        // reference file also fixes how these are written.
        t2.EspecieDoc = QStringLiteral(" DS ");
        t2.Instrucao1 = QStringLiteral("6");
        testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                 {"Barueri", "SP", "06400-000"});
    }
};

TEST_F(Votorantim, DigitosECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // Weights 2 to 9 from the right: remainder 0 gives "1", 1 gives "0", 10 gives "1".
    const Caso casos[] = {{"14", "1"}, {"6", "0"}, {"5", "1"}, {"1", "9"}, {"123456789", "7"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        Preparar();
        // For 123456789 the products add up to 202, weight 2 coming round again on the ninth
        // digit; 202 mod 11 is 4, and 11 - 4 gives 7.
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("1", c.nossoNumero)),
                  QString::fromUtf8(c.digito));
    }
    Preparar();
    TFxTitulo& t = Titulo("1", "123456789");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789"));
    // Reads as bank 655, currency 9, check digit 8, due date factor 1047, 0000015000 for 150.00,
    // then 25 free positions holding the code 123456 and the title number. The other 43 digits,
    // weighted 2 to 9 from the right, add up to 630; 630 mod 11 is 3, and 11 - 3 gives the 8.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("65598104700000150000000123456500012345678900"));
    // The branch is padded to five digits without its own digit 5, while the account 123456 is
    // joined to its digit 7 and padded to nine.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 001234567"));
    // Ten significant digits do not fit the nine the slip and barcode carry.
    TFxTitulo& longo = Titulo("1", "1234567890");
    EXPECT_THROW(Banco().MontarCampoNossoNumero(longo), EFxBoleto);
    EXPECT_THROW(b.Banco().MontarCodigoBarras(longo), EFxBoleto);
}

TEST_F(Votorantim, Remessa400ConfereComArquivoDeReferencia) {
    TitulosDaRemessa();
    // Number 7 goes into the header as CL007, so changing it, the clock or the titles above means
    // changing the reference file too.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(7), "votorantim/core", "remessa400.rem"));
}

TEST_F(Votorantim, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        int numero;
        std::function<void(TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxTitulo&) {};
    // Several cases show padding as well as content: 6.029-900 has seven digits and gains a
    // leading zero, and 123 is filled with blanks at 38 but with zeros at 78. In the discount case
    // the zero date and the 300 cents are checked as one run of digits.
    const Caso casos[] = {
        // The remittance number is a rolling counter of three positions.
        {"remessa 7", 7, nada, 1, 390, "CL007"},
        {"remessa 999", 999, nada, 1, 390, "CL999"},
        {"remessa 1000", 1000, nada, 1, 390, "CL000"},
        {"remessa 1234", 1234, nada, 1, 390, "CL234"},
        {"CEP com máscara", 1, [](TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2,
         304, "06029900"},
        {"nome com acentos", 1,
         [](TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("João Ávila"); }, 2, 212,
         "JOAO AVILA "},
        {"avalista", 1,
         [](TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 329, "CARLOS AVALISTA "},
        {"documento à direita", 1, [](TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("123"); },
         2, 38, "                      123"},
        {"documento em zeros", 1, [](TFxTitulo& t) { t.NumeroDocumento = QStringLiteral("123"); },
         2, 78, "0000000123"},
        {"espécie NP", 1, [](TFxTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); }, 2, 115, "01"},
        {"desconto sem data", 1, [](TFxTitulo& t) { t.ValorDesconto = Currency::FromInt(3); }, 2,
         151, "0000000000000000300"},
        {"baixa", 1, [](TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2, 76,
         "02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(t);
        // Latin-1 turns one byte into one character, so positions in the string are the byte
        // positions of the file.
        const QStringList linhas = DividirLinhas(QString::fromLatin1(Remessa(c.numero)));
        // value() gives an empty string when the line does not exist, where an index out of range
        // would be an error.
        EXPECT_TRUE(testing::CampoNaPosicao(linhas.value(c.linha - 1), 400, c.pos, c.esperado));
    }
    // Three titles end with the trailer's sequence 5.
    Preparar();
    for (const char* n : {"1", "2", "3"}) {
        Titulo("1", n);
    }
    // The header is record 1 and the titles are 2 to 4, one record for a title.
    EXPECT_EQ(Linha(5).right(6), QStringLiteral("000005"));
}

TEST_F(Votorantim, RemessaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"protesto em 120 dias", c400, [](TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"carteira não numérica", c400, [](TFxTitulo& t) { t.SetCarteira("RG"); }, "carteira"},
        {"CNAB 240", c240, [](TFxTitulo&) {}, "CNAB 240 não implementado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Has to follow Preparar, which sets the layout back to c400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("1", "12345");
        c.preparar(t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Votorantim, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("votorantim/core", "retorno400.ret");
    // Set beforehand so that the check for 0 below shows that reading left the number alone.
    b.NumeroArquivo = 0;
    LerRetorno(r400);
    // Stops the test on a wrong count, since the indexes 0 to 2 are used below.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    // The header's 395-400 is its record sequence, not the file's number.
    EXPECT_EQ(b.NumeroArquivo, 0);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0123456789"));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());  // reasons only for 03 and 16
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DS"));
    // The whole text is compared, punctuation included: these reasons have a bare dash, while 099
    // below has blanks around it.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("001-VALOR DO ABATIMENTO INVÁLIDO"),
                           QStringLiteral("023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO")}));
    const TFxTitulo& instrucao = b.ListadeBoletos[2];
    EXPECT_EQ(instrucao.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    EXPECT_EQ(instrucao.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("099 - Outros Motivos")});

    // mensagem is only a fragment of the expected error, as the unclosed parenthesis in the second
    // case shows.
    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar is given line, position and new text, and r400 itself stays intact for the next case.
    // In the last one the 13 characters cover 254 to 266, with X where the paid 151.00
    // (0000000015100) has its 1.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro beneficiário", Trocar(r400, 1, 27, "0000999999"),
         "Código do Cedente do arquivo inválido (arquivo: 0000999999"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Votorantim, TabelasDeCodigos) {
    // Runs through all two-digit codes, known to the bank or not: whatever type a code leads to
    // must have a description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // 18 is the confirmation of the instruction, 24 that of the change itself.
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(18), toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(24), toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_TRUE(Banco()
                    .TipoOcorrenciaToDescricao(toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica)
                    .startsWith(QStringLiteral("18-")));
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // A kind without a code of the bank is not described as an entry.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    // Remittance codes are a separate table from the return codes above, checked here once in each
    // direction.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(9), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaRegistrarDireta), QStringLiteral("48"));
}

// The day's remittance names: "cb", day and month, a counter from 01 and ".rem"; a name that
// exists is skipped.
TEST_F(Votorantim, NomesDosArquivosDeRemessa) {
    // ASSERT_TRUE returns from the enclosing function, which must be void; here it leaves only the
    // lambda.
    const auto ConfereNomes = [this] {
        // A new, empty folder, removed at the end of the lambda, so the counter starts at 01
        // whatever earlier runs wrote.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        b.DirArqRemessa = pasta.path();
        b.NomeArqRemessa.clear();
        const QString primeiro = Banco().CalcularNomeArquivoRemessa();
        EXPECT_EQ(QFileInfo(primeiro).fileName(), QStringLiteral("cb100301.rem"));
        // Asking for a name does not reserve it; an empty file on disk is enough to make the next
        // call move on to 02.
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
