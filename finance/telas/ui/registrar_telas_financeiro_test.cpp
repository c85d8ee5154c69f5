#include "finance/telas/ui/registrar_telas_financeiro.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/memory_table.h"

namespace finance {
namespace {

using platform::base::Currency;

// The receivables window's bank-slip emission as the program registers it: the tab of the
// bank slips, charging the receivables' updated total of the day.
TEST(TelasFinanceiroBoletos, TheEmissionTabChargesTheUpdatedTotalOfTheDay) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::teste::BancoSessao banco;
    const QDate hoje = QDate::currentDate();
    DefinirRelogioTitulos([hoje] { return hoje; });
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (7, "
        "'CLIENTE SETE', '11222333000181')");
    // 1: 100 overdue 3 days at 1 a day ("V"), 20 amortised; 2: 50 with a discount of 5 until
    // tomorrow; 3: a discount whose date passed.
    const auto titulo = [&](int codigo, const char* valor, const QDate& vencimento,
                            const char* juro, const char* desconto, const QDate& dataDesconto,
                            const char* amortizado) {
        banco.Exec("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, "
                   "REC_DTCADASTRO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, "
                   "REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
                   "REC_DTVENCDESCONTO, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) values (?, 7, "
                   "'A', ?, ?, ?, ?, 'V', 'D', ?, 'V', ?, ?, ?, 0)",
                   {codigo, QDateTime(hoje, QTime(8, 0)), hoje.addDays(-10), vencimento,
                    QVariant::fromValue(*Currency::Parse(QString::fromLatin1(valor))),
                    QVariant::fromValue(*Currency::Parse(QString::fromLatin1(juro))),
                    QVariant::fromValue(*Currency::Parse(QString::fromLatin1(desconto))),
                    dataDesconto.isValid() ? QVariant(dataDesconto) : QVariant(),
                    QVariant::fromValue(*Currency::Parse(QString::fromLatin1(amortizado)))});
    };
    titulo(1, "100", hoje.addDays(-3), "1", "0", QDate(), "20");
    titulo(2, "50", hoje.addDays(5), "0", "5", hoje.addDays(1), "0");
    titulo(3, "40", hoje.addDays(5), "0", "5", hoje.addDays(-1), "0");

    framework::TRegistroComandos comandos;
    RegistrarTelasFinanceiro(comandos);
    ASSERT_TRUE(ServicosContasReceber().EmissaoBoletos);
    std::unique_ptr<framework::TfrmBasicaCadastroAba> aba(
        ServicosContasReceber().EmissaoBoletos(nullptr));
    auto* emissao = dynamic_cast<banking::TfrmBoletoEmissao*>(aba.get());
    ASSERT_NE(emissao, nullptr);
    emissao->btProcuraClick();
    platform::db::MemoryTable& t = emissao->DBTitulos();
    ASSERT_EQ(t.RecordCount(), 3);
    const auto valor = [&](int codigo) {
        EXPECT_TRUE(t.Locate({QStringLiteral("REC_IDRECEBER")}, {codigo}));
        return t.Value(QStringLiteral("REC_VALOR")).value<Currency>();
    };
    EXPECT_EQ(valor(1), Currency::FromInt(83));  // 100 - 20 + 3 days of 1
    EXPECT_EQ(valor(2), Currency::FromInt(45));  // the discount while its date holds
    EXPECT_EQ(valor(3), Currency::FromInt(40));
    aba.reset();
    RegistrarServicosContasReceber({});
    DefinirRelogioTitulos({});
}

}  // namespace
}  // namespace finance
