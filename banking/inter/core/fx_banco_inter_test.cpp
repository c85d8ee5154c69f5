/*
 * Exercises the Inter layout through the boleto component: the printed fields and barcode, the
 * remittance file and its name, the return file and the code tables. The fixture registers the
 * layout for its own lifetime and builds a known beneficiary. The tests then add titles, generate
 * or read a CNAB 400 file and compare it, either whole against a reference file or a stretch at a
 * time by line and position. Tables of cases share one component, so their loops call Preparar
 * before each case to drop the titles and settings of the case before.
 */
#include "banking/inter/core/fx_banco_inter.h"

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

// The Inter number is the core tests' stand-in: the layout is put back as it was.
class Inter : public testing::TesteDeLeiauteComPagador {
protected:
    // The initializer registers the layout before the body runs, so Preparar selects cobBancoInter
    // with the Inter layout already in place.
    Inter() : anterior_(RegistrarLayoutInter()) { Preparar(); }
    // The registration outlives the fixture, so the replaced layout has to go back here or later
    // tests in the same process would find the Inter one.
    ~Inter() override { RegistrarLayout(cobBancoInter, anterior_); }

    // Puts back what the cases change: the title list, the reading options, the file format and
    // the beneficiary. The constructor calls it once, and the tests call it again whenever they
    // need a fresh start.
    void Preparar() {
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LerNossoNumeroCompleto = false;
        b.LayoutRemessa = c400;
        // With a fixed clock, any date taken from the component's clock is the same on each run,
        // which the comparison with a reference file needs.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoInter);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("0001"));
        c.AgenciaDigito = QStringLiteral("1");
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("9");
        // These seven digits stand between wallet and nosso número in the barcodes expected below.
        c.CodigoCedente = QStringLiteral("1234567");
    }

    // The layout that was registered before the fixture, kept for the destructor.
    FabricaLayout anterior_;
};

TEST_F(Inter, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
        // Null leaves the barcode unchecked, as in the third case.
        const char* barras;
    };
    // The first barcode reads 077, currency 9, check digit 5, due factor 1047, amount 0000015000,
    // then the 25 free digits: branch 0001, wallet 109, 1234567, number 0000012345 and its digit
    // 3. Wallet 112 fills the same 25 places with an eleven-digit number and no digit. Factor 1047
    // is 10 April 2025, 47 days after the count restarted at 1000 on 22 February 2025.
    const Caso casos[] = {
        // The bank's example: digits 00011090000012345, weighted sum 27, digit 3.
        {"109", "12345", "00011/109/0000012345-3", "07795104700000150000001109123456700000123453"},
        // Wallet 112: eleven digits, the 11th printed after the dash and no digit in the bars.
        {"112", "12345", "00011/112/0000001234-5", "07795104700000150000001112123456700000012345"},
        {"109", "2", "00011/109/0000000002-4", nullptr},
    };
    // In the third case the weighted sum is 4 for the number 2, 9 and 2 for wallet 109 and 1 for
    // branch 0001. That makes 16, and 4 more are needed to reach 20, hence the digit 4.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo(c.carteira, c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
        if (c.barras != nullptr) {
            EXPECT_EQ(b.Banco().MontarCodigoBarras(t), QString::fromUtf8(c.barras));
        }
    }
    Preparar();
    TFxTitulo& t = Titulo("109", "0");
    // The exception is caught by hand because its exact message is compared, which EXPECT_THROW
    // does not do.
    try {
        b.Banco().MontarCodigoBarras(t);
        // Reached when no exception was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "a slip without nosso número";
    } catch (const EFxBoleto& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Banco INTER Nosso Número não Informado"));
    }
    // The branch carries its digit 1, while the account 12345678 is filled to nine digits with a
    // zero and goes without its digit 9.
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("00011/012345678"));
    EXPECT_EQ(Banco().GetLocalPagamento(),
              QStringLiteral("Pagavel em qualquer banco até o vencimento."));
    // The size follows the title's wallet.
    EXPECT_THROW(t.SetNossoNumero(QStringLiteral("12345678901")), EFxBoleto);
    // The same eleven digits that wallet 109 refuses fit wallet 112.
    TFxTitulo& longo = Titulo("112", "12345678901");
    EXPECT_EQ(longo.NossoNumero(), QStringLiteral("12345678901"));
}

TEST_F(Inter, NomeDoArquivoDeRemessa) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    // The file number is filled with zeros to seven digits in the name, so 15 gives 0000015.
    b.NumeroArquivo = 15;
    EXPECT_EQ(Banco().CalcularNomeArquivoRemessa(),
              QDir(pasta.path()).filePath(QStringLiteral("CI400_001_0000015.rem")));
    // The call returns the full path, but the component keeps the bare file name.
    EXPECT_EQ(b.NomeArqRemessa, QStringLiteral("CI400_001_0000015.rem"));
    // A file of that number is never written over.
    QFile f(QDir(pasta.path()).filePath(QStringLiteral("CI400_001_0000015.rem")));
    // An empty file is enough: the refusal depends on the name being taken, not on the content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(Banco().CalcularNomeArquivoRemessa(), EFxBoleto);
}

