/*
 * Drives the Daycoval layout through the boleto component and compares what it writes and reads
 * with literal values and stored files. The fixture puts bank, beneficiary and settings in a known
 * state; a test then adds titles or loads a return, and checks fields, messages or codes. Most
 * tests loop over a table of cases on one shared component, so the state is rebuilt before a case
 * changes it. Failures are tested as well: unfit data has to raise an error that names the field,
 * and the layout has to be usable afterwards.
 */
#include "banking/daycoval/core/fx_banco_daycoval.h"

#include <gtest/gtest.h>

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

// Fixture for the whole suite. Its constructor runs Preparar, so a test with a single scenario can
// start at once, while tests that loop over cases call it again to drop what the previous case
// left behind.
class Daycoval : public testing::TesteDeLeiauteComPagador {
protected:
    Daycoval() { Preparar(); }

    // Resets the settings that the looping tests change. A case that touches a further setting
    // needs it reset here too, or the change leaks into the cases after it.
    void Preparar() {
        // Has to come before cobDaycoval is selected below, because it puts this layout in place
        // for that billing type.
        RegistrarLayoutDaycoval();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the day and month in the remittance file names constant: the "1003"
        // in "2HQ10031.txt" is 10 March.
        b.Relogio = testing::RelogioFixo;
        b.PrefixArqRemessa.clear();
        b.NomeArqRemessa.clear();
        b.Banco().SetTipoCobranca(cobDaycoval);
        // Version 0 is neither 3 nor 4, so a return is read as version 6 unless a test sets
        // another. The batch version below steers the remittance instead: with 0 the bank's number
        // is left blank in the detail.
        b.Banco().SetLayoutVersaoArquivo(0);
        b.Banco().SetLayoutVersaoLote(0);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.CodigoCedente = QStringLiteral("123456789");
        // Seven digits, exactly the width the barcode gives the operation.
        c.Operacao = QStringLiteral("7654321");
    }

    // Adds one invoice to the title. The remittance groups them by three, so the count decides how
    // many records "4" follow the detail.
    static void NotaFiscal(TFxTitulo& t, const char* numero, Currency valor, TDateTime emissao,
                           const char* chave) {
        TFxDadosNFe n;
        n.NumNFe = QString::fromUtf8(numero);
        n.ValorNFe = valor;
        n.EmissaoNFe = emissao;
        n.ChaveNFe = QString::fromUtf8(chave);
        t.ListaDadosNFe.push_back(n);
    }

    TFxBancoDaycoval& Layout() { return static_cast<TFxBancoDaycoval&>(Banco()); }
};

TEST_F(Daycoval, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
    };
    // The digit can be checked by hand with weights 2, 1, 2... from the right, adding the digits
    // of each product. For 116 and 0000000001 the sum is 2 + 3 + 1 + 2 = 8, so the digit is 2. For
    // 110 the branch 1234 joins in: 2 + 0 + 1 + 2 + 4 + 6 + 2 + 2 = 19, so the digit is 1.
    const Caso casos[] = {
        {"116", "1", "116/0000000001-2"},  // a listed wallet: wallet and number only
        {"110", "1", "110/0000000001-1"},  // any other: the branch in front
        {"116", "1234", "116/0000001234-8"}, {"110", "1234", "110/0000001234-7"},
        {"116", "7", "116/0000000007-9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    // The expected barcode splits into 707, 9, check digit 1, factor 1047, value 0000015000
    // (150.00), 1234, 116, 7654321, 0000001234 and 8, which makes 44 digits. The due date factor
    // restarted at 1000 on 22 February 2025, so 1047 is 10 April 2025.
    TFxTitulo& t = Titulo("116", "1234");
    // 707 9 DV factor value, then branch, wallet, operation, number and its digit.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("70791104700000150001234116765432100000012348"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    EXPECT_EQ(Banco().GetLocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    // An operation longer than its 7 positions is refused, never cut.
    b.Cedente().Operacao = QStringLiteral("87654321");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // Put back to a valid value so that the next refusal can come from nothing but the wallet.
    b.Cedente().Operacao = QStringLiteral("7654321");
    // The wallet takes part in the digit's sum, so a letter in it has to raise an error instead of
    // yielding some digit.
    t.SetCarteira(QStringLiteral("1X0"));
    EXPECT_THROW(Banco().CalcularDigitoVerificador(t), EFxBoleto);
}

TEST_F(Daycoval, NomeDoArquivoDeRemessa) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // Asking for the name creates no file, which is why the test makes the files itself to push
    // the counter on.
    const QString primeiro = Banco().CalcularNomeArquivoRemessa();
    EXPECT_EQ(primeiro, QDir(pasta.path()).filePath(QStringLiteral("2HQ10031.txt")));
    // The counter skips the files of the day already there, without padding.
    for (int i = 1; i <= 9; ++i) {
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("2HQ1003%1.txt").arg(i)));
        // Stops the test here if a file can't be made; its number would stay free and the next
        // check would fail for a misleading reason.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("2HQ100310.txt")));
    // The counter looks for names with the current prefix, so it starts at 1 again although ten
    // names with "2HQ" have been given.
    b.PrefixArqRemessa = QStringLiteral("DC");
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("DC10031.txt")));
    // A given name is kept; a prefix with folders is refused.
    b.NomeArqRemessa = QStringLiteral("meu.rem");
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(), QDir(pasta.path()).filePath("meu.rem"));
    // A given name wins over the prefix, so it must be empty for the prefixes below to be looked
    // at.
    b.NomeArqRemessa.clear();
    // Both kinds of slash are tried, as either could lead the file out of the chosen folder on
    // some platform.
    for (const char* prefixo : {"../x", "a/b", "a\\b"}) {
        SCOPED_TRACE(prefixo);
        b.PrefixArqRemessa = QString::fromUtf8(prefixo);
        EXPECT_THROW(Banco().CalcularNomeArquivoRemessa(), EFxBoleto);
    }
    // Past counter 999 the day has no free name.
    b.PrefixArqRemessa = QStringLiteral("Z");
    for (int i = 1; i <= 999; ++i) {
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("Z1003%1.txt").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Caught by hand instead of with EXPECT_THROW because the message matters too: it must say
    // that the names ran out, not report some other error.
    try {
        Banco().CalcularNomeArquivoRemessa();
        ADD_FAILURE() << "a name past 999 was given";
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Não há mais nomes livres")))
            << e.Mensagem().toStdString();
    }
}

