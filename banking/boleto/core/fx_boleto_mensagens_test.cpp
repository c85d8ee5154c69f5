/*
 * Checks the exact wording of the standard instruction lines of one title. The fixture prepares a
 * title of 1.500,00 due on 10/03/2025; each test sets fields on it and calls Linhas, which
 * collects the lines into a new list every time. Because a test keeps changing the same title,
 * later checks depend on the fields set earlier in it.
 */
#include <gtest/gtest.h>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/testing/leiaute_teste.h"

namespace banking {
namespace {

using teste::Dia;

class Mensagens : public ::testing::Test {
protected:
    Mensagens() {
        // The title belongs to the list of b; t merely points to it, so b has to outlive its use.
        t = b.CriarTituloNaLista();
        t->SetVencimento(Dia(2025, 3, 10));
        t->SetValorDocumento(Currency::FromInt(1500));
    }
    QStringList Linhas() {
        QStringList l;
        b.AdicionarMensagensPadroes(*t, l);
        return l;
    }
    TFxBoleto b;
    TFxTitulo* t = nullptr;
};

TEST_F(Mensagens, Desconto) {
    t->ValorDesconto = Currency::FromInt(10);
    EXPECT_EQ(Linhas().value(0),
              QStringLiteral("Conceder desconto de R$ 10,00 por dia de antecipaçao corrido."));
    t->TipoDesconto = tdValorFixoAteDataInformada;
    // value(0) is empty both for an empty line and for a missing one; the size check at the end of
    // the test tells them apart.
    EXPECT_EQ(Linhas().value(0), QString());
    t->DataDesconto = Dia(2025, 3, 5);
    EXPECT_EQ(Linhas().value(0),
              QStringLiteral("Conceder desconto de R$ 10,00 para pagamento até 05/03/2025"));
    t->TipoDesconto = tdPercentualSobreValorNominalDiaUtil;  // 10% of 1.500,00
    EXPECT_EQ(Linhas().value(0),
              QStringLiteral("Conceder desconto de R$ 150,00 por dia de antecipaçao útil."));
    EXPECT_EQ(Linhas().size(), 3);  // one line per discount, the empty ones too
}

TEST_F(Mensagens, JurosMultaAbatimentoELimite) {
    t->ValorMoraJuros = 0.33;
    t->CodigoMoraJuros = cjValorDia;
    t->DataMoraJuros = t->Vencimento();
    t->PercentualMulta = 2;
    // Raw values count ten-thousandths, so 12345000 is 1.234,50.
    t->ValorAbatimento = Currency::FromRaw(12345000);
    t->DataLimitePagto = Dia(2025, 3, 40 - 10);
    EXPECT_EQ(
        Linhas(),
        (QStringList{QStringLiteral("Conceder abatimento de R$ 1.234,50"),
                     QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para "
                                    "pagamento após o vencimento."),
                     QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
                     QStringLiteral("Não Receber após 20 dias do vencimento.")}));
    // With the type exempt and a value still set, the text code "2" decides, giving a monthly
    // rate.
    t->CodigoMoraJuros = cjIsento;
    t->SetCodigoMora(QStringLiteral("2"));
    t->DataMoraJuros = Dia(2025, 3, 11);
    // Index 1, because the abatement line comes first.
    EXPECT_EQ(Linhas().value(1), QStringLiteral("Cobrar juros de  0,33% ao mês de atraso para "
                                                "pagamento a partir de 11/03/2025."));
}

TEST_F(Mensagens, ProtestoENegativacao) {
    t->TipoDiasProtesto = diUteis;
    t->DiasDeProtesto = 3;
    t->SetVencimento(Dia(2025, 3, 7));
    // Calendar days come from the dates: 17/03 less the due date of 07/03 makes 10.
    t->TipoDiasNegativacao = diCorridos;
    t->DataNegativacao = Dia(2025, 3, 17);
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Protestar no 3º dia útil após o vencimento"),
                                     QStringLiteral("Negativar em 10 dias corridos após o "
                                                    "vencimento")}));
    b.ImprimirMensagemPadrao = false;
    EXPECT_TRUE(Linhas().isEmpty());
}

}  // namespace
}  // namespace banking