// The two titles differ on purpose: the first has a percentage fine, daily interest, a discount,
// messages and an e-mail, the second a fixed fine, a monthly rate and a guarantor, in the wallet
// numbered by the bank.
TEST_F(Inter, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("109", "12345");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.CodigoMoraJuros = cjValorDia;
    t1.ValorMoraJuros = 1.5;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.TipoDesconto = tdValorFixoAteDataInformada;
    t1.ValorDesconto = Currency::FromInt(3);
    t1.DataDesconto = Dia(2025, 4, 5);
    t1.DataLimitePagto = t1.Vencimento() + 30;
    t1.Mensagem = QStringList{QStringLiteral("Não receber após"), QStringLiteral("o vencimento")};
    // The mixed case matters, since the e-mail is written as given while names are turned to
    // capitals.
    t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");
    // A number of zeros is accepted here because the bank numbers wallet 112; generating the file
    // must not write another one into the title.
    TFxTitulo& t2 = Titulo("112", "0");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed fine of 24.69
    t2.SeuNumero = QStringLiteral("1002");
    t2.CodigoMoraJuros = cjTaxaMensal;
    t2.ValorMoraJuros = 2.5;
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "6.400-000"});
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "inter/core", "remessa400.rem"));
    // The title of wallet 112 keeps its number.
    EXPECT_EQ(t2.NossoNumero(), QStringLiteral("00000000000"));
}

TEST_F(Inter, CamposDaRemessa400) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // An expected text may run over several fields. For instance " XN" is the kind at 148 and 149,
    // aligned right and in capitals, followed by the N at 150.
    const Caso casos[] = {
        {"sem juros", nada, 2, 160, "000000000000000000000000"},
        {"juros ao dia",
         [](TFxBoleto&, TFxTitulo& t) {
             // Code 1 at 160 is followed by 1.50 in thirteen digits, 0000000000150, and by 0000 in
             // the rate at 174 to 177.
             t.CodigoMoraJuros = cjValorDia;
             t.ValorMoraJuros = 1.5;
         },
         2, 160, "100000000001500000"},
        {"taxa mensal",
         [](TFxBoleto&, TFxTitulo& t) {
             // Code 2 leaves the thirteen amount digits at zero and puts 2.50 as 0250 in the rate.
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 2.5;
         },
         2, 160, "200000000000000250"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 66,
         "200000000000000200000000"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             // The flag turns the 5 from a percentage into an amount: code 1 at 66, 0000000000500
             // at 67 to 79, rate 0000, then the date 110425 at 84 to 89.
             t.MultaValorFixo = true;
             t.PercentualMulta = 5;
             t.DataMulta = Dia(2025, 4, 11);
         },
         2, 66, "100000000005000000110425"},
        {"sem multa", nada, 2, 66, "000000000000000000000000"},
        {"limite de 60 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.DataLimitePagto = t.Vencimento() + 60; }, 2, 140, "60"},
        {"limite de 45 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.DataLimitePagto = t.Vencimento() + 45; }, 2, 140, "00"},
        {"desconto cancelado",
         [](TFxBoleto&, TFxTitulo& t) { t.TipoDesconto = tdCancelamentoDesconto; }, 2, 184, "0"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 2, 317,
         "06029900"},
        {"nome e endereço com acentos",
         [](TFxBoleto&, TFxTitulo& t) {
             // Accents are dropped, letters become capitals and the double space shrinks to one.
             // The address field goes on with number, district, city and state.
             t.Sacado.NomeSacado = QStringLiteral("João Ávila");
             t.Sacado.Logradouro = QStringLiteral("Praça  São Tomé");
         },
         2, 237, "JOAO AVILA                              PRACA SAO TOME 10 CENTRO OSASCO SP"},
        {"e-mail sem avalista",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Email = QStringLiteral("a.b@Exemplo.com"); }, 3, 1,
         "3a.b@Exemplo.com                                    "},
        // The guarantor's name is the one name of the file aligned to the right.
        {"avalista sem e-mail: nome à direita",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
             // The outer spaces must go before the name is aligned, or it would not end right
             // against the address.
             t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral(" Carlos Avalista ");
         },
         3, 52,
         "          0100052998224725                                             CARLOS AVALISTA"
         "RUA B 5 "},
        {"avalista de nome longo",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                                      {"Osasco", "SP", "06029-900"});
             // A name longer than its field is cut, so the address still starts in its own place.
             t.Sacado.SacadoAvalista.NomeAvalista = QString(65, QChar('a'));
         },
         3, 78, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAARUA OMEGA 7 "},
        {"espécie de uma letra",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("x"); }, 2, 148, " XN"},
        {"espécie DM", [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral(" DM "); }, 2,
         148, "01N"},
        {"espécie de duas letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("NP"); }, 2, 148, "NPN"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("109", "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
    // Without e-mail and guarantor a title writes its detail alone.
    Preparar();
    // Header, two details and trailer make four line ends, so the last record is closed with one
    // too.
    Titulo("109", "1");
    Titulo("109", "2");
    EXPECT_EQ(Remessa(1).count("\r\n"), 4);
    // After the 9 the trailer gives the number of titles, 2, and not the number of records, 4.
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(4), 400, 1, "9000002"));
}

