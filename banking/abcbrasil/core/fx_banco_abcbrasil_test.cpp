/*
 * Checks the bank's boleto layout in both directions: titles built in memory are written to
 * remittance files, and stored or altered return files are read back into titles. The fixture
 * brings one boleto component to a known state, and loops that add titles or read files call
 * Preparar again, because gtest builds the fixture once per test and not once per row. Whole files
 * are compared with references, while single fields are checked by line and position, both counted
 * from 1. LayoutRemessa selects CNAB 400 or CNAB 240; Preparar puts it back to c400, so the 240
 * tests set c240 after that call.
 */
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"

#include <gtest/gtest.h>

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

// The helpers used by the tests, such as Titulo, Linha and LerRetorno, work with the b that
// Preparar fills, so a test changes b or its titles first and asks for the output afterwards.
class ABCBrasil : public testing::TesteDeLeiauteComPagador {
protected:
    ABCBrasil() { Preparar(); }

    // Puts back only the fields named here. Convenio, Modalidade and ResponEmissao, which the 240
    // reference test sets, are not among them. The title list is emptied, so a reference taken
    // from Titulo before this call must not be used after it.
    void Preparar() {
        RegistrarLayoutABCBrasil();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        b.Relogio = testing::RelogioFixo;
        // The layout is registered at the top of this method, before the bank is selected here,
        // and the beneficiary is filled last.
        b.Banco().SetTipoCobranca(cobBancoABCBrasil);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("9");
        c.CodigoTransmissao = QStringLiteral("246000100012345");
        // The return tests depend on this value: a file that carries another code is refused
        // unless LeCedenteRetorno is on.
        c.CodigoCedente = QStringLiteral("246000100012345");
        // These seven digits go into the barcode unchanged, so a letter among them makes
        // MontarCodigoBarras throw.
        c.Operacao = QStringLiteral("1234567");
        c.IdentDistribuicao = tbClienteDistribui;
    }

    // Appends one invoice to the title, so the order of the calls is the order of the list. The
    // key is taken as given, without a check here, which lets a test pass a malformed one and
    // expect the writer to refuse it.
    static void NotaFiscal(TFxTitulo& t, const char* numero, Currency valor, TDateTime emissao,
                           const char* chave) {
        TFxDadosNFe n;
        n.NumNFe = QString::fromUtf8(numero);
        n.ValorNFe = valor;
        n.EmissaoNFe = emissao;
        n.ChaveNFe = QString::fromUtf8(chave);
        t.ListaDadosNFe.push_back(n);
    }
};

TEST_F(ABCBrasil, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
    };
    // The digit is modulo 10 over agency, carteira and ten-digit number, with weights 2 and 1
    // alternating from the right. For 0001, 110 and 0000000123 the products are 6, 2 and 2 from
    // the number, 1 and 2 from the carteira and 1 from the agency. They add up to 14, and 20 - 14
    // gives 6. An empty number leaves a sum of 4, which also gives 6.
    const Caso casos[] = {
        {"110", "1", "00015/110/0000000001-4"},  // the bank's example: 00011100000000001
        {"110", "123", "00015/110/0000000123-6"},
        {"121", "2", "00015/121/0000000002-9"},
        {"110", "", "00015/110/0000000000-6"},  // an empty number: ten zeros
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("110", "123");
    // Read from the left: 246 and 9, the check digit 1, the due-date factor 1047, the amount
    // 0000015000 for 150.00, then the free field with agency 0001, carteira 110, operation
    // 1234567, number 0000000123 and its digit 6. That makes 44 digits.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("24691104700000150000001110123456700000001236"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("00015/246000100012345"));
    EXPECT_EQ(Banco().GetLocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    // Non-digits never enter the digit as character codes.
    b.Cedente().Operacao = QStringLiteral("12A4567");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // Operacao is made valid again so that the next refusal can only come from the carteira.
    b.Cedente().Operacao = QStringLiteral("1234567");
    t.SetCarteira(QStringLiteral("1X0"));
    EXPECT_THROW(Banco().CalcularDigitoVerificador(t), EFxBoleto);
}

// Covers the optional records together in one file: the first title has messages, a guarantor and
// four invoices, the second an informative text. Comparing the whole file also catches a wrong
// record order or sequence number, which the single-field test below would miss.
TEST_F(ABCBrasil, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("110", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.ValorMoraJuros = 0.05;
    // The protest date is five days after the due date while the day count is put to zero, so the
    // two sources of the protest term differ on purpose in this title.
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.DiasDeProtesto = 0;
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "6.400-000"});
    NotaFiscal(t1, "1001", Currency::FromInt(100), Dia(2025, 3, 5),
               "35250311222333000181550010000010011000010011");
    NotaFiscal(t1, "1002", Currency::FromRaw(255000), Dia(2025, 3, 5),
               "35250311222333000181550010000010021000010029");
    NotaFiscal(t1, "1003", Currency::FromRaw(100), Dia(2025, 3, 6),
               "35250311222333000181550010000010031000010037");
    NotaFiscal(t1, "1004", Currency::FromInt(40), Dia(2025, 3, 7),
               "35250311222333000181550010000010041000010045");
    TFxTitulo& t2 = Titulo("121", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral("dm");
    t2.Mensagem = QStringList{QStringLiteral("ignorada")};
    t2.Informativo = QStringList{QStringLiteral("Informativo vence hoje")};
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "abcbrasil/core", "remessa400.rem"));
}

