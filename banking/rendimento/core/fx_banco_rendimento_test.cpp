/*
 * Checks the layout through the public calls of the bank and the boleto component: digits and
 * barcode, the remittance, the return and the code tables. A fixture sets up one known beneficiary
 * and a fixed clock, so whole files can be compared with stored ones. Single fields are checked by
 * tables of cases, in which a small function changes the title or the beneficiary and the expected
 * text is looked up by line and position. Refused input is checked by a fragment of the error
 * message. Cases that change shared state rely on the fixture being set up again before each one.
 */
#include "banking/rendimento/core/fx_banco_rendimento.h"

#include <gtest/gtest.h>

#include <functional>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/teste_de_leiaute.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using testing::Dia;
using testing::Trocar;

// The base class supplies the helpers used below to create titles and to produce and read files;
// this class adds the state of one beneficiary of this bank.
class Rendimento : public testing::TesteDeLeiauteComPagador {
protected:
    Rendimento() { Preparar(); }

    // Brings the shared component back to a known state. It is called by the constructor and again
    // inside the loops, because the cases change the beneficiary as well as the title.
    void Preparar(TFxLayoutRemessa formato = c400) {
        // Registration comes before the bank is selected below, since the selection needs the
        // layout to be in place.
        RegistrarLayoutRendimento();
        b.ListadeBoletos.Clear();
        // Reading a return then leaves the beneficiary's code, name, branch and account as set
        // here.
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = formato;
        // The header carries the date of generation, so a running clock would make the comparison
        // with a stored file fail from one day to the next.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoRendimento);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.CodigoCedente = QStringLiteral("4567890");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(Rendimento, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // Wallet 09: sums 65, 67 and 77.
    const Caso casos[] = {{"1", "1"}, {"2", "P"}, {"7", "0"}};
    // With weights 2 to 7 from the right, the wallet contributes 9 x 7 = 63 and the last digit
    // counts double. The remainders of 65, 67 and 77 by 11 are 10, 1 and 0: the ordinary case and
    // the two special ones.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("09", c.nossoNumero)),
                  QString::fromLatin1(c.digito));
    }
    TFxTitulo& t = Titulo("09", "1");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000001-1"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // The 44 positions are bank 633, currency 9, the general check digit 1, the due date factor
    // 1047, the amount 0000015000 and the 25 positions of the free field.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("63391104700000150001234090000000000112345670"));
    // A branch or account with its digit as stored does not reach the barcode.
    b.Cedente().SetAgencia(QStringLiteral("0123-4"));
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
    // The branch is put back first, so that the second failure can only come from the account.
    b.Cedente().SetAgencia(QStringLiteral("1234"));
    b.Cedente().SetConta(QStringLiteral("1234567-8"));
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

TEST_F(Rendimento, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("09", "7");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;
    // Ten days after the due date, which fills positions 392 to 393 with "10".
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("Juros de R$ 0,05 ao dia"),
                              QStringLiteral("Após 10 dias, protesto")};
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});
    TFxTitulo& t2 = Titulo("09", "2");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.EspecieDoc = QStringLiteral("DS");
    t2.CaracTitulo = tcVinculada;
    t2.Mensagem = QStringList{QStringLiteral("Só uma linha")};
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "rendimento/core", "remessa400.rem"));
}

// The remittance movements read from Bradesco's shared rows (02 to 19) and the bank's own.
TEST_F(Rendimento, CodigosDeMovimentoDaRemessa) {
    // Each kind is checked against the code written. 20 to 31 come from the bank's own rows; the
    // last pair shows the default of 01.
    const std::pair<TFxTipoOcorrencia, const char*> casos[] = {
        {toRemessaBaixar, "02"},
        {toRemessaProtestoFinsFalimentares, "03"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarControleParticipante, "07"},
        {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
        {toRemessaCancelarInstrucaoProtesto, "19"},
        {toRemessaAlterarValorTitulo, "20"},
        {toRemessaTransferenciaCarteira, "23"},
        {toRemessaDevTransferenciaCarteira, "24"},
        {toRemessaOutrasOcorrencias, "31"},
        {toRemessaNaoProtestar, "01"},  // a kind the bank has no code for
    };
    for (const auto& [tipo, codigo] : casos) {
        EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(tipo), QLatin1String(codigo)) << codigo;
    }
}

