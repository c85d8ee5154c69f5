/*
 * Exercises the Banco Mercantil layout through the general boleto object: slip fields, the CNAB
 * 400 remittance, the CNAB 400 return and the code tables. A fixture puts the layout in place and
 * fills one known beneficiary; each test then adds titles and compares the output with literal
 * text or with reference files. The expected strings depend on that beneficiary, on the titles'
 * default dates and amounts and on the fixed clock, so a change to one of them moves many results.
 * Loops over cases call Preparar again before each one, because the boleto object is shared by the
 * whole test.
 */
#include "banking/mercantil/core/fx_banco_mercantil.h"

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

// Test data is looked up under mercantil/core, so callers give the bare file name.
QByteArray Fixture(const char* nome) {
    return testing::ArquivoDeTeste("mercantil/core", nome);
}

// Works on the boleto `b` and the Titulo, Banco, Remessa, Linha and LerRetorno helpers that come
// from the base fixture; what is added here is the Mercantil beneficiary and access to the
// concrete layout class.
class Mercantil : public testing::TesteDeLeiauteComPagador {
protected:
    Mercantil() { Preparar(); }

    // Brings `b` back to a known state and can be called repeatedly within a test. Whatever a case
    // may change has to be set again here: the list, the layout, the account, the company code and
    // the modality are all altered by some case below.
    void Preparar() {
        RegistrarLayoutMercantil();
        b.ListadeBoletos.Clear();
        b.LeCedenteRetorno = false;
        b.LayoutRemessa = c400;
        // The fixed clock keeps dates taken from the current day equal to those in the reference
        // file.
        b.Relogio = testing::RelogioFixo;
        // Comes after RegistrarLayoutMercantil, since choosing the bank type needs the layout to
        // be registered.
        b.Banco().SetTipoCobranca(cobBancoMercantil);
        TFxCedente& c = b.Cedente();
        c.SetTipoInscricao(pJuridica);
        testing::BeneficiarioDeTeste(c);
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("12345678"));
        c.ContaDigito = QStringLiteral("9");
        c.CodigoCedente = QStringLiteral("123456789");
        c.Modalidade.clear();
    }

    // ComporNossoNumero exists on the Mercantil class and overrides nothing, hence the cast. With
    // a reference, dynamic_cast throws std::bad_cast if another layout is in place, so a wrong
    // set-up fails at once.
    TFxBancoMercantil& Me() { return dynamic_cast<TFxBancoMercantil&>(b.Banco().BancoClass()); }
};

TEST_F(Mercantil, NossoNumeroECodigoDeBarras) {
    struct Caso {
        const char* modalidade;
        const char* nossoNumero;
        const char* bloco;  // branch, modality, wallet, number, modulus-11 digit
    };
    // In the first block, 1234 + 22 + 01 + 000123 gives the sum 84 with weights 2 to 9 from the
    // right; 84 mod 11 is 7 and 11 - 7 = 4, the last digit. Modality "15" makes the sum 87,
    // remainder 10, digit 1. Two blanks count as no modality and give "22".
    const Caso casos[] = {
        {"", "123", "123422010001234"},
        {"123", "123", "123422010001234"},  // not 2 characters: "22"
        {"  ", "2", "123422010000025"},
        {"15", "123", "123415010001231"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("[") + c.modalidade + "] " + c.nossoNumero);
        // Clears the title of the previous case and the modality it had set.
        Preparar();
        b.Cedente().Modalidade = QString::fromUtf8(c.modalidade);
        TFxTitulo& t = Titulo("01", c.nossoNumero);
        EXPECT_EQ(Me().ComporNossoNumero(t), QString::fromUtf8(c.bloco));
        // The printed field is the same block without the 4 digits of the branch, hence mid(4).
        EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), QString::fromUtf8(c.bloco).mid(4));
    }
    Preparar();
    TFxTitulo& t = Titulo("01", "123");
    // Reads as bank 389, currency 9, check digit 6, due factor 1047, value 0000015000, then the
    // free field of 25: the block 123422010001234, the company code 123456789 and a closing "2"
    // for a title without discount.
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t),
              QStringLiteral("38996104700000150001234220100012341234567892"));
    // With a discount the free field ends in "0".
    t.ValorDesconto = Currency::FromInt(1);
    EXPECT_EQ(b.Banco().MontarCodigoBarras(t).right(1), QStringLiteral("0"));
    EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/123456789"));

    // A wallet of other than 2 characters would shift the block: refused naming the field.
    t.SetCarteira(QStringLiteral("A"));
    // Written as try and catch rather than EXPECT_THROW because the message has to be read: it
    // must name the field. FAIL ends the test if nothing is thrown.
    try {
        b.Banco().MontarCodigoBarras(t);
        FAIL();
    } catch (const EFxBoleto& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("carteira")));
    }
}