TEST_F(ABCBrasil, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        // Each row changes the component or the title through this function. It has to run after
        // Titulo has created the title and before Linha asks for the output.
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90,
         "2000000002000001"},
        // A fixed fine is its amount (2.00), never the document times the rate.
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 2;
         },
         2, 90, "1000000000020001"},
        {"sem multa", nada, 2, 90, "0000000000000000"},
        {"carteira 109", [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("109")); }, 2,
         108, "0"},
        {"carteira 4", [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("4")); }, 2, 108,
         "4"},
        {"espécie DM", nada, 2, 148, "01"},
        {"espécie CHQ", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("CHQ"); }, 2,
         148, "03"},
        {"sem protesto", nada, 2, 157, "10"},
        {"dias de protesto", [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 7; }, 2, 392, "07"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"rua com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Logradouro = QStringLiteral("Praça São Tomé"); },
         2, 275, "PRACA SAO TOME 10 "},
        {"avalista CPF: inscrição 03 e registro 5",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 2, "0300052998224725"},
        {"nome do avalista à esquerda",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         2, 352, "CARLOS AVALISTA "},
        {"registro 5 do avalista CPF",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "6029-900"});
         },
         3, 122, "0300052998224725RUA B 5"},
        {"cinco linhas de mensagem, cortadas a 69",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Mensagem =
                 QStringList{QString(80, QChar('a')), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("d"),     QStringLiteral("e"), QStringLiteral("f")};
         },
         3, 1, "20AAAAAAAAA"},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 2,
         109, "02"},
        {"sustar protesto",
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaSustarProtesto; }, 2,
         109, "18"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("110", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // The sixth line is left out and each line is cut to 69 characters.
    Preparar();
    TFxTitulo& t = Titulo("110", "123");
    t.Mensagem = QStringList{QString(80, QChar('a')), QStringLiteral("b"), QStringLiteral("c"),
                             QStringLiteral("d"),     QStringLiteral("e"), QStringLiteral("f")};
    const QString msg = Linha(3);
    // QString offsets count from 0, so offset 2 is position 3, just after the record type. The
    // first message fills offsets 2 to 70, and the 70th character read is already the B of the
    // second one.
    EXPECT_EQ(msg.mid(2, 70), QString(69, QChar('A')) + QChar('B'));
    // The fifth message starts at 2 + 4 * 69 = 278.
    EXPECT_EQ(msg.mid(278, 69).trimmed(), QStringLiteral("E"));
    EXPECT_FALSE(msg.contains(QChar('F')));
    // A title with nothing more than its detail: n + 2 lines.
    Preparar();
    Titulo("110", "123");
    Titulo("110", "124");
    // Two titles give the header, two details and the trailer, with a line end after the last
    // record too.
    EXPECT_EQ(Remessa(1).count("\r\n"), 4);
}