// Compares a complete remittance with a stored file. The two titles are built to differ: one
// carries discount, protest, messages, guarantor and invoices, the other has a company as payer,
// no document number and a wallet whose digit includes the branch.
TEST_F(Daycoval, Remessa400ConfereComArquivoDeReferencia) {
    b.Banco().SetLayoutVersaoLote(4);
    TFxTitulo& t1 = Titulo("116", "1234");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorDesconto = Currency::FromInt(3);
    t1.DataDesconto = Dia(2025, 4, 5);
    t1.SetDataProtesto(t1.Vencimento() + 10);
    // Five lines on purpose. The last one, as its text says, must not appear in the file.
    t1.Mensagem =
        QStringList{QStringLiteral("Não receber após o vencimento"),
                    QStringLiteral("Juros de R$ 0,05 ao dia"), QStringLiteral("Multa de 2%"),
                    QStringLiteral("Protestar em 10 dias"), QStringLiteral("Quinta linha não vai")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    // Four invoices with three to a record "4": the fourth opens a second record, whose two other
    // blocks remain empty.
    NotaFiscal(t1, "1001", Currency::FromInt(100), Dia(2025, 3, 5),
               "35250311222333000181550010000010011000010011");
    NotaFiscal(t1, "1002", Currency::FromRaw(255000), Dia(2025, 3, 5),
               "35250311222333000181550010000010021000010029");
    NotaFiscal(t1, "1003", Currency::FromRaw(100), Dia(2025, 3, 6),
               "35250311222333000181550010000010031000010037");
    NotaFiscal(t1, "1004", Currency::FromInt(40), Dia(2025, 3, 7),
               "35250311222333000181550010000010041000010045");
    TFxTitulo& t2 = Titulo("110", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.NumeroDocumento.clear();
    t2.SeuNumero = QStringLiteral("SN1002");
    // Small letters on purpose, to check that the kind of document is recognised whatever its
    // case.
    t2.EspecieDoc = QStringLiteral("ds");
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "daycoval/core", "remessa400.rem"));
}

