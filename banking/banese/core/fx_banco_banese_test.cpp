/*
 * Tests the layout end to end: check digits and bar code, remittance files, return files and code
 * tables. A fixture sets up one beneficiary, and each test adds titles, then writes a remittance
 * or reads a return. Whole files are compared with stored references, while tables of cases change
 * one thing at a time and look at a single field or at the error message. Those cases share the
 * same TFxBoleto, so each one calls Preparar first and applies its own change afterwards.
 */
#include "banking/banese/core/fx_banco_banese.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/asbace.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// The base class supplies the shared TFxBoleto b and the helpers that create titles and write or
// read files; this class adds only the bank's settings.
class Banese : public testing::TesteDeLeiauteComPagador {
protected:
    Banese() { Preparar(); }

    // Runs from the constructor and again before each case of a loop, so a case does not inherit
    // the titles, layout or account of the one before. The layout is registered before
    // SetTipoCobranca selects it. References to titles taken earlier must not be used afterwards,
    // because the list is cleared.
    void Preparar() {
        RegistrarLayoutBanese();
        b.ListadeBoletos.Clear();
        // With this off, a return is checked against the beneficiary set below instead of
        // replacing it; the cases with another account or CNPJ rely on that.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The reference files hold dates, so the clock must stand still for the comparison to be
        // repeatable.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBanese);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("12"));
        c.AgenciaDigito.clear();
        // Account and digit together make 12345678, which the key and the printed beneficiary code
        // fill to nine places: 012345678.
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.ResponEmissao = tbCliEmite;
    }

    // The cast is unchecked and holds only while cobBanese is the selected type, as Preparar
    // leaves it. It is needed for the ASBACE methods, which are called on the bank's own class.
    TFxBancoBanese& Layout() { return static_cast<TFxBancoBanese&>(Banco()); }
};

TEST_F(Banese, DigitoChaveAsbaceECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* impresso;
    };
    // The digit covers the agency in three places and the number in eight, with weights 2 to 9
    // from the right, starting over after 9. For 1234 that is 4*2 + 3*3 + 2*4 + 1*5 = 30, plus 2*2
    // + 1*3 = 7 from the agency, so 37; 37 mod 11 is 4 and 11 - 4 gives 7. For 2 the sum is 4 + 7
    // = 11, and remainder 0 gives digit 0.
    const Caso casos[] = {
        {"1234", "000012347"},  // document 01200001234, sum 37, remainder 4
        {"2", "000000020"},     // remainder 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo("1", c.nossoNumero);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("1", "1234");
    // The 25 digits are agency 12, account 012345678, nosso número with its digit 000012347, bank
    // 047 and the two check digits 69.
    EXPECT_EQ(Layout().CalcularCampoASBACE(t), QStringLiteral("1201234567800001234704769"));
    // In front of the key stand bank 047, currency 9, the check digit 4, due-date factor 1047 and
    // the amount 0000015000, which is 150.00; with the key that makes 44 digits.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("04794104700000150001201234567800001234704769"));
    // ASBACE() takes no title, so it is asked only after the key of this title has been worked
    // out.
    EXPECT_EQ(Layout().ASBACE(), QStringLiteral("1201 2345 6780 0001 2347 0476 9"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("12/012345678"));
    // A second remainder of 1 raises the first digit once.
    EXPECT_EQ(DigitosAsbace(QStringLiteral("12012345678000012013047")), QStringLiteral("06"));
}

TEST_F(Banese, NomeDoArquivoDeRemessaPulaOsExistentes) {
    QTemporaryDir pasta;
    b.DirArqRemessa = pasta.path();
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100301.rem"));
    QFile f(pasta.filePath("cb100301.rem"));
    // Opening for writing creates an empty file, which is enough: the next name depends on the
    // file being there, not on its content. Asking for a name does not reserve it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(b.Banco().CalcularNomeArquivoRemessa(), pasta.filePath("cb100302.rem"));
}

TEST_F(Banese, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("1", "1234");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento")};
    TFxTitulo& t2 = Titulo("1", "2");
    // Raw amounts count ten-thousandths, so 123450000 is 12345.00, and 24.69 / 12345.00 = 0.002.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed 24.69 is 0.2 %
    t2.SeuNumero = QStringLiteral("1002");
    t2.Instrucao1 = QStringLiteral("1");
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "banese/core", "remessa400.rem"));
}

