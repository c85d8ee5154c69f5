// Reopening and cancelling general orders on a real database: the 30-day rule, each refusal of
// the reopening leaving everything as it was, a balance already returned, and the cancellation
// of open orders only.
#include "serviceorders/general/store/retorno_os_geral_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/general/testing/banco_fechamento_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders {
namespace {

namespace rmsg = mensagens_retorno_firedac;
using namespace teste;

// Takes over the closing fixture unchanged: the tables are emptied before each test, and the clock
// and the step before the commit are cleared after it, so a clock moved below does not reach
// another test.
class RetornoOSGeralTest : public FechamentoOSGeralTest {};

TEST_F(RetornoOSGeralTest, TheReopeningsRulesAndRefusals) {
    // The 30-day rule on the workstation's date.
    struct Regra {
        const char* situacao;
        int diasDesdeFechamento;
        QString mensagem;
    };
    // An empty message means the reopening is accepted. For F the accepted range is 0 to 30 days
    // inclusive, with 31 and -1 just outside it; A and E are refused even on the closing day.
    const Regra regras[] = {
        {"F", 30, QString()},
        {"F", 0, QString()},
        {"F", 31, mensagens_retorno_os_geral::kMaisDe30Dias},
        {"F", -1, mensagens_retorno_os_geral::kDataAtualMenor},
        {"A", 0, mensagens_retorno_os_geral::kSelecioneFechada},
        {"E", 0, mensagens_retorno_os_geral::kSelecioneFechada},
    };
    const TDateTime fechamento = Dia(QDate(2026, 3, 1)) + 0.75;
    for (const Regra& r : regras) {
        // The closing is at 18:00 (0.75 of a day) and today is at 02:24 (0.1). With 31 days
        // between the dates only 30.35 days have elapsed, and with 0 days today is even earlier
        // than the closing, so the expected results hold only if whole dates are compared.
        const TDateTime hoje = Dia(QDate(2026, 3, 1).addDays(r.diasDesdeFechamento)) + 0.1;
        try {
            ValidarRetornoOSGeral(QString::fromLatin1(r.situacao), hoje, fechamento);
            // Reached only when nothing was raised, so a row that expects a message fails here
            // instead of passing unnoticed.
            EXPECT_TRUE(r.mensagem.isEmpty()) << r.diasDesdeFechamento;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), r.mensagem.toStdString())
                << r.diasDesdeFechamento;
        }
    }
    // A closing date of 0 is refused even though the situation is F.
    EXPECT_THROW(ValidarRetornoOSGeral(QStringLiteral("F"), Dia(kHoje), 0),
                 framework::EArgumentException);

    struct Caso {
        const char* nome;
        std::function<int()> preparar;
        QString mensagem;
    };
    // Includes and closes an order and returns its number. With aPrazo the single instalment of
    // 150 equals the order's total of 3 x 50.00.
    const auto fechada = [this](bool aPrazo) {
        TRascunhoOSGeral o = OrdemSimples();
        if (aPrazo) {
            o.APrazo = QStringLiteral("S");
            o.Duplicatas = {Parcela("150", Dia(kHoje.addDays(30)))};
        }
        const int ordem = Incluir(o);
        Fechar(ordem);
        return ordem;
    };
    // Apart from the missing order, each preparar closes a valid order and then changes one thing,
    // so the refusal can be traced to that change.
    const Caso casos[] = {
        {"closed 31 days ago",
         [&] {
             const int ordem = fechada(false);
             // Set after the closing, so only the reopening sees a date 31 days ahead.
             DefinirRelogioOSGeral([] { return QDateTime(kHoje.addDays(31), QTime(8, 0)); });
             return ordem;
         },
         mensagens_retorno_os_geral::kMaisDe30Dias},
        {"a missing order", [] { return 99; }, kOrdemNaoEncontrada},
        {"a receivable partly paid",
         [&] {
             const int ordem = fechada(true);
             banco_->Exec("update TBCONTAR set REC_VALOR_AMORTIZADO = 1");
             return ordem;
         },
         rmsg::kTituloConferir},
        {"a receivable settled",
         [&] {
             const int ordem = fechada(true);
             banco_->Exec("update TBCONTAR set REC_SITUACAO = 'L'");
             return ordem;
         },
         rmsg::kTituloConferir},
        {"a receivable with its bank slip issued",
         [&] {
             const int ordem = fechada(true);
             banco_->Exec("update TBCONTAR set REC_DTEMISSAOBOLETO = current_timestamp");
             return ordem;
         },
         rmsg::kTituloConferir},
        {"a finance record without a link",
         [&] {
             const int ordem = fechada(false);
             banco_->Exec(
                 "insert into TBCHEQUERECEB (CHR_IDBANCO, CHR_ORIGEM_MODULO, "
                 "CHR_ORIGEM_MODULO_ID) values (9, 'OSGERAL', ?)",
                 {QString::number(ordem)});
             return ordem;
         },
         rmsg::kFinanceiroSemVinculo},
        {"movement type 1 as an exit",
         [&] {
             const int ordem = fechada(false);
             banco_->Exec(
                 "update TBTIPOMOVIMENTO set TPM_TIPO = 'S' where TPM_IDTIPOMOVIMENTO "
                 "= 1");
             return ordem;
         },
         rmsg::kTipoMovimento1},
        {"more returned than taken",
         [&] {
             // The closing took 3 of product 10, so a return of 5 leaves a balance of -2. The text
             // names order 1, which means the first order included after a clearing must get that
             // number.
             const int ordem = fechada(false);
             banco_->Exec(
                 "insert into TBESTOQUE (EST_IDPRODUTO, EST_QUANTIDADE, EST_TIPO, "
                 "EST_OBSERVACAO) values (10, 5, 'E', 'RETORNO POR OS:1')");
             return ordem;
         },
         rmsg::kSaldoEstoque.arg(10)},
        {"a negative cash balance",
         [&] {
             const int ordem = fechada(false);
             banco_->Exec(
                 "insert into TBCAIXA (CXA_TIPO, CXA_VALOR, CXA_ORIGEM_MODULO, "
                 "CXA_ORIGEM_MODULO_ID) values ('D', 151, 'OSGERAL', '1')");
             return ordem;
         },
         rmsg::kSaldoCaixa},
    };
    for (const Caso& c : casos) {
        banco_->LimparTudo();
        // LimparTudo does not touch the clock. Without this line the date set by the first case
        // would still be in force, and later cases would meet the 30-day refusal first.
        DefinirRelogioOSGeral({});
        const int ordem = c.preparar();
        QString mensagem = c.mensagem;
        // The message carries the receivable's key, which exists only once preparar has closed the
        // order, so it is filled in here and not in the table.
        if (mensagem == rmsg::kTituloConferir)
            mensagem = mensagem.arg(Valor("select REC_IDRECEBER from TBCONTAR"));
        EsperarRecusa([&] { Retornar(ordem); }, mensagem, c.nome);
    }

    // Closed exactly 30 days ago: reopened; a balance already returned writes no movement.
    banco_->LimparTudo();
    const int ordem = fechada(false);
    // The return equals the 3 taken, so nothing is left to put back. That is also why movement
    // type 1 can be turned into an exit below without causing a refusal.
    banco_->Exec(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_QUANTIDADE, EST_TIPO, EST_OBSERVACAO) "
        "values (10, 3, 'E', 'RETORNO POR OS:1')");
    banco_->Exec("update TBTIPOMOVIMENTO set TPM_TIPO = 'S' where TPM_IDTIPOMOVIMENTO = 1");
    DefinirRelogioOSGeral([] { return QDateTime(kHoje.addDays(30), QTime(23, 59)); });
    Retornar(ordem);
    // The two rows are the closing's exit and the return inserted above; a third would mean the
    // stock was put back twice.
    EXPECT_EQ(Valor("select count(*) from TBESTOQUE"), "2");
    EXPECT_EQ(Valor("select SITUACAO from TB_OSGERAL"), "A");
}

TEST_F(RetornoOSGeralTest, CancellingOnlyAnOpenOrder) {
    const int ordem = Incluir(OrdemSimples());
    DefinirRelogioOSGeral([] { return QDateTime(QDate(2026, 5, 2), QTime(14, 30, 15)); });
    CancelarOSGeral(banco_->Definicao(), ordem, 3);
    EXPECT_EQ(Valor("select SITUACAO || '|' || DT_CANCELAMENTO || '|' || ID_USUARIO_CANCELAMENTO "
                    "from TB_OSGERAL"),
              "C|2026-05-02 14:30:15.0000|3");
    for (const char* situacao : {"C", "F", "E"}) {
        banco_->Exec("update TB_OSGERAL set SITUACAO = ?", {QString::fromLatin1(situacao)});
        // The user here is 2 while the cancellation above stored 3, so a refused call that still
        // wrote its user would show up in the state comparison.
        EsperarRecusa([&] { CancelarOSGeral(banco_->Definicao(), ordem, 2); },
                      rmsg::kNaoAbertaCancelamento, situacao);
    }
}

}  // namespace
}  // namespace serviceorders