TEST_F(ABCBrasil, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // These inputs must stop the whole remittance instead of being cut or replaced by a default. A
    // protest term of 120 days, for instance, does not fit the two digits that the row with 7 days
    // shows as 07 at position 392.
    const Caso casos[] = {
        {"120 dias de protesto", c400, [](TFxBoleto&, TFxTitulo& t) { t.DiasDeProtesto = 120; },
         "dias de protesto"},
        {"espécie de três letras fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"chave de NF-e com letras", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             NotaFiscal(t, "1", Currency::FromInt(1), Dia(2025, 3, 5), "ABC");
         },
         "chave da NF-e"},
        {"agência com letras", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().SetAgencia(QStringLiteral("12A4")); },
         "agência"},
        {"código de protesto 7 com protesto", c240,
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao1 = QStringLiteral("7");
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         "Código de protesto informado incorretamente!"},
        {"código de baixa 5", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("5"); },
         "Código de Baixa/Devolução informado incorretamente!"},
        {"sem distribuição", c240,
         [](TFxBoleto& b, TFxTitulo&) {
             // Replaces the tbClienteDistribui set by Preparar with a value that the writer has to
             // report as not informed. Without the cast an integer would not convert to the
             // enumeration.
             b.Cedente().IdentDistribuicao = static_cast<TFxIdentDistribuicao>(2);
         },
         "Campo IdentDistribuicao do cedente não informado"},
        {"característica sem código", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.CaracTitulo = tcSimplesRapComReg; },
         "característica da cobrança (posição 58"},
        {"120 dias de protesto em CNAB 240", c240,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // This must follow Preparar, which would otherwise turn the 240 rows back into 400 ones.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("110", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

// Reads one good file in full, then damages a single field at a time in copies of it. Since the
// undamaged file is accepted first, a refusal in the table below can be put down to the changed
// field alone.
TEST_F(ABCBrasil, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("abcbrasil/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.CaracTitulo, tcDescontada);
    // A blank reason is kept with an empty text.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("08"), QStringLiteral("21"), QStringLiteral("  ")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"),
                           QStringLiteral("ESPÉCIE DO TÍTULO INVÁLIDA"), QString()}));
    // Code 19 in CNAB 400 is the protest confirmation, with its own text.
    const TFxTitulo& protesto = b.ListadeBoletos[2];
    EXPECT_EQ(protesto.OcorrenciaOriginal.Tipo, toRetornoRecebimentoInstrucaoProtestar);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(protesto.OcorrenciaOriginal.Tipo),
              QStringLiteral("19-Confirmação Recebimento Instrução de Protesto"));
    EXPECT_EQ(protesto.EspecieDoc, QStringLiteral("DS"));

    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar();
    b.LeCedenteRetorno = true;
    // This code differs from the one in the file and would be refused with the flag off. Reading
    // must replace it instead of comparing it.
    b.Cedente().CodigoCedente = QStringLiteral("outro");
    LerRetorno(r400);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("246000100012345"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));
    // A file of the header alone has no titles.
    Preparar();
    // 402 bytes are the 400 characters of the first record plus its CR and LF.
    LerRetorno(r400.left(402));
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar overwrites text in place, so the record length and the other positions stay as they
    // were. The reported range is the whole field, not the bad character: thirteen characters
    // written at 254 give 254 to 266, where the X replaces the 1 of 15100, the paid 151.00. The
    // message for another beneficiary code quotes the field with its trailing blanks, so trimming
    // the code would make that row fail.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro cedente", Trocar(r400, 2, 18, "999999999999999"),
         "O Código de cedente do arquivo 999999999999999      não é o mesmo do componente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"característica não numérica", Trocar(r400, 3, 108, "X"), "Linha 3, posições 108 a 108"},
        {"nosso número não numérico", Trocar(r400, 4, 63, "00000A0003"),
         "Linha 4, posições 63 a 72"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

// Writes one file with both kinds of interest, a percentage fine and a fixed one, a protest term
// and a write-off term, so that each dated or coded pair of the 240 records has a filled example.
TEST_F(ABCBrasil, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    b.Cedente().Convenio = QStringLiteral("246000100012345");
    b.Cedente().Modalidade = QStringLiteral("1");
    b.Cedente().ResponEmissao = tbBancoEmite;
    TFxTitulo& t1 = Titulo("110", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.CodigoMoraJuros = cjValorDia;
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    NotaFiscal(t1, "1001", Currency::FromInt(100), Dia(2025, 3, 5),
               "35250311222333000181550010000010011000010011");
    NotaFiscal(t1, "1002", Currency::FromRaw(255000), Dia(2025, 3, 5),
               "35250311222333000181550010000010021000010029");
    NotaFiscal(t1, "1003", Currency::FromRaw(100), Dia(2025, 3, 6),
               "35250311222333000181550010000010031000010037");
    TFxTitulo& t2 = Titulo("121", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.CaracTitulo = tcDescontada;
    t2.CodigoMoraJuros = cjTaxaMensal;
    t2.ValorMoraJuros = 2;
    // The blanks around the code are deliberate: it must be accepted as 1 when written, yet stay
    // untouched in the title.
    t2.Instrucao2 = QStringLiteral(" 1 ");
    t2.DataBaixa = t2.Vencimento() + 30;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "abcbrasil/core", "remessa240.rem"));
    // The next file counts its own records and titles.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "abcbrasil/core", "remessa240.rem"));
    // Writing leaves the title and the beneficiary as they were.
    EXPECT_EQ(t1.Instrucao1, QString());
    EXPECT_EQ(t2.Instrucao2, QStringLiteral(" 1 "));
    EXPECT_EQ(b.Cedente().ResponEmissao, tbBancoEmite);
    EXPECT_EQ(b.Cedente().TipoCarteira, tctSimples);
    EXPECT_EQ(b.Cedente().TipoDocumento, 1);
}

TEST_F(ABCBrasil, CamposDaRemessa240) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"multa percentual",
         [](TFxBoleto&, TFxTitulo& t) {
             t.PercentualMulta = 2;
             t.DataMulta = Dia(2025, 4, 11);
         },
         5, 66, "211042025000000000020000"},
        {"multa fixa: código 1 e o valor",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 2;
         },
         5, 66, "100000000000000000000200"},
        {"multa fixa sem valor", [](TFxBoleto&, TFxTitulo& t) { t.MultaValorFixo = true; }, 5, 66,
         "000000000000000000000000"},
        {"juros mensais: código 2",
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 3;
         },
         3, 118, "200000000000000000000300"},
        {"sem juros: código 3", nada, 3, 118, "3"},
        {"pagador sem tipo", [](TFxBoleto&, TFxTitulo& t) { t.Sacado.TipoPessoa = pNenhum; }, 4, 18,
         "0"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 4, 129,
         "06029900"},
        {"endereço com acentos e complemento",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Sacado.Logradouro = QStringLiteral(" Praça São Tomé ");
             t.Sacado.Complemento = QStringLiteral("Ap 2");
         },
         4, 74, "PRACA SAO TOME 10 AP 2 "},
        {"instrução 7 sem protesto vira 3",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("7"); }, 3, 221, "3002000"},
        {"mensagem vazia: segmento S em branco", nada, 6, 21, "                    "},
        {"baixa", [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaBaixar; }, 3,
         16, "02"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        b.LayoutRemessa = c240;
        TFxTitulo& t = Titulo("110", "123");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 240, c.pos, c.esperado));
    }
    // Without NF-e a title writes four records: n titles make 4n + 4 records.
    Preparar();
    b.LayoutRemessa = c240;
    Titulo("110", "123");
    Titulo("110", "124");
    // With two titles, 4 * 2 + 4 = 12: eight title records plus the header and trailer of the file
    // and of the batch. The last record has to state the same count, including itself.
    EXPECT_EQ(Remessa(1).count("\r\n"), 12);
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(12), 240, 24, "000012"));
}