// Compares a whole file with the reference, so a change in one position of the header, details or
// trailer shows up. The two titles differ on purpose: a percentage fine with a guarantor, and a
// company payer with a fixed fine and an instruction.
TEST_F(Mercantil, Remessa400ConfereComArquivoDeReferencia) {
    TFxTitulo& t1 = Titulo("01", "123");
    t1.NumeroDocumento = QStringLiteral("1001");
    t1.SeuNumero = QStringLiteral("1001");
    t1.ValorMoraJuros = 0.05;
    t1.PercentualMulta = 2;  // 2 %: "092", 200, the day after the due date
    testing::DefinirAvalista(t1.Sacado.SacadoAvalista, testing::Avalista::Cpf,
                             {"Osasco", "SP", "06029-900"});

    TFxTitulo& t2 = Titulo("01", "2");
    // FromRaw counts ten-thousandths, so 1234500 is 123.45, and 24.69 / 123.45 = 0.20.
    testing::TituloDeEmpresa(t2, Currency::FromRaw(1234500));  // fixed 24.69 is 20 %
    t2.DataMulta = Dia(2025, 4, 25);
    t2.Instrucao1 = QStringLiteral("6");

    EXPECT_TRUE(testing::ConfereComArquivo(Remessa(1), "mercantil/core", "remessa400.rem"));
    // Generating the file must leave the title's own fine as the amount 24.69. If the computed 20
    // were stored back, a second remittance would take 20 as the amount.
    EXPECT_DOUBLE_EQ(t2.PercentualMulta, 24.69);
}

// A value that does not fit its field must refuse the remittance with a message naming it, rather
// than be cut or shift the positions after it.
TEST_F(Mercantil, RemessaEntradaInvalida) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"carteira de um caractere",
         [](TFxBoleto&, TFxTitulo& t) { t.SetCarteira(QStringLiteral("A")); }, "carteira"},
        {"código do cedente de dez dígitos",
         [](TFxBoleto& b, TFxTitulo&) { b.Cedente().CodigoCedente = QStringLiteral("1234567890"); },
         "código do cedente"},
        {"seu número que não é número",
         [](TFxBoleto&, TFxTitulo& t) { t.SeuNumero = QStringLiteral("SEU1"); }, "seu número"},
        {"instrução de três dígitos",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao1 = QStringLiteral("123"); }, "instrução 1"},
        {"remessa CNAB 240", [](TFxBoleto& b, TFxTitulo&) { b.LayoutRemessa = c240; },
         "CNAB 240 não está disponível para o banco Banco Mercantil"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("01", "123");
        // Runs after the title exists, so the bad value is met when the remittance is generated
        // and not while the title is filled.
        c.preparar(b, t);
        EXPECT_TRUE(testing::RemessaRecusada(b, 1, c.mensagem));
    }
    Preparar();
    // Here the refusal comes earlier: seven digits exceed the 6 of the number, and the error is
    // raised while the title is being set up.
    EXPECT_THROW(Titulo("01", "1234567"), EFxBoleto);
}

TEST_F(Mercantil, Remessa400CamposDoDetalhe) {
    struct Caso {
        const char* nome;
        std::function<void(TFxBoleto&, TFxTitulo&)> preparar;
        int pos;
        const char* esperado;
    };
    // Position 2 opens a run of 22 characters: "092" for a fine, the percentage in hundredths on
    // 13 digits and the date on 6. A fixed 3.00 on 150.00 is 2 %, written 0000000000200, followed
    // by 110425. Without a fine the whole run is zeros.
    const Caso casos[] = {
        {"sem multa", [](TFxBoleto&, TFxTitulo&) {}, 2, "0000000000000000000000"},
        {"multa fixa",
         [](TFxBoleto&, TFxTitulo& t) {
             t.MultaValorFixo = true;
             t.PercentualMulta = 3;  // 2 % of 150.00
         },
         2, "0920000000000200110425"},
        {"CEP com máscara",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.CEP = QStringLiteral("06.029-900"); }, 327,
         "06029900"},
        {"textos com acentos",
         [](TFxBoleto&, TFxTitulo& t) { t.Sacado.NomeSacado = QStringLiteral("Lúcia Pêra"); }, 235,
         "LUCIA PERA"},
        {"endereço sem separador", [](TFxBoleto&, TFxTitulo&) {}, 275, "RUA A10 "},
        {"instrução de um dígito",
         [](TFxBoleto&, TFxTitulo& t) { t.Instrucao2 = QStringLiteral("7"); }, 157, "0007"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        TFxTitulo& t = Titulo("01", "123");
        c.preparar(b, t);
        const QString linha = Linha(2);
        EXPECT_TRUE(testing::CampoNaPosicao(linha, 400, c.pos, c.esperado));
    }
}

