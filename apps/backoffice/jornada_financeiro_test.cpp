// The receivable of the first day: the duplicate of the authorised note, open in "Contas a
// Receber" with its values and due date as the list shows them, settled into the cash through
// the settlement tab by keyboard (F12 and the confirmation), its receipt tab closed; the list
// then shows it settled and the cash holds the entry.
#include "apps/backoffice/jornada_backoffice.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "finance/settlement/ui/frm_previa_comprovante_pagamento.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace backoffice::teste {
namespace {

// The cell's text as the grid's delegate paints it.
struct TextoPintado : QStyledItemDelegate {
    static QString De(QAbstractItemDelegate* d, const QModelIndex& i) {
        auto* estilo = qobject_cast<QStyledItemDelegate*>(d);
        if (!estilo)
            return i.data().toString();
        QStyleOptionViewItem o;
        (estilo->*(&TextoPintado::initStyleOption))(&o, i);
        return o.text;
    }
};

// The text the grid shows in the focused row under the column of that caption.
QString TextoColuna(platform::ui::TGradeDados& grade, const QString& legenda) {
    QAbstractItemModel* m = grade.Visao()->model();
    const QModelIndex atual = grade.Visao()->currentIndex();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == legenda) {
            const QModelIndex i = m->index(atual.row(), c);
            return TextoPintado::De(grade.Visao()->itemDelegateForIndex(i), i);
        }
    ADD_FAILURE() << "no column " << qPrintable(legenda);
    return {};
}

}  // namespace