// Checks single fields, so that a failure points to one rule, where the reference file shows just
// that something differs. Every case starts from the same plain title and changes one thing.
TEST_F(Daycoval, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // The expected texts often span neighbouring fields to catch a shift. For a discount without a
    // date, position 174 holds six zeros for the date and then 0000000000200, which is 2.00 in
    // cents. For batch version 4, position 63 holds the number in 8 digits and then the same
    // number in 13.
    const Caso casos[] = {
        {"versão 0 do lote: carteira 6 e sem o número do banco", nada, 2, 63,
         "00001234              "},
        {"versão 3 do lote", [](TFxBoleto& b, TFxTitulo&) { b.Banco().SetLayoutVersaoLote(3); }, 2,
         108, "3"},
        {"versão 4 do lote", [](TFxBoleto& b, TFxTitulo&) { b.Banco().SetLayoutVersaoLote(4); }, 2,
         63, "000012340000000001234"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"nome e rua com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Accented letters must come out as plain capitals, one byte each. The name fills 40
             // positions, so the street starts at 275, and the house number follows it.
             t.Sacado.NomeSacado = QStringLiteral("João Ávila");
             t.Sacado.Logradouro = QStringLiteral("Praça São Tomé");
         },
         2, 235, "JOAO AVILA                              PRACA SAO TOME 10 "},
        {"sem data de desconto com valor",
         [](TFxBoleto&, TFxTitulo& t) { t.ValorDesconto = Currency::FromInt(2); }, 2, 174,
         "0000000000000000200"},
        {"protesto na data do vencimento",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento()); }, 2, 392, "000"},
        {"espécie de duas letras fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("np"); }, 2, 148, "NP"},
        {"pagador sem tipo", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pNenhum; }, 2,
         219, "03"},
        {"mensagem de uma linha",
         [](TFxBoleto&, TFxTitulo& t) {
             // Free text too long for its field is cut, here before "mensagem", whereas codes and
             // numbers that don't fit are refused, as RemessaEntradaInvalida checks.
             t.Mensagem =
                 QStringList{QStringLiteral("Linha de setenta e tantos caracteres que "
                                            "passa do tamanho do campo da mensagem")};
         },
         3, 1, "20LINHA DE SETENTA E TANTOS CARACTERES QUE PASSA DO TAMANHO DO CAMPO DA  "},
        {"uma nota: um registro 4 com dois blocos vazios",
         [](TFxBoleto&, TFxTitulo& t) {
             // With one invoice the record is still written whole. Position 82 is where the second
             // block starts, and its empty form is blanks for the invoice number and zeros for
             // value, date and key.
             NotaFiscal(t, "77", Currency::FromInt(1), Dia(2025, 3, 5),
                        "35250311222333000181550010000010011000010011");
         },
         3, 82, "               00000000000000000000000000000000000000000000000000000000000000000"},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         109, "02"},
        {"sustar protesto",
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaSustarProtesto; }, 2,
         109, "18"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("116", "1234");
        // Runs after the title exists, because most cases alter the title itself, and before the
        // remittance is generated.
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // A title of its detail alone: n titles make n + 2 lines.
    Preparar();
    Titulo("116", "1");
    Titulo("116", "2");
    // Header, two details and trailer. Counting line ends instead of lines also proves that the
    // trailer has its own.
    EXPECT_EQ(Remessa(1).count("\r\n"), 4);
}