TEST_F(Mercantil, Retorno400Liquidacao) {
    Titulo("01", "123");
    // Taken before the return is read, to check afterwards that the first entry is still the same
    // title.
    const QString chave = Banco().ChaveNossoNumero(b.ListadeBoletos[0]);
    LerRetorno(Fixture("retorno400.ret"));
    // The file has two titles and the list already held one: the paid title is matched to it by
    // its key and the refused one is added.
    ASSERT_EQ(b.ListadeBoletos.Count(), 2);
    EXPECT_EQ(b.DataArquivo, Dia(2025, 3, 12));
    const TFxTitulo& pago = b.ListadeBoletos[0];
    EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
    EXPECT_EQ(Banco().ChaveNossoNumero(pago), chave);
    EXPECT_EQ(pago.ValorDocumento(), Currency::FromInt(150));
    // The 150.00 of the title plus 1.00 of interest.
    EXPECT_EQ(pago.ValorRecebido, Currency::FromInt(151));
    EXPECT_DOUBLE_EQ(pago.ValorMoraJuros, 1.0);
    EXPECT_EQ(pago.DataCredito, Dia(2025, 4, 14));
    EXPECT_EQ(pago.DataOcorrencia, Dia(2025, 4, 11));
    const TFxTitulo& recusado = b.ListadeBoletos[1];
    EXPECT_EQ(recusado.OcorrenciaOriginal.Tipo, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando.value(0), QStringLiteral("17"));
    EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando.value(0), QStringLiteral("17 - Motivo 17"));

    const QByteArray r400 = Fixture("retorno400.ret");
    struct Caso {
        const char* nome;
        QByteArray dados;
        std::function<void(TFxBoleto&)> preparar;
        const char* mensagem;
    };
    auto nada = [](TFxBoleto&) {};
    // Each case changes one thing in a file that is otherwise accepted. The damaged value keeps
    // its 13 characters, so the line length stays right and the refusal has to come from the "X"
    // in the amount.
    const Caso casos[] = {
        {"outro banco", Trocar(r400, 1, 77, "237"), nada, "banco diferente"},
        {"outro cedente", r400,
         [](TFxBoleto& b) { b.Cedente().CodigoCedente = QStringLiteral("987654321"); },
         "Código da Empresa do arquivo inválido"},
        {"outra conta", r400, [](TFxBoleto& b) { b.Cedente().SetConta(QStringLiteral("1")); },
         "não correspondem aos dados do Cedente"},
        {"valor danificado numa liquidação", Trocar(r400, 2, 153, "00000000X5000"), nada,
         "Linha 2, posições 153 a 165"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Preparar();
        c.preparar(b);
        EXPECT_TRUE(testing::RetornoRecusado(b, c.dados, c.mensagem));
    }
}

TEST_F(Mercantil, TabelasDeCodigos) {
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoLiquidado),
              QStringLiteral("06-Liquidado"));
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto),
              QStringLiteral("85-Baixa de título protestado"));
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(85), toRetornoBaixaPorProtesto);
    // Codes that the bank does not list are included: each of the 100 must lead to a kind that has
    // a text, so a return with an unknown code still shows something.
    for (int codigo = 0; codigo < 100; ++codigo) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(
            Banco().TipoOcorrenciaToDescricao(Banco().CodOcorrenciaToTipo(codigo)).isEmpty());
    }
    // A kind outside the table has no code and no text, never "00-".
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), QString());
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(90), toRemessaOutrasAlteracoes);
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(Banco().TipoOcorrenciaToCodRemessa(toRemessaAlterarNumeroControle),
              QStringLiteral("08"));
}

}  // namespace
}  // namespace banking