void JornadaBackoffice::ContaRecebida() {
    ASSERT_GT(nota_, 0);
    // The note's duplicate became one open receivable of the customer.
    const QVariant titulo =
        Valor("select REC_IDRECEBER from TBCONTAR where REC_IDNFSAIDA = ?", {nota_});
    ASSERT_FALSE(titulo.isNull()) << "the authorised note's receivable";
    EXPECT_EQ(Valor("select count(*) from TBCONTAR").toInt(), 1);

    auto* contas = AbrirMenu<finance::TfrmContaRManutencao>(QStringLiteral("btnFinReceber"));
    ASSERT_NE(contas, nullptr);
    const auto focar = [&] {
        ASSERT_TRUE(contas->Lista.Locate({"REC_IDRECEBER"}, {titulo}))
            << "the receivable is listed " << qPrintable(Mensagens());
        contas->gridDados->Recarregar();
        ASSERT_TRUE(contas->Lista.Locate({"REC_IDRECEBER"}, {titulo}));
        contas->gridDados->SelecionarPosicoes({contas->Lista.RecNo()});
        contas->AtualizarAcoes();
    };
    focar();
    if (HasFatalFailure())
        return;
    platform::ui::TGradeDados& grade = *contas->gridDados;
    const QString vencimento = vencimento_.toString("dd/MM/yyyy");
    EXPECT_EQ(TextoColuna(grade, "Cliente").toStdString(), "MARIA DA SILVA");
    EXPECT_EQ(TextoColuna(grade, "CNPJ/CPF").toStdString(), "529.982.247-25");
    EXPECT_EQ(TextoColuna(grade, "Parcela").toStdString(), "01/01");
    EXPECT_EQ(TextoColuna(grade, "Valor R$").toStdString(), "59,97");
    // Not yet due: no interest; the open balance is the whole value. "Restante" is the part a
    // settlement leaves for a new title, none yet.
    EXPECT_EQ(TextoColuna(grade, "Juros").toStdString(), "0,00");
    EXPECT_EQ(TextoColuna(grade, "Restante").toStdString(), "0,00");
    EXPECT_EQ(TextoColuna(grade, "Total").toStdString(), "59,97");
    EXPECT_EQ(TextoColuna(grade, "Documento").toStdString(),
              QStringLiteral("%1/1").arg(nota_).toStdString());
    EXPECT_EQ(TextoColuna(grade, QString::fromUtf8("Emissão")).toStdString(),
              QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(TextoColuna(grade, "Vencim.").toStdString(), vencimento.toStdString());
    EXPECT_EQ(TextoColuna(grade, QString::fromUtf8("Quitação")).toStdString(), "");
    const int serie =
        Valor("select NFS_SERIE from TBNFSAIDA where NFS_IDNFSAIDA = ?", {nota_}).toInt();
    EXPECT_EQ(TextoColuna(grade, QString::fromUtf8("Histórico")).toStdString(),
              QStringLiteral("NF-E %1/%2").arg(nota_).arg(serie).toStdString());
    ASSERT_TRUE(contas->cad_Baixar->isEnabled());
    janelas_->Dialogos.clear();

    // "Baixar": the settlement tab proposes the whole value into the cash today; F12 and the
    // confirmation settle it, and the receipt opens in a tab of its own, which the user closes.
    contas->cad_Baixar->trigger();
    QApplication::processEvents();
    auto* baixa = qobject_cast<finance::TfrmTituloBaixa*>(contas->OperacaoExibida());
    ASSERT_NE(baixa, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(baixa->edVlrPrincipal->text().toStdString(), "59,97");
    EXPECT_EQ(baixa->edVlrJuro->text().toStdString(), "0,00");
    EXPECT_EQ(baixa->edVlrDesconto->text().toStdString(), "0,00");
    EXPECT_EQ(baixa->edVlrTotal->text().toStdString(), "59,97");
    EXPECT_EQ(baixa->edVlrPago->text().toStdString(), "59,97");
    EXPECT_EQ(baixa->edtPagamento->Data(), QDate::currentDate());
    EXPECT_EQ(baixa->rdgCaixaBanco->Valor(), "0") << "into the cash";
    EXPECT_FALSE(baixa->edBanco->isEnabled());
    // F12 without a history: the program asks for it and puts the cursor there.
    EXPECT_EQ(baixa->edHistorico->text(), "");
    QTest::keyClick(baixa, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos[0].Titulo.toStdString(), "Baixa de títulos");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem.toStdString(), "Informe o histórico.");
    EXPECT_TRUE(baixa->edHistorico->hasFocus());
    EXPECT_EQ(Valor("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = ?", {titulo})
                  .toString()
                  .trimmed(),
              "A");
    janelas_->Dialogos.clear();
    QTest::keyClicks(baixa->edHistorico, QStringLiteral("RECEBIMENTO NF-E %1").arg(nota_));
    janelas_->ResponderDialogo(framework::mrYes);
    QTest::keyClick(baixa, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty()) << "the confirmation";
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem.toStdString(),
              "CHEFE, deseja realmente efetuar a baixa dos títulos?")
        << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(contas->OperacaoExibida(), nullptr) << "the settlement tab closes";
    const auto recibos = principal_->findChildren<finance::TfrmPreviaComprovantePagamento*>();
    ASSERT_EQ(recibos.size(), 1) << "the receipt " << qPrintable(Mensagens());
    FecharAba(recibos.first());
    EXPECT_TRUE(principal_->findChildren<finance::TfrmPreviaComprovantePagamento*>().isEmpty());

    // Settled: the list shows the settlement and no longer offers it; the cash has the entry.
    principal_->AtivarAba(contas);
    QApplication::processEvents();
    focar();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(contas->Lista.Value("REC_SITUACAO").toString().trimmed(), "L");
    EXPECT_TRUE(TextoColuna(grade, QString::fromUtf8("Quitação"))
                    .startsWith(QDate::currentDate().toString("dd/MM/yyyy")))
        << qPrintable(TextoColuna(grade, QString::fromUtf8("Quitação")));
    EXPECT_EQ(TextoColuna(grade, "Recebimento").toStdString(),
              QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(TextoColuna(grade, "Total").toStdString(), "59,97");
    EXPECT_FALSE(contas->cad_Baixar->isEnabled()) << "a settled title is not settled again";
    EXPECT_EQ(Valor("select list(CXA_HISTORICO) from TBCAIXA").toString().toStdString(),
              QStringLiteral("RECEBIMENTO NF-E %1").arg(nota_).toStdString());
    EXPECT_EQ(Valor("select REC_SITUACAO || '/' || REC_USUARIO_LIQUIDACAO from TBCONTAR where "
                    "REC_IDRECEBER = ?",
                    {titulo})
                  .toString()
                  .trimmed()
                  .toStdString(),
              "L/NOME CHEFE");
    EXPECT_EQ(Valor("select list(CXA_TIPO || '/' || CXA_VALOR || '/' || CXA_ORIGEM_MODULO || '/' "
                    "|| CXA_DTEMISSAO) from TBCAIXA")
                  .toString()
                  .toStdString(),
              ("C/59.9700/CONTAR/" + QDate::currentDate().toString(Qt::ISODate)).toStdString());
    // The settlement's payment row of the title.
    EXPECT_EQ(Valor("select list(ID_TIPO_PAGAMENTO || '/' || VLR_PAGO || '/' || REC_IDRECEBER) "
                    "from TBCONTAR_PAGAMENTO")
                  .toString()
                  .toStdString(),
              ("L/59.9700/" + titulo.toString()).toStdString());
    janelas_->Dialogos.clear();
}

}  // namespace backoffice::teste
