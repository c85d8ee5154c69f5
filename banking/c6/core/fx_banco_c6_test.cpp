/*
 * Exercises the C6 layout end to end through one shared boleto component: check digits and
 * barcode, the CNAB 400 remittance, its refusals, the return file and the code tables. The fixture
 * leaves the component in a known state, and each test adds titles, changes a few fields and then
 * writes or reads a file. Table-driven tests loop over small cases and call Preparar at the start
 * of each pass, because titles and settings would otherwise leak from one case into the next.
 * Whole files are compared with stored references, while single fields are checked by record and
 * position.
 */
#include "banking/c6/core/fx_banco_c6.h"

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

// The test framework builds a new fixture for each TEST_F but not for each pass of a loop inside
// one. That is why the set-up sits in Preparar, which the constructor runs once and the loops call
// again.
class C6 : public testing::TesteDeLeiauteComPagador {
protected:
    C6() { Preparar(); }

    void Preparar() {
        // The layout is registered before SetTipoCobranca selects cobBancoC6, so that the
        // selection finds it in place.
        RegistrarLayoutC6();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // A fixed clock keeps generated dates the same from run to run, which the comparison with
        // a stored file depends on.
        b.Relogio = testing::RelogioFixo;
        b.Banco().SetTipoCobranca(cobBancoC6);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        // Seven digits, fewer than the barcode reserves: the barcode test expects this code
        // zero-filled to twelve, and the return test expects it in the message about another
        // beneficiary.
        c.CodigoCedente = QStringLiteral("4567890");
        c.SetAgencia(QStringLiteral("0001"));
        c.AgenciaDigito = QStringLiteral("0");
        c.SetConta(QStringLiteral("1234567"));
        c.ContaDigito = QStringLiteral("8");
        c.Logradouro = QStringLiteral("Rua das Flores");
        c.NumeroRes = QStringLiteral("100");
        c.Cidade = QStringLiteral("São Paulo");
        c.UF = QStringLiteral("SP");
        // Written with a mask and without its leading zero on purpose: a case of CamposDaRemessa
        // expects 01310100 at position 514.
        c.CEP = QStringLiteral("1310-100");
        c.ResponEmissao = tbCliEmite;
    }
};

TEST_F(C6, DigitoNossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    // The expected digits agree with a modulus 11 over wallet and ten-digit number, weights 2 to 7
    // from the right. In wallet "10" the 1 weighs 7, so the sum is 7 + 2n: n=2 gives 11, remainder
    // 0, digit "0"; n=8 gives 23, remainder 1, digit "P"; n=3 gives 13, remainder 2, digit 11 - 2
    // = 9.
    const Caso casos[] = {{"2", "0"}, {"8", "P"}, {"1", "2"}, {"3", "9"}, {"7", "1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        EXPECT_EQ(Banco().CalcularDigitoVerificador(Titulo("10", c.nossoNumero)),
                  QString::fromLatin1(c.digito));
    }
    TFxTitulo& t = Titulo("10", "3");
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000003"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001 / 4567890"));
    // Reads as bank 336, currency 9, check digit 1, due-date factor 1047 and value 0000015000. The
    // free field follows: beneficiary code 000004567890, number 0000000003, wallet 10 and a last
    // digit 4.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("33691104700000150000000045678900000000003104"));
    // The last digit of the free field follows who issues the slip: 4 while the beneficiary does,
    // 3 once the bank does.
    b.Cedente().ResponEmissao = tbBancoEmite;
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).right(1), QStringLiteral("3"));
    // Thirteen digits do not fit the twelve places of the free field, so the barcode is refused
    // rather than cut.
    b.Cedente().CodigoCedente = QStringLiteral("1234567890123");
    EXPECT_THROW(b.Banco().MontarCodigoBarras(t), EFxBoleto);
}

TEST_F(C6, Remessa400ConfereComArquivoDeReferencia) {
    // t1 is still used after the second call of Titulo, so the list has to keep its titles in
    // place while it grows.
    TFxTitulo& t1 = Titulo("10", "3");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.CodigoMoraJuros = cjTaxaMensal;
    t1.SetValorDocumento(Currency::FromInt(1000));
    t1.ValorMoraJuros = 3;
    t1.DataMoraJuros = Dia(2025, 4, 11);
    t1.PercentualMulta = 2;
    // Fine and interest start on the same day here, while the second title leaves these fields as
    // the helpers set them and covers the second discount and the payment limits instead.
    t1.DataMulta = Dia(2025, 4, 11);
    t1.SetDataProtesto(t1.Vencimento() + 10);
    // 50 characters: 30 in the detail, 20 in the message record.
    t1.Mensagem = QStringList{QStringLiteral("Não receber após o vencimento"),
                              QStringLiteral("e juros de 3% ao mês")};
    t1.Sacado.Email = QStringLiteral("Jose.Ninguem@Exemplo.com.br");
    TFxTitulo& t2 = Titulo("20", "8");
    testing::TituloDeEmpresa(t2, Currency::FromRaw(123450000));
    t2.EspecieDoc = QStringLiteral("DS");
    t2.Mensagem = QStringList{QStringLiteral("Só uma linha")};
    t2.DataDesconto2 = Dia(2025, 4, 17);
    t2.ValorDesconto2 = Currency::FromInt(5);
    t2.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
    t2.ValorMinPagamento = Currency::FromInt(100);
    t2.ValorMaxPagamento = Currency::FromInt(12345);
    t2.QtdePagamentoParcial = 2;
    // A copy taken before the remittance is written; comparing with a reference would prove
    // nothing, as both sides would change together.
    const QStringList antes = t1.Mensagem;
    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(5), "c6/core", "remessa400.rem"));
    // The title keeps its message lines after the remittance.
    EXPECT_EQ(t1.Mensagem, antes);
}

