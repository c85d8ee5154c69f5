/*
 * Exercises Banco Safra's collection in the Bradesco layout from both ends: the 400-position
 * remittance it writes and the return it reads, plus the code tables that translate occurrences
 * and motives. The tests work on one shared boleto b, prepared by the fixture, and compare printed
 * fields, fixed positions of a record or a whole reference file. Loops over cases call Preparar
 * again before each one, because the cases alter b itself and would otherwise leak into one
 * another. Refusals are matched by a fragment of the message, so rewording an error can break a
 * test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

class SafraBradesco : public testing::TesteDeLeiauteComPagador {
protected:
    SafraBradesco() { Preparar(); }

    // Runs from the constructor and again inside the case loops, so it has to restore what the
    // cases change: the title list, LeCedenteRetorno, the remittance layout and the beneficiary's
    // type, account and company code. A new case that touches another setting needs that setting
    // reset here too.
    void Preparar() {
        RegistrarLayoutSafraBradesco();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps the generated dates the same on every run, which the comparison with
        // a stored file depends on.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobSafraBradesco);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        // These are 14 digits, the longest code the tests accept: RemessaEntradaInvalida appends
        // one more and expects a refusal, and Retorno400 changes the last one and expects a
        // mismatch.
        c.CodigoCedente = QStringLiteral("12345123456708");
    }
};

TEST_F(SafraBradesco, DigitoCampoImpressoECodigoDeBarras) {
    struct Caso {
        int ano;
        const char* nossoNumero;
        const char* impresso;
    };
    // The sums use weights 2 to 7, repeating from the right, over carteira, year and number. The
    // prefix 0924 gives 95 and 123 gives 3*2 + 2*3 + 1*4 = 16, hence 111. The digit is 11 minus
    // the remainder of the division by 11: remainder 9 gives 2, remainder 1 would give 10 and
    // prints P, and remainder 0 prints 0.
    const Caso casos[] = {
        {2024, "000000123", "09/24 000000123-P"},  // sum 111, remainder 1
        {2024, "000000100", "09/24 000000100-0"},  // remainder 0
        {2024, "000000001", "09/24 000000001-2"},  // sum 97, remainder 9
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.impresso);
        Preparar();
        TFxTitulo& t = Titulo("09", c.nossoNumero);
        // The document date supplies the 24 printed after the carteira, and that year also enters
        // the check digit.
        t.DataDocumento = Dia(c.ano, 5, 2);
        EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.impresso));
    }
    Preparar();
    TFxTitulo& t = Titulo("09", "123");
    // After bank 237, currency 9, check digit 5, due-date factor 1047 and amount 0000015000 come
    // the agency 1234, carteira 09, year 25 with the number padded to 000000123, account 1234567
    // and a closing 0. The agency and account digits are left out, unlike in the printed field
    // below.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("23795104700000150001234092500000012312345670"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
}

TEST_F(SafraBradesco, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    t1.DataMulta = Dia(2025, 4, 11);
    t1.Instrucao1 = QStringLiteral("06");
    t1.Instrucao2 = QStringLiteral("10");
    t1.SetDataProtesto(t1.Vencimento() + 5);

    TFxTitulo& t2 = Titulo("09", "2");
    // Raw amounts carry four decimal places, so 123450000 is 12345.00, and 24.69 / 12345.00 gives
    // the 0.2 %.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));  // fixed 24.69 is 0.2 %
    t2.SeuNumero = QStringLiteral("1002");
    t2.EspecieDoc = QStringLiteral("np");
    t2.CaracTitulo = tcVinculada;
    t2.Instrucao2 = QStringLiteral("06");  // protest days only with instruction 10
    t2.SetDataProtesto(t2.Vencimento() + 5);
    testing::DefinirAvalista(t2.Sacado.SacadoAvalista, testing::Avalista::Cnpj,
                             {"Barueri", "SP", "06400-000"});
    // The whole file is compared, so a shifted column shows up here even if no case in
    // CamposDaRemessa looks at that field.
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1001), "safra/core", "bradesco_remessa400.rem"));
}

TEST_F(SafraBradesco, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    auto nada = [](TFxBoleto&, TFxTitulo&) {};
    // Positions count from 1 and numbers carry no decimal separator: the fine's percentage fills
    // 212 to 215, so 2.5 becomes 0250, and the rebate fills 216 to 218, so 9.99 becomes 999.
    const Caso casos[] = {
        {"sem multa", nada, 206, "0000000000"},
        {"multa percentual", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 212,
         "0250"},
        {"multa fixa: percentual do documento",
         [](TFxBoleto&, TFxTitulo& t) {
             // The field holds only a percentage, so a fixed fine is converted: 3.00 on 150.00 is
             // sent as 0200.
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
         },
         212, "0200"},
        {"abatimento de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.ValorAbatimento = Currency::FromRaw(99900); }, 216,
         "999"},
        {"CEP sem o zero da frente",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 235,
         "LUCIA PERA "},
        {"beneficiário pessoa física, pagador CNPJ",
         [](TFxBoleto& b, TFxTitulo& t) {
             // Type 01 is followed by the 11-digit CPF padded to 14 places, 00012345678909. Making
             // the payer a company gives the two parties different types, so taking one for the
             // other would show.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         2, "0100012345678909"},
        {"pagador CNPJ",
         [](TFxBoleto&, TFxTitulo& t) {
             testing::PagadorPessoaJuridica(t.Sacado, {"Osasco", "SP", "06029-900"});
         },
         219, "0211444777000161"},
        {"protesto com instrução 10",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao2 = QStringLiteral("10");
             // The five days after the due date become the 05 that opens the expected text.
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         106, "051"},
        {"cobrança de juros",
         [](TFxBoleto&, TFxTitulo& t) { t.OcorrenciaOriginal.Tipo = toRemessaCobrarJurosMora; },
         109, "16"},
        {"espécie recibo em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("rc"); }, 148, "05"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "1");
        c.preparar(b, t);
        // Record 2 follows the header and belongs to this case's title only because Preparar
        // emptied the list first.
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(2), 400, c.pos, c.esperado));
    }
}

TEST_F(SafraBradesco, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // Values too wide for their field must be refused, not cut: a rebate of 12.34 needs four
    // digits where three exist, and 100 days of protest need three where two exist.
    const Caso casos[] = {
        {"abatimento de 12,34 não cabe em três posições",
         [](TFxBoleto&, TFxTitulo& t) { t.ValorAbatimento = Currency::FromRaw(123400); },
         "valor do abatimento"},
        {"espécie fora da tabela",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("DMI"); },
         "Espécie de documento informada incorretamente!"},
        {"cobrança caucionada sem código",
         [](TFxBoleto&, TFxTitulo& t) { t.CaracTitulo = tcCaucionada; }, "carteira"},
        {"protesto depois de 99 dias",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Instrucao2 = QStringLiteral("10");
             t.SetDataProtesto(t.Vencimento() + 100);
         },
         "dias de protesto"},
        {"código do cedente de 15 dígitos",
         [](TFxBoleto& b, TFxTitulo&) {
             b.Cedente().CodigoCedente = QStringLiteral("123451234567089");
         },
         "código do cedente"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco Safra (cobrança Bradesco)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("09", "1");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(SafraBradesco, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("safra/core", "bradesco_retorno400.ret");
    LerRetorno(r400);
    // An ASSERT, because the code below indexes the list and must not run on a shorter one.
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    EXPECT_EQ(b.NumeroArquivo, 7);
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("000000123"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    // Raw 25000 is 2.50.
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());  // motive 000 adds none
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // Motive codes and their descriptions are kept in two parallel lists, and the description
    // repeats the code in front.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("115")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral(
                  "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)")});
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(recusado.OcorrenciaOriginal.Tipo),
              QStringLiteral("03-Entrada Rejeitada"));

    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Each case changes either the file or the beneficiary it is read against, so a single
    // mismatch explains the refusal. The X stands inside the 13 digits of the amount paid, which
    // the message reports as positions 254 to 266. The CNPJ ending in 82 fails its check digits,
    // since 81 is the valid ending.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "341"), nada, "banco diferente"},
        {"outra empresa", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("12345123456709"); },
         "Código da Empresa do arquivo inválido."},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("7654321")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"), nada,
         "Linha 2, posições 254 a 266"},
        {"CNPJ do arquivo recusado com LeCedenteRetorno", Trocar(r400, 2, 4, "11222333000182"),
         [](TFxBoleto& b) { b.LeCedenteRetorno = true; }, "CNPJ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(SafraBradesco, TabelasDeCodigos) {
    // Every two-digit code must lead to some description, whether or not it has a specific meaning
    // in the table.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // An occurrence type this layout does not describe gives empty text, not a generic
    // description.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoEmConta), QString());
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(43), toRetornoDespesasProtesto);
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1),
              QStringLiteral("001-Moeda Invalida"));
    // A motive without a description keeps its number in the fallback text, with a spaced hyphen
    // where the listed ones have a bare one.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 100),
              QStringLiteral("100 - Outros Motivos"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(11), toRemessaDispensarJuros);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo),
              QStringLiteral("31"));
}

}  // namespace
}  // namespace banking