TEST_F(Banese, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // For cases that check what an untouched title writes.
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    const Caso casos[] = {
        {"beneficiário CPF zerado à esquerda",
         [](TFxBoleto& b, TFxTitulo&) {
             // The field is the type 01 followed by the CPF without its mask, filled with zeros to
             // 14 digits.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
         },
         2, "0100012345678909"},
        {"sem multa nem juros", nada, 73, "0000000000"},
        {"multa fixa: percentual do documento",
         [](TFxBoleto&, TFxTitulo& t) {
             // The file carries a percentage even when the fine is an amount: 4.50 / 150.00 is 3
             // %, written as the flag 1 and 000000300 with two decimals.
             t.MultaValorFixo = true;
             t.PercentualMulta = 4.5;  // 3 % of 150.00
         },
         73, "1000000300"},
        {"sem juros", nada, 161, "9000000000000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6.029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 235,
         "LUCIA PERA "},
        {"banco emite", [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoEmite; },
         143, "0000021"},
        {"avalista CPF",
         [](TFxBoleto&, TFxTitulo& t) {
             // Here the type takes one digit, 1, before the CPF filled to 14 digits, unlike the
             // two digits of the beneficiary's type.
             testing::DefinirAvalista(t.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                                      {"Osasco", "SP", "06029-900"});
         },
         93, "100052998224725"},
        {"sem protesto: as instruções do título",
         [](TFxBoleto&, TFxTitulo& t) {
             // Without a protest date the title's own instructions fill the two fields, each
             // padded to two digits: 1 and 2 become 0102.
             t.Instrucao1 = QStringLiteral("1");
             t.Instrucao2 = QStringLiteral("2");
         },
         157, "0102"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1", "1234");
        // The change comes after Titulo, since it works on the new title, and before Linha, which
        // writes the file from the state it finds.
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, c.pos, c.esperado));
    }
}

// Each case must be refused with a message containing the given fragment, so that a refusal for
// some other reason does not pass.
TEST_F(Banese, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"nosso número de nove dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetNossoNumero(QStringLiteral("123456789")); },
         "aceita até 8 dígitos"},
        {"banco pré-emite",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ResponEmissao = tbBancoPreEmite; },
         "posições 143 a 149"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 100); },
         "dias de protesto"},
        {"carteira de dois dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("12")); }, "carteira"},
        {"baixa em CNAB 240",
         [](TFxBoleto& b, TFxTitulo& t) {
             // In CNAB 240 only the registration of titles is accepted, so a write-off that CNAB
             // 400 can send is refused.
             b.LayoutRemessa = c240;
             t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
         },
         "aceita apenas o registro de títulos"},
        {"nosso número de 8 dígitos em CNAB 240",
         [](TFxBoleto& b, TFxTitulo& t) {
             b.LayoutRemessa = c240;
             // Eight digits are within the CNAB 400 limit but one over the limit of seven in CNAB
             // 240, so the layout must be changed for this to fail.
             t.SetNossoNumero(QStringLiteral("12345678"));
         },
         "aceita até 7 dígitos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("1", "1234");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    // The ASBACE key takes digits only.
    Preparar();
    b.Cedente().SetAgencia(QStringLiteral("A2"));
    TFxTitulo& t = Titulo("1", "1234");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

// Reads a file with a settled, a refused and a confirmed title, then damages copies of the same
// file to check each refusal.
TEST_F(Banese, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("banese/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000001234"));
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 11));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("Casa Lotérica"));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("99"));
    // Reason 8 is found in kMotivosRecusa; 77 lies past its last row, 68, and keeps its number in
    // the text.
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"),
                           QStringLiteral("77 - Outros Motivos")}));
    const TFxTitulo& confirmado = b.ListadeBoletos[2];
    EXPECT_EQ(confirmado.EspecieDoc, QStringLiteral("DV"));
    EXPECT_EQ(confirmado.MotivoRejeicaoComando, QStringList{QStringLiteral("05")});
    // The list still holds one blank entry, so descriptions and reason codes stay matched by
    // index.
    EXPECT_EQ(confirmado.DescricaoMotivoRejeicaoComando, QStringList{QString()});
    // The beneficiary is taken from the file only when asked.
    EXPECT_EQ(b.Cedente().Nome, QStringLiteral("Mercearia São João Ltda"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Trocar overwrites a copy from a line and position, both counted from 1. In the last case 13
    // characters from 254 reach 266, the range that the message must name.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), "banco diferente"},
        {"outro cedente", Trocar(r400, 2, 4, "11444777000161"), "CNPJ\\CPF do arquivo inválido"},
        {"outra conta", Trocar(r400, 1, 27, "00007654321"), "Agencia\\Conta do arquivo inválido"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Banese, Remessa240ConfereComArquivoDeReferencia) {
    b.LayoutRemessa = c240;
    b.Cedente().Convenio = QStringLiteral("123456");
    TFxTitulo& t1 = Titulo("1", "1234");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    t1.SetDataProtesto(t1.Vencimento() + 5);
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = Titulo("1", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.SeuNumero = QStringLiteral("1002");
    // An unknown document kind must not stop the file, and writing must leave the title's own
    // value as it was, which is checked below.
    t2.EspecieDoc = QStringLiteral("xyz");
    t2.DataBaixa = t2.Vencimento() + 30;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(6), "banese/core", "remessa240.rem"));
    EXPECT_EQ(t2.EspecieDoc, QStringLiteral("xyz"));
    // The next file numbers its records from 1 again.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(6), "banese/core", "remessa240.rem"));

    // Set only after both comparisons, because it changes the file header. The expected text is
    // padded to 20 characters.
    b.Homologacao = true;
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(1), 240, 192, "REMESSA-TESTE       "));
}