TEST_F(Inter, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"taxa de juros de cinco dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) {
             t.CodigoMoraJuros = cjTaxaMensal;
             // A rate of 100.00 needs the five digits 10000, one more than the field holds; it
             // must be refused, not cut.
             t.ValorMoraJuros = 100;
         },
         "taxa de juros (posições 174 a 177)"},
        {"espécie de três letras", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "espécie do documento (posições 148 e 149)"},
        {"espécie vazia", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral(" "); },
         "espécie do documento (posições 148 e 149)"},
        {"CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("109", "12345");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Inter, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("inter/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000012345"));
    EXPECT_EQ(pago.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.Vencimento(), Dia(2025, 4, 10));
    // The document field has fourteen places, so a CPF of eleven digits comes back with three
    // zeros in front.
    EXPECT_EQ(pago.Sacado.CNPJCPF, QStringLiteral("00012345678909"));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("CEP INVALIDO PARA O PAGADOR")});
    // Codes and texts are two parallel lists, one text for each code.
    EXPECT_EQ(recusado.MotivoRejeicaoComando.size(),
              recusado.DescricaoMotivoRejeicaoComando.size());
    // A settlement at the notary's is read as such.
    const TFxTitulo& cartorio = b.ListadeBoletos[2];
    EXPECT_EQ(cartorio.OcorrenciaOriginal.Tipo, toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(cartorio.Carteira(), QStringLiteral("112"));
    EXPECT_EQ(cartorio.NossoNumero(), QStringLiteral("00000012345"));
    EXPECT_EQ(cartorio.ValorRecebido, Currency::FromInt(180));

    // With LeCedenteRetorno the beneficiary comes from the file.
    Preparar();
    b.LeCedenteRetorno = true;
    // A deliberately different account: the reading has to replace it instead of refusing the
    // file.
    b.Cedente().SetConta(QStringLiteral("1"));
    LerRetorno(r400);
    // Account and digit come as one number, 12345678 followed by 9.
    EXPECT_EQ(b.Cedente().Conta(), QStringLiteral("123456789"));
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("MERCEARIA SAO JOAO LTDA"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outra conta", Trocar(r400, 3, 28, "9999999999"), "do arquivo não correspondem"},
        {"outra agência", Trocar(r400, 2, 24, "0002"), "do arquivo não correspondem"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 160, "00000000X5100"),
         "Linha 2, posições 160 a 172"},
        {"nosso número não numérico", Trocar(r400, 3, 71, "00000A0002"),
         "Linha 3, posições 71 a 80"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Also turns LeCedenteRetorno off again; with it on, the beneficiary would be taken from
        // the file instead of compared.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
    // CNAB 240 is refused.
    Preparar();
    // The list is empty, so the exception comes from the refusal itself and not from the content
    // of a line.
    EXPECT_THROW(Banco().LerRetorno240(QStringList{}), EFxBoleto);
}

TEST_F(Inter, TabelasDeCodigos) {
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
        {7, toRetornoBaixaSimples, "07-Baixa Simples"},
        {8, toRetornoLiquidadoEmCartorio, ""},
        {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ""},
        {99, toRetornoOutrasOcorrencias, "Outras Ocorrências"},
    };
    // Each case goes from code to kind and from that kind to its text, so both tables are checked
    // together.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Banco().CodOcorrenciaToTipo(c.codigo), c.tipo);
        EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(c.tipo), QString::fromUtf8(c.descricao));
    }
    // The partial settlement shares code 07, and its text; a kind without a code of its own
    // (no occurrence among them) takes code 02, and its text.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), QStringLiteral("07"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente),
              QStringLiteral("07-Baixa Simples"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta),
              QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 99),
        QStringLiteral("FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO "
                       "DE MENSAGEM CORRESPONDENTE"));
    // A reason without a text of its own for this kind of occurrence gets the general one, with
    // its code filled to two digits.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5),
              QStringLiteral("05 - Outros Motivos"));
    // The fallback keeps the whole code.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1314),
              QStringLiteral("1314 - Outros Motivos"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoAlegacaoDoSacado, 1313),
              QStringLiteral("SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"));
}

}  // namespace
}  // namespace banking