TEST_F(Rendimento, CamposDaRemessa) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // The fine is checked from its code at 90 through its 13 digits. A fixed 10.00 on 200.00 is 5
    // %, so "2" and 0000000050000. Without protest, "000000002" is two zeros for the days and the
    // sequence number 0000002.
    const Caso casos[] = {
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 2, 90, "00000000000000"},
        {"multa fixa de 10,00 sobre 200,00",
         [](TFxBoleto&, TFxTitulo& t) {
             t.SetValorDocumento(Currency::FromInt(200));
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
         },
         2, 90, "20000000050000"},
        {"multa de 2 %", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2; }, 2, 90,
         "20000000020000"},
        {"multa fixa sobre documento zerado",
         [](TFxBoleto&, TFxTitulo& t) {
             // With a document of zero no percentage can be worked out, so the digits are zeros
             // while the fine code stays "2".
             t.SetValorDocumento(Currency());
             t.MultaValorFixo = true;
             t.PercentualMulta = 10;
         },
         2, 90, "20000000000000"},
        {"desconto antes de 2000",
         [](TFxBoleto&, TFxTitulo& t) { t.DataDesconto = Dia(1999, 12, 31); }, 2, 174, "000000"},
        {"protesto em 10 dias",
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 10); }, 2, 392, "10"},
        {"sem protesto", [](TFxBoleto&, TFxTitulo&) {}, 2, 392, "000000002"},
        {"CPF do cedente e CNPJ do sacado",
         [](TFxBoleto& b, TFxTitulo& t) {
             // The expected text joins record type 1, inscription type 01 and the CPF filled to 14
             // positions, 00052998224725.
             b.Cedente().SetTipoInscricao(pFisica);
             b.Cedente().SetCNPJCPF(QStringLiteral("529.982.247-25"));
             testing::PagadorPessoaJuridica(t.Sacado, {"Barueri", "SP", "06400-000"});
         },
         2, 1, "10100052998224725"},
        {"CNPJ do cedente e CPF do sacado", [](TFxBoleto&, TFxTitulo&) {}, 2, 219,
         "0100012345678909"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"espécie de duas letras",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XX"); }, 2, 148, "XX"},
        {"uma linha de mensagem vai no registro 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Só uma")}; }, 3, 1,
         "20SO UMA "},
        {"sem mensagem não há registro 2", [](TFxBoleto&, TFxTitulo&) {}, 3, 1, "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this the CPF set for the beneficiary in one case would still be there in the
        // next.
        Preparar();
        TFxTitulo& t = Titulo("09", "7");
        c.preparar(b, t);
        EXPECT_TRUE(testing::CampoNaPosicao(Linha(c.linha), 400, c.pos, c.esperado));
    }
}

// Values the detail cannot hold have to refuse the remittance, not be cut or replaced: 120 days do
// not fit two positions, nor nine digits the eight of the postal code. The CNAB 240 case needs no
// change to the title, since the format alone is refused.
TEST_F(Rendimento, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"espécie de uma letra", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("X"); }, "espécie"},
        {"protesto em 120 dias", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"título caucionado", c400, [](TFxBoleto&, TFxTitulo& t) { t.CaracTitulo = tcCaucionada; },
         "característica do título"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"remessa CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {}, "banco Rendimento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The format is part of the case and is set before the title is created.
        Preparar(c.formato);
        TFxTitulo& t = Titulo("09", "7");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(Rendimento, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("rendimento/core", "retorno400.ret");
    LerRetorno(r400);
    // An assertion that stops the test, because the lines below index the list.
    ASSERT_EQ(b.ListadeBoletos.Count(), 4);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    // The file has nine positions for this number and the title shows eleven.
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("00000000007"));
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    // Zeros in the reason field add no entry to the list, so a settled title has none.
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    // The credit date is absent from this line, which is not strict, so it stays at 0.
    EXPECT_EQ(recusado.DataCredito, TDateTime(0));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral(
                  "03-CEP inválido – Não temos cobrador – Cobrador não Localizado")});
    // 15 and 16 are rejections, never settlements.
    const TFxTitulo& baixa = b.ListadeBoletos[2];
    EXPECT_EQ(baixa.OcorrenciaOriginal.Tipo, toRetornoBaixaRejeitada);
    EXPECT_EQ(
        baixa.DescricaoMotivoRejeicaoComando,
        QStringList{QStringLiteral("05-Solicitação de baixa para título já baixado ou liquidado")});
    const TFxTitulo& instrucao = b.ListadeBoletos[3];
    EXPECT_EQ(instrucao.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    // Reason 77 has no row among the refused instructions, so it shows the filled number and the
    // general text.
    EXPECT_EQ(instrucao.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("077 - Outros Motivos")});

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case changes one field of the good file, named by line and position. The damaged amount
    // is in a settlement, whose line is read strictly, so the X at 254 to 266 raises and is not
    // read as zero.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), "banco diferente"},
        {"outra empresa", Trocar(r400, 1, 27, "00000000054321"),
         "Código da Empresa do arquivo inválido."},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The beneficiary and the title list are set up again, because reading a file changes
        // both.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Rendimento, TabelasDeCodigos) {
    // Goes through the two-digit codes, so a row added to kOcorrencias without a text in
    // kDescricoes fails here.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
        EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
        // Codes without a kind share one answer, so the original code cannot be recovered from it
        // and the round trip is checked only for the others.
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaRejeitada),
              QStringLiteral("15-Baixa Rejeitada"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoDebitoTarifas),
              QStringLiteral("40-Tarifa de Entrada (debitada na Liquidação) "));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto),
              QStringLiteral("43-Baixado por ter sido protestado"));
    // A kind the bank does not list has the default code "02" but no text, so it is not shown as a
    // confirmed entry.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoChequeDevolvido), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(
        Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 38),
        QStringLiteral("Valor do abatimento não numérico ou maior que a soma do valor do título + "
                       "permanência + multa"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1234),
              QStringLiteral("1234 - Outros Motivos"));
    // Writing and reading use different tables: the change of value goes out as 20 and is
    // recognised as 47 when read.
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo),
              QStringLiteral("20"));
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(47), toRemessaAlterarValorTitulo);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(10), toRemessaNaoProtestar);
    // An unknown movement reads as a registration and raises nothing.
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(55), toRemessaRegistrar);
}

}  // namespace
}  // namespace banking