TEST_F(C6, CamposDaRemessa) {
    // Each case prepares one title, then names the record (linha, from 1), the position in it
    // (pos, from 1) and the text expected there. The callback also receives the component, for
    // cases that depend on its settings.
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int linha;
        int pos;
        const char* esperado;
    };
    // Some expectations need arithmetic. Interest of 3 % a month on 1000.00 is 30.00, or 1.00 a
    // day over 30 days, hence 0000000000100. A fine of 2.5 % goes out as 02, not 03. With one
    // title, record 3 is the trailer "9" unless the message passes 30 characters, when the rest
    // moves to a record "2" placed before it.
    const Caso casos[] = {
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 2, 382, "000"},
        // An amount of fine goes as its percentage of the document: 3.00 on 150.00 is 2 %.
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;
         },
         2, 382, "202"},
        {"multa de 2,5 %", [](TFxBoleto&, TFxTitulo& t) { t.PercentualMulta = 2.5; }, 2, 382,
         "202"},
        {"sem desconto, zeros", [](TFxBoleto&, TFxTitulo&) {}, 2, 174, "000000"},
        {"desconto antes de 2000",
         [](TFxBoleto&, TFxTitulo& t) {
             t.ValorDesconto = Currency::FromInt(1);
             t.DataDesconto = Dia(1999, 12, 31);
         },
         2, 174, "000000"},
        {"juros mensais",
         [](TFxBoleto&, TFxTitulo& t) {
             t.SetValorDocumento(Currency::FromInt(1000));
             t.CodigoMoraJuros = cjTaxaMensal;
             t.ValorMoraJuros = 3;
         },
         2, 161, "0000000000100"},
        {"carteira 20", [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("20")); }, 2,
         83, "336"},
        {"outra carteira", [](TFxBoleto&, TFxTitulo&) {}, 2, 83, "000"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("6029-900"); }, 2, 327,
         "06029900"},
        {"nome com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 2,
         235, "LUCIA PERA "},
        {"CEP do cedente com máscara", [](TFxBoleto&, TFxTitulo&) {}, 2, 514, "01310100"},
        {"e-mail como digitado",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.Email = QStringLiteral("Ana@Exemplo.com"); }, 2,
         522, "Ana@Exemplo.com "},
        {"sem segundo desconto", [](TFxBoleto&, TFxTitulo&) {}, 2, 642, "                   "},
        {"pagamento parcial",
         [](TFxBoleto&, TFxTitulo& t) {
             t.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
             t.QtdePagamentoParcial = 2;
         },
         2, 709, "02"},
        {"parcelas sem valor divergente",
         [](TFxBoleto&, TFxTitulo& t) { t.QtdePagamentoParcial = 2; }, 2, 709, "  "},
        {"uma linha curta não tem registro 2",
         [](TFxBoleto&, TFxTitulo& t) { t.Mensagem = QStringList{QStringLiteral("Curta")}; }, 3, 1,
         "9"},
        {"mensagem longa continua no registro 2",
         [](TFxBoleto&, TFxTitulo& t) {
             t.Mensagem = QStringList{QStringLiteral("123456789012345678901234567890Resto")};
         },
         3, 1, "2RESTO "},
        {"espécie em minúsculas",
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("ds"); }, 2, 148, "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reset first, then add the title, then apply the case: Preparar empties the list, so a
        // title created before it would be lost.
        Preparar();
        TFxTitulo& t = Titulo("10", "3");
        c.preparar(b, t);
        // The detail record is 710 characters wide while the other records stay at 400, so the
        // expected width depends on the record being read.
        EXPECT_TRUE(
            testing::CampoNaPosicao(Linha(c.linha), c.linha == 2 ? 710 : 400, c.pos, c.esperado));
    }
    Preparar();
    // With Modalidade "2" the twelve header positions from 109 to 120 are expected to hold zeros.
    // Preparar does not set Modalidade back, so this check stays after the loop.
    b.Cedente().Modalidade = QStringLiteral("2");
    Titulo("10", "3");
    EXPECT_TRUE(testing::CampoNaPosicao(Linha(1), 400, 109, "000000000000"));
}