TEST_F(ABCBrasil, Retorno240) {
    b.LayoutRemessa = c240;
    const QByteArray r240 = testing::ArquivoDeTeste("abcbrasil/core", "retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The 240 reader puts the paid amount in ValorPago, where the 400 test reads ValorRecebido.
    // Here 150.00 plus the interest of 1.00 makes 151.00.
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Sacado.NomeSacado, QStringLiteral("JOSE NINGUEM"));
    // Code 37: the DDA refusal keeps its eight characters as reason and text.
    const TFxTitulo& dda = b.ListadeBoletos[1];
    EXPECT_EQ(dda.OcorrenciaOriginal.Tipo, toRetornoTituloDDARecusadoCIP);
    // Cutting this text into pairs, as the two-character reasons of other refusals need, would
    // give four meaningless codes.
    EXPECT_EQ(dda.MotivoRejeicaoComando, QStringList{QStringLiteral("A1B2C3D4")});
    EXPECT_EQ(dda.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A1B2C3D4")});
    const TFxTitulo& recusado = b.ListadeBoletos[2];
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"),
                           QStringLiteral("ESPÉCIE DO TÍTULO INVÁLIDA")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outro CNPJ", Trocar(r240, 1, 19, "11444777000161"), "CNPJ\\CPF do arquivo inválido"},
        {"outro cedente", Trocar(r240, 1, 33, "999"), "não é o mesmo do componente"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"U antes do primeiro T", Trocar(r240, 3, 14, "X"), "Linha 4, posições 14 a 14"},
        {"nosso número não numérico", Trocar(r240, 5, 47, "00000A0002"),
         "Linha 5, posições 47 a 56"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // The format also decides what an occurrence code means, so a 240 file must not be read
        // with the c400 that Preparar leaves behind.
        b.LayoutRemessa = c240;
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
    // With LeCedenteRetorno the beneficiary is the file's.
    Preparar();
    b.LayoutRemessa = c240;
    b.LeCedenteRetorno = true;
    b.Cedente().CodigoCedente = QStringLiteral("outro");
    LerRetorno(r240);
    EXPECT_EQ(b.Cedente().CodigoCedente, QStringLiteral("246000100012345"));
}

TEST_F(ABCBrasil, TabelasDeCodigos) {
    struct Caso {
        TFxLayoutRemessa formato;
        int codigo;
        TFxTipoOcorrencia tipo;
        const char* descricao;
    };
    // The same code can mean different things in the two formats: 17 is a payment at the notary in
    // CNAB 400, but a payment after write-off in CNAB 240. Descriptions are found by kind and not
    // by code, so codes 19 and 25, which share a kind in CNAB 400, both give the text that starts
    // with 19.
    const Caso casos[] = {
        {c400, 17, toRetornoLiquidadoEmCartorio, "17-Liquidação em Cartório"},
        {c400, 24, toRetornoCustasCartorio, "24-Custas de Cartório"},
        {c400, 25, toRetornoRecebimentoInstrucaoProtestar,
         "19-Confirmação Recebimento Instrução de Protesto"},
        {c400, 20, toRetornoRecebimentoInstrucaoSustarProtesto,
         "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
        {c240, 17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
         "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
        {c240, 25, toRetornoBaixaPorProtesto,
         "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
        {c240, 10, toRetornoBaixadoInstAgencia, "10 - Motivo 10"},
        {c400, 96, toRemessaAlterarSeuNumero,
         "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        b.LayoutRemessa = c.formato;
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // Every kind a reader produces has a text; describing never raises.
    for (TFxLayoutRemessa formato : {c400, c240}) {
        b.LayoutRemessa = formato;
        // Runs through the whole two-digit range, so codes outside the tables are covered too:
        // they must still map to a kind that has a text.
        for (int codigo = 0; codigo < 100; ++codigo) {
            SCOPED_TRACE(codigo);
            const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
            EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
            EXPECT_NO_THROW(Banco().CodMotivoRejeicaoToDescricao(tipo, QStringLiteral("01")));
        }
    }
    // The loop above ends with c240, so the format is set again before the CNAB 400 texts are
    // checked. An empty text here also means that no code from 0 to 99 yields this kind in that
    // format, as the loop has just shown.
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("77")),
              QString());
    // A reason is looked up together with its occurrence: 14 has no text for tariffs, but means
    // Protestado for a payment. An unknown reason gives an empty text and no exception.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("14")),
              QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("99")),
              QStringLiteral("Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"));
    // Reasons are compared as text, not as numbers, because codes with letters such as AB are
    // valid.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("AB")),
              QStringLiteral("SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, QStringLiteral("05")),
              QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("14")),
              QStringLiteral("Protestado"));
}

}  // namespace
}  // namespace banking