// Data that doesn't fit must stop the remittance with a message naming the field, since a cut
// number or code would point to another title or meaning. The limits are met from outside: three
// letters for two positions, nine digits for eight, 120 days where 99 is the most.
TEST_F(Daycoval, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"espécie de três letras fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"nosso número de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QStringLiteral("123456789")); },
         "nosso número (posições 63 a 70)"},
        {"protesto em mais de 99 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"chave de NF-e com letras", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             NotaFiscal(t, "1", Currency::FromInt(1), Dia(2025, 3, 5), "ABC");
         },
         "chave da NF-e"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "A remessa CNAB 240 não está disponível para o banco Banco Daycoval"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("116", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Daycoval, Retorno400PorVersao) {
    const QByteArray r400 = testing::ArquivoDeTeste("daycoval/core", "retorno400.ret");
    // Where the number is read, by the file's version and the complete reading.
    struct Caso {
        int versao;
        bool completo;
        const char* nossoNumero;
    };
    // One and the same file gives a different number for each way of reading, so a wrong version
    // goes unnoticed unless the value is compared. Version 6 with complete reading yields 11
    // digits, one more than the layout's usual 10.
    const Caso casos[] = {
        {3, false, "0000001234"}, {4, false, "0000001234"}, {6, false, "0000123456"},
        {3, true, "0000003333"},  {4, true, "1600000033"},  {6, true, "00001234567"},
        {0, false, "0000123456"},  // a version the bank does not define reads as 6
        {9, true, "00001234567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao * 10 + c.completo);
        Preparar();
        // Has to follow Preparar, which sets the version to 0 and the complete reading to false.
        b.Banco().SetLayoutVersaoArquivo(c.versao);
        b.LerNossoNumeroCompleto = c.completo;
        LerRetorno(r400);
        ASSERT_EQ(b.ListadeBoletos.Count(), 3);
        EXPECT_EQ(b.ListadeBoletos[0].NossoNumero(), QString::fromUtf8(c.nossoNumero));
        // The size is the layout's again once the file is read.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 10);
    }
}

TEST_F(Daycoval, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("daycoval/core", "retorno400.ret");
    b.Banco().SetLayoutVersaoArquivo(6);
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 21);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.Carteira(), QStringLiteral("116"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // 150.00 of the title plus the 1.00 of interest checked below.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    EXPECT_EQ(pago.CaracTitulo, tcDescontada);
    EXPECT_EQ(pago.NossoNumeroCorrespondente, QStringLiteral("3000000099887"));
    EXPECT_EQ(pago.Liquidacao.Banco, 237);
    EXPECT_EQ(pago.Liquidacao.Agencia, QStringLiteral("0123"));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // -1 marks a title whose record names no paying bank, so it can't be mistaken for a bank code.
    EXPECT_EQ(recusado.Liquidacao.Banco, -1);
    // The codes stay as they are in the file and in its order. The descriptions below run in
    // parallel, so the text at an index belongs to the code at the same index.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("03"), QStringLiteral("AK"), QStringLiteral("15"),
                           QStringLiteral("77")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("03-CEP inválido – Não temos cobrador – Cobrador não "
                                          "Localizado"),
                           QStringLiteral("AK-Título pertence a outro cliente"),
                           QStringLiteral("15-Motivo desconhecido"),
                           QStringLiteral("77-Motivo desconhecido")}));
    const TFxTitulo& tarifa = b.ListadeBoletos[2];
    EXPECT_EQ(tarifa.OcorrenciaOriginal.Tipo, toRetornoDebitoTarifas);
    // The text is found through the kind, so any fee code of the table shows the wording of 28.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tarifa.OcorrenciaOriginal.Tipo),
              QStringLiteral("28 Débito de tarifas/custas – Correspondentes"));

    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar();
    b.LeCedenteRetorno = true;
    // A code that differs from the file's would be refused in the normal reading, as the case
    // "outra empresa" shows. Here it has to be replaced by the 20 digits of the file.
    b.Cedente().CodigoCedente = QStringLiteral("outro");
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("00000000000123456789"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    // A header and a trailer: no titles.
    Preparar();
    // A record is 400 characters plus CR and LF, so 402 bytes from either end are exactly the
    // header and the trailer.
    LerRetorno(r400.left(402) + r400.right(402));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case damages one spot of a good file, so the refusal can have no other cause. The
    // amount at 254 to 266 was 0000000015100, or 151.00, and an X takes the place of its first 1.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000000999999999"),
         "Código da Empresa do arquivo inválido."},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"nosso número não numérico", Trocar(r400, 3, 63, "00A00002"), "Linha 3, posições 63 a"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
        // A refused file must also leave the number size at 10, or the next title or return
        // handled by the same layout would work with the wrong width.
        EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 10);
    }
}

TEST_F(Daycoval, TabelasDeCodigos) {
    struct Caso {
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* cod;
        const char* descricao;
    };
    // Shows that code, kind and code don't make a round trip: 22 comes back as "05", 99 as "28",
    // and the unlisted 77 as "02" though its text is "Outras Ocorrências".
    const Caso casos[] = {
        {1, toRetornoEntradaConfirmadaNaCip, "01", "01 Entrada Confirmada na CIP"},
        {22, toRetornoAlteracaoSeuNumero, "05", "05 Campo Livre Alterado"},
        {99, toRetornoDebitoTarifas, "28", "28 Débito de tarifas/custas – Correspondentes"},
        {43, toRetornoProtestado, "43", "43 Baixado por ter sido protestado"},
        {77, toRetornoOutrasOcorrencias, "02", "Outras Ocorrências"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToCod(c.tipo), QString::fromUtf8(c.cod));
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // Runs through all codes of two digits. It fails when a row is added to the occurrence table
    // without a matching description.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A kind the table lacks borrows no text.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    // 47 comes from Inter's table, which the reading uses; 3 isn't found and falls back to
    // registration.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("08")),
              QStringLiteral("08-Solicitação de baixa para título em float"));
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, QStringLiteral("03")),
        QStringLiteral("03-Motivo desconhecido"));
    // "Va" is in the table without a text and must look like an unknown code, not like an empty
    // description.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("Va")),
              QStringLiteral("Va-Motivo desconhecido"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("03")),
              QString());
}

}  // namespace
}  // namespace banking