TEST_F(C6, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        TFxLayoutRemessa formato;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    // The first four cases spoil one value of a valid CNAB 400 title or beneficiary. The last
    // leaves the data valid and asks for a format that this bank does not write.
    const Caso casos[] = {
        {"espécie fora da tabela", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.EspecieDoc = QStringLiteral("XYZ"); }, "espécie"},
        {"dias de protesto demais", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.SetDataProtesto(t.Vencimento() + 120); },
         "dias de protesto"},
        {"CEP de nove dígitos", c400,
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("060299001"); },
         "CEP do sacado"},
        {"conta longa demais", c400,
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().ContaDigito = QStringLiteral("12"); }, "conta"},
        {"remessa CNAB 240", c240, [](TFxBoleto&, TFxTitulo&) {},
         "Não permitido para o layout deste banco."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        // Set after Preparar, which puts the format back to c400; in the other order the CNAB 240
        // case would run as CNAB 400.
        b.LayoutRemessa = c.formato;
        TFxTitulo& t = Titulo("10", "3");
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
}

TEST_F(C6, Retorno400) {
    const QByteArray r400 = testing::ArquivoDeTeste("c6/core", "retorno400.ret");
    LerRetorno(r400);
    ASSERT_EQ(b.ListadeBoletos.Count(), 3);
    EXPECT_EQ(b.NumeroArquivo, 7);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    // This reference and the two below point into the component's list. The loop at the end of the
    // test clears that list, so they must not be read after it starts.
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(pago.NossoNumero(), QStringLiteral("0000000007"));
    EXPECT_EQ(pago.EspecieDoc, QStringLiteral("DM"));
    EXPECT_EQ(pago.CaracTitulo, tcSimples);
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_EQ(pago.ValorDespesaCobranca, Currency::FromRaw(25000));
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_TRUE(pago.MotivoRejeicaoComando.isEmpty());
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.CaracTitulo, tcVinculada);
    EXPECT_EQ(recusado.EspecieDoc, QStringLiteral("DS"));
    // A reason is kept as its four-digit code, and its description repeats the code in front of
    // the text.
    EXPECT_EQ(recusado.MotivoRejeicaoComando, QStringList{QStringLiteral("9001")});
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando,
              QStringList{QStringLiteral("9001-Sacado bloqueado por atraso")});
    const TFxTitulo& instrucao = b.ListadeBoletos[2];
    EXPECT_EQ(instrucao.OcorrenciaOriginal.Tipo, toRetornoInstrucaoRejeitada);
    // One title can carry several reasons. A code found in the table reads "9025-text"; one that
    // is not falls back to "0012 - Outros Motivos", with spaces around the dash.
    EXPECT_EQ(
        instrucao.DescricaoMotivoRejeicaoComando,
        QStringList({QStringLiteral("9025-Ocorrência não permitida pois o título esta baixado"),
                     QStringLiteral("0012 - Outros Motivos")}));

    struct Caso {
        const char* nome;
        QByteArray dados;
        const char* mensagem;
    };
    // Each case overwrites part of the good file at a record and position counted from 1. The
    // damaged amount has 13 characters starting at 254, so the message names 254 to 266.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), "banco diferente"},
        {"outro cedente", Trocar(r400, 1, 39, "000000054321"),
         "O Código de cedente do arquivo 000000054321 não é o mesmo do componente 4567890."},
        {"valor danificado numa liquidação", Trocar(r400, 2, 254, "00000000X5100"),
         "Linha 2, posições 254 a 266"},
        {"característica não numérica", Trocar(r400, 3, 108, "X"), "Linha 3, posições 108 a 108"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The read above has already filled the list, so every refusal starts again from an empty
        // component.
        Preparar();
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(C6, TabelasDeCodigos) {
    // Every code from 0 to 99 must give a type with a description, even an unknown one. A code
    // with a type of its own must also come back unchanged; toRetornoOutrasOcorrencias is left out
    // because many codes share it.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        const TFxTipoOcorrencia tipo = Banco().CodOcorrenciaToTipo(codigo);
        EXPECT_FALSE(Banco().TipoOcorrenciaToDescricao(tipo).isEmpty());
        if (tipo != toRetornoOutrasOcorrencias) {
            EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo).toInt(), codigo);
        }
    }
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("20-Confirma instruão de sustação de protesto"));
    // This type writes as "02" but has no description. The loop above demands a description for
    // code 2, so reading 2 gives another type and the two directions differ here.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoTituloEmSer), QStringLiteral("02"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QString());
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixadoViaArquivo, 0),
              QStringLiteral("0000-Baixa comandada cliente arquivo"));
    // A reason is looked up under its occurrence: 9210 has a text for a settlement but falls to
    // the general one for a partial settlement. The code may be given as text or as a number.
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("9210")),
              QStringLiteral("9210-Liquidação em cheque"));
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoParcialmente, 9210),
              QStringLiteral("9210 - Outros Motivos"));
    // Instruction codes must survive the way to a type and back; 55, outside this list, reads as a
    // plain registration.
    for (int codigo : {2, 4, 5, 6, 7, 9, 10, 18, 19, 31, 34, 90}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(Banco().CodOcorrenciaToTipoRemessa(codigo)),
                  CodigoDoisDigitos(codigo));
    }
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(55), toRemessaRegistrar);
}

}  // namespace
}  // namespace banking