TEST_F(Banese, Retorno240) {
    b.Cedente().Convenio = QStringLiteral("123456");
    b.LayoutRemessa = c240;
    // The 240 return belongs to another account than the fixture's: 12345, and with digit 8 the
    // beneficiary code 123458. Both must match for the file to be accepted.
    b.Cedente().SetConta(QStringLiteral("12345"));
    b.Cedente().CodigoCedente = QStringLiteral("123458");
    const QByteArray r240 = testing::ArquivoDeTeste("banese/core", "retorno240.ret");
    LerRetorno(r240);
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.DataCreditoLanc, Dia(2025, 3, 14));
    EXPECT_EQ(b.NumeroArquivo, 9);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000001234"));
    EXPECT_EQ(pago.ValorPago, Currency::FromInt(151));
    // This is 148.50 in ten-thousandths, 2.50 less than the 151.00 paid: the two fields must not
    // be swapped.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromRaw(1485000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.CodigoLiquidacao, QStringLiteral("02"));
    EXPECT_EQ(pago.CodigoLiquidacaoDescricao, QStringLiteral("Casa Lotérica"));
    EXPECT_EQ(pago.Liquidacao.FormaPagto, QStringLiteral("Dinheiro"));
    EXPECT_EQ(pago.Liquidacao.Banco, 104);
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // A "Seu número" of zeros takes the nosso número.
    EXPECT_EQ(recusado.SeuNumero, QStringLiteral("000000002"));
    // Reasons from this layout carry no leading zero, unlike the "05" of the 400 return; the
    // descriptions are found by number either way.
    EXPECT_EQ(recusado.MotivoRejeicaoComando,
              (QStringList{QStringLiteral("8"), QStringLiteral("16")}));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("NOSSO NUMERO INVALIDO"),
                           QStringLiteral("DATA DE VENCIMENTO INVALIDA")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    QByteArray semT = r240;
    semT = Trocar(semT, 3, 14, "X");  // the first T is gone: its U has no title
    const Caso casos[] = {
        {"outro banco", Trocar(r240, 1, 1, "341"), "banco diferente"},
        {"outra conta", Trocar(r240, 1, 59, "54321"), "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r240, 4, 78, "0000000000X5100"),
         "Linha 4, posições 78 a 92"},
        {"U antes do primeiro T", semT, "Linha 4, posições 14 a 14"},
        {"W não numérico", Trocar(r240, 7, 29, "1A"), "Linha 7, posições 29 a 30"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Preparar has just put back c400 and account 1234567. Without these three settings the
        // cases would be refused for the wrong reason.
        b.LayoutRemessa = c240;
        b.Cedente().SetConta(QStringLiteral("12345"));
        b.Cedente().CodigoCedente = QStringLiteral("123458");
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Banese, TabelasDeCodigos) {
    // Goes through all two-digit codes with the fixture's CNAB 400 layout: each must end in a
    // text, either its own or that of the catch-all kind.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(29), toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    // The same code 29 now has a kind of its own, as the layout is looked at on each call.
    b.LayoutRemessa = c240;
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(29), toRetornoOcorrenciasDoSacado);
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoOcorrenciasDoSacado),
              QStringLiteral("29-Ocorrência do Sacado"));
    EXPECT_EQ(TFxBancoBanese::CodigoLiquidacaoDescricao(9), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixado, 14),
              QStringLiteral("PROTESTADO"));
    b.LayoutRemessa = c400;
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa),
              QStringLiteral("20"));
}

}  // namespace
}  // namespace banking
